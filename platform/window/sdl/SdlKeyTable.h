#pragma once

#include <SDL_keycode.h>
#include <SDL_scancode.h>

#include <string>

// How SDL's keys become the key codes the shell was written against: set-1 scan codes with 0x100 for the extended
// keys, virtual-key codes, the rule for system keys and the control codes a keyboard types.
namespace platform {

// The set-1 scan code of a key, 0x100 added for the extended keys; 0 for a key that has none (such keys are not
// reported at all).
int ScanCodeFromSdl(SDL_Scancode scancode);

// The virtual-key code of a key, 0 when it has none. Letters follow the keyboard layout (the key that types 'q' on
// an AZERTY layout is 'Q'); every other key, digits included, is named by its position. The keypad's keys are
// digits with Num Lock on and the cursor keys they are marked with when it is off.
int VirtualKeyFromSdl(SDL_Scancode scancode, SDL_Keycode keycode, bool numLock);

// A key goes up and down as a system key while Alt is held without Ctrl, and so do Alt itself and F10.
bool IsSystemKey(int virtualKey, bool altHeld, bool controlHeld);

// The control code a key down types, as the keyboard layouts type them: Ctrl+A..Z 1..26, Backspace 8 (127 with
// Ctrl), Tab 9 (nothing with Ctrl), Return 13 (10 with Ctrl), Escape 27. 0 when the key types none. With Ctrl and
// Alt together (AltGr) a key types only what the text input reports.
int ControlCodeForKey(int virtualKey, bool controlHeld, bool altHeld);

// Typed text as single bytes: each character of the UTF-8 text becomes its Latin-1 byte, or '?' when it has none
// (a malformed sequence too).
std::string TypedBytesFromUtf8(const char* text);

} // namespace platform
