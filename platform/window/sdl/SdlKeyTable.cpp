/*
 * Maps SDL's keys and typed text to the codes that message records carry. Scan codes and virtual
 * keys come from one table, built from kKeys on first use and indexed by SDL scancode, except that
 * letters are taken from the keycode first. The system-key rule and the control codes work on the
 * resulting virtual key, so a key has to be translated before either is asked. Text conversion
 * stands apart and uses no table.
 */
#include "platform/window/sdl/SdlKeyTable.h"

#include "platform/window/Message.h"

#include <array>
#include <cstdint>

namespace platform {
namespace {

// Lies above the eight bits of the plain scan code, so both fit in one int: left Ctrl is 0x1D and
// right Ctrl 0x11D.
constexpr int kExtended = 0x100;

// Zero in a field means the key has no such code. The rows of kKeys fill the members by position,
// so their order matters.
struct KeyCodes {
    int scanCode = 0;
    int virtualKey = 0;
    int numLockVirtualKey = 0;   // keypad keys: the key with Num Lock on
};

// Rows may stand in any order; if a scancode appeared twice, the later row would win when the
// table is built.
struct KeyEntry {
    SDL_Scancode scancode;
    KeyCodes codes;
};

// The keys of a PC keyboard. Positions follow the US layout, which is how the scan codes are defined.
constexpr KeyEntry kKeys[] = {
    {SDL_SCANCODE_A, {0x1E, 'A'}}, {SDL_SCANCODE_B, {0x30, 'B'}}, {SDL_SCANCODE_C, {0x2E, 'C'}},
    {SDL_SCANCODE_D, {0x20, 'D'}}, {SDL_SCANCODE_E, {0x12, 'E'}}, {SDL_SCANCODE_F, {0x21, 'F'}},
    {SDL_SCANCODE_G, {0x22, 'G'}}, {SDL_SCANCODE_H, {0x23, 'H'}}, {SDL_SCANCODE_I, {0x17, 'I'}},
    {SDL_SCANCODE_J, {0x24, 'J'}}, {SDL_SCANCODE_K, {0x25, 'K'}}, {SDL_SCANCODE_L, {0x26, 'L'}},
    {SDL_SCANCODE_M, {0x32, 'M'}}, {SDL_SCANCODE_N, {0x31, 'N'}}, {SDL_SCANCODE_O, {0x18, 'O'}},
    {SDL_SCANCODE_P, {0x19, 'P'}}, {SDL_SCANCODE_Q, {0x10, 'Q'}}, {SDL_SCANCODE_R, {0x13, 'R'}},
    {SDL_SCANCODE_S, {0x1F, 'S'}}, {SDL_SCANCODE_T, {0x14, 'T'}}, {SDL_SCANCODE_U, {0x16, 'U'}},
    {SDL_SCANCODE_V, {0x2F, 'V'}}, {SDL_SCANCODE_W, {0x11, 'W'}}, {SDL_SCANCODE_X, {0x2D, 'X'}},
    {SDL_SCANCODE_Y, {0x15, 'Y'}}, {SDL_SCANCODE_Z, {0x2C, 'Z'}},

    {SDL_SCANCODE_1, {0x02, '1'}}, {SDL_SCANCODE_2, {0x03, '2'}}, {SDL_SCANCODE_3, {0x04, '3'}},
    {SDL_SCANCODE_4, {0x05, '4'}}, {SDL_SCANCODE_5, {0x06, '5'}}, {SDL_SCANCODE_6, {0x07, '6'}},
    {SDL_SCANCODE_7, {0x08, '7'}}, {SDL_SCANCODE_8, {0x09, '8'}}, {SDL_SCANCODE_9, {0x0A, '9'}},
    {SDL_SCANCODE_0, {0x0B, '0'}},

    {SDL_SCANCODE_RETURN, {0x1C, vk::Return}}, {SDL_SCANCODE_ESCAPE, {0x01, vk::Escape}},
    {SDL_SCANCODE_BACKSPACE, {0x0E, vk::Back}}, {SDL_SCANCODE_TAB, {0x0F, vk::Tab}},
    {SDL_SCANCODE_SPACE, {0x39, vk::Space}},
    {SDL_SCANCODE_MINUS, {0x0C, 0xBD}}, {SDL_SCANCODE_EQUALS, {0x0D, 0xBB}},
    {SDL_SCANCODE_LEFTBRACKET, {0x1A, 0xDB}}, {SDL_SCANCODE_RIGHTBRACKET, {0x1B, 0xDD}},
    {SDL_SCANCODE_BACKSLASH, {0x2B, 0xDC}}, {SDL_SCANCODE_NONUSHASH, {0x2B, 0xDC}},
    {SDL_SCANCODE_SEMICOLON, {0x27, 0xBA}}, {SDL_SCANCODE_APOSTROPHE, {0x28, 0xDE}},
    {SDL_SCANCODE_GRAVE, {0x29, 0xC0}}, {SDL_SCANCODE_COMMA, {0x33, 0xBC}},
    {SDL_SCANCODE_PERIOD, {0x34, 0xBE}}, {SDL_SCANCODE_SLASH, {0x35, 0xBF}},
    {SDL_SCANCODE_NONUSBACKSLASH, {0x56, 0xE2}}, {SDL_SCANCODE_CAPSLOCK, {0x3A, 0x14}},

    {SDL_SCANCODE_F1, {0x3B, vk::F1}}, {SDL_SCANCODE_F2, {0x3C, vk::F2}}, {SDL_SCANCODE_F3, {0x3D, vk::F3}},
    {SDL_SCANCODE_F4, {0x3E, vk::F4}}, {SDL_SCANCODE_F5, {0x3F, vk::F5}}, {SDL_SCANCODE_F6, {0x40, vk::F6}},
    {SDL_SCANCODE_F7, {0x41, vk::F7}}, {SDL_SCANCODE_F8, {0x42, vk::F8}}, {SDL_SCANCODE_F9, {0x43, vk::F9}},
    {SDL_SCANCODE_F10, {0x44, vk::F10}}, {SDL_SCANCODE_F11, {0x57, vk::F11}}, {SDL_SCANCODE_F12, {0x58, vk::F12}},
    {SDL_SCANCODE_F13, {0x64, 0x7C}}, {SDL_SCANCODE_F14, {0x65, 0x7D}}, {SDL_SCANCODE_F15, {0x66, 0x7E}},
    {SDL_SCANCODE_F16, {0x67, 0x7F}}, {SDL_SCANCODE_F17, {0x68, 0x80}}, {SDL_SCANCODE_F18, {0x69, 0x81}},
    {SDL_SCANCODE_F19, {0x6A, 0x82}}, {SDL_SCANCODE_F20, {0x6B, 0x83}}, {SDL_SCANCODE_F21, {0x6C, 0x84}},
    {SDL_SCANCODE_F22, {0x6D, 0x85}}, {SDL_SCANCODE_F23, {0x6E, 0x86}}, {SDL_SCANCODE_F24, {0x76, 0x87}},

    // Pause shares 0x45 with Num Lock; of the two only Num Lock carries the extended bit.
    {SDL_SCANCODE_PRINTSCREEN, {kExtended + 0x37, 0x2C}}, {SDL_SCANCODE_SCROLLLOCK, {0x46, 0x91}},
    {SDL_SCANCODE_PAUSE, {0x45, vk::Pause}}, {SDL_SCANCODE_NUMLOCKCLEAR, {kExtended + 0x45, 0x90}},

    {SDL_SCANCODE_INSERT, {kExtended + 0x52, vk::Insert}}, {SDL_SCANCODE_DELETE, {kExtended + 0x53, vk::Delete}},
    {SDL_SCANCODE_HOME, {kExtended + 0x47, vk::Home}}, {SDL_SCANCODE_END, {kExtended + 0x4F, vk::End}},
    {SDL_SCANCODE_PAGEUP, {kExtended + 0x49, vk::PageUp}},
    {SDL_SCANCODE_PAGEDOWN, {kExtended + 0x51, vk::PageDown}},
    {SDL_SCANCODE_LEFT, {kExtended + 0x4B, vk::Left}}, {SDL_SCANCODE_RIGHT, {kExtended + 0x4D, vk::Right}},
    {SDL_SCANCODE_UP, {kExtended + 0x48, vk::Up}}, {SDL_SCANCODE_DOWN, {kExtended + 0x50, vk::Down}},

    {SDL_SCANCODE_KP_DIVIDE, {kExtended + 0x35, 0x6F}}, {SDL_SCANCODE_KP_MULTIPLY, {0x37, 0x6A}},
    {SDL_SCANCODE_KP_MINUS, {0x4A, 0x6D}}, {SDL_SCANCODE_KP_PLUS, {0x4E, 0x6B}},
    {SDL_SCANCODE_KP_ENTER, {kExtended + 0x1C, vk::Return}},
    {SDL_SCANCODE_KP_7, {0x47, vk::Home, 0x67}}, {SDL_SCANCODE_KP_8, {0x48, vk::Up, 0x68}},
    {SDL_SCANCODE_KP_9, {0x49, vk::PageUp, 0x69}}, {SDL_SCANCODE_KP_4, {0x4B, vk::Left, 0x64}},
    {SDL_SCANCODE_KP_5, {0x4C, 0x0C, 0x65}}, {SDL_SCANCODE_KP_6, {0x4D, vk::Right, 0x66}},
    {SDL_SCANCODE_KP_1, {0x4F, vk::End, 0x61}}, {SDL_SCANCODE_KP_2, {0x50, vk::Down, 0x62}},
    {SDL_SCANCODE_KP_3, {0x51, vk::PageDown, 0x63}}, {SDL_SCANCODE_KP_0, {0x52, vk::Insert, 0x60}},
    {SDL_SCANCODE_KP_PERIOD, {0x53, vk::Delete, 0x6E}}, {SDL_SCANCODE_KP_EQUALS, {0x59, 0x92}},
    {SDL_SCANCODE_KP_COMMA, {0x7E, 0x6C}},

    {SDL_SCANCODE_LCTRL, {0x1D, vk::Control}}, {SDL_SCANCODE_RCTRL, {kExtended + 0x1D, vk::Control}},
    {SDL_SCANCODE_LSHIFT, {0x2A, vk::Shift}}, {SDL_SCANCODE_RSHIFT, {0x36, vk::Shift}},
    {SDL_SCANCODE_LALT, {0x38, vk::Alt}}, {SDL_SCANCODE_RALT, {kExtended + 0x38, vk::Alt}},
    {SDL_SCANCODE_LGUI, {kExtended + 0x5B, vk::LeftWin}}, {SDL_SCANCODE_RGUI, {kExtended + 0x5C, vk::RightWin}},
    {SDL_SCANCODE_APPLICATION, {kExtended + 0x5D, vk::Apps}}, {SDL_SCANCODE_SLEEP, {kExtended + 0x5F, 0x5F}},

    {SDL_SCANCODE_MUTE, {kExtended + 0x20, 0xAD}}, {SDL_SCANCODE_VOLUMEDOWN, {kExtended + 0x2E, 0xAE}},
    {SDL_SCANCODE_VOLUMEUP, {kExtended + 0x30, 0xAF}}, {SDL_SCANCODE_AUDIONEXT, {kExtended + 0x19, 0xB0}},
    {SDL_SCANCODE_AUDIOPREV, {kExtended + 0x10, 0xB1}}, {SDL_SCANCODE_AUDIOSTOP, {kExtended + 0x24, 0xB2}},
    {SDL_SCANCODE_AUDIOPLAY, {kExtended + 0x22, 0xB3}},
};

const KeyCodes& CodesOf(SDL_Scancode scancode)
{
    // The lambda runs once, on the first call. The empty braces zero the whole array, so a key
    // without a row reads as having no codes.
    static const std::array<KeyCodes, SDL_NUM_SCANCODES> table = [] {
        std::array<KeyCodes, SDL_NUM_SCANCODES> built{};
        for (const KeyEntry& entry : kKeys)
            built[entry.scancode] = entry.codes;
        return built;
    }();
    static const KeyCodes none{};
    const int index = static_cast<int>(scancode);
    // A scancode outside the array gets the same zero codes as an unlisted key. Either way the
    // reference is to a static object and outlives the call.
    return (index >= 0 && index < SDL_NUM_SCANCODES) ? table[index] : none;
}

constexpr uint32_t kReplacementByte = '?';

} // namespace

int ScanCodeFromSdl(SDL_Scancode scancode)
{
    return CodesOf(scancode).scanCode;
}

int VirtualKeyFromSdl(SDL_Scancode scancode, SDL_Keycode keycode, bool numLock)
{
    // On a layout that types no Latin letters the keycode falls outside this range and the table
    // decides by position, so the key at SDL_SCANCODE_Q is still 'Q'.
    if (keycode >= 'a' && keycode <= 'z')
        return keycode - 'a' + 'A';
    const KeyCodes& codes = CodesOf(scancode);
    // Keypad 7 gives 0x67 with Num Lock on and vk::Home with it off. Keys that Num Lock does not
    // affect hold 0 here and fall through.
    if (numLock && codes.numLockVirtualKey != 0)
        return codes.numLockVirtualKey;
    return codes.virtualKey;
}

bool IsSystemKey(int virtualKey, bool altHeld, bool controlHeld)
{
    // Tested first, so F10 and Alt themselves are ordinary keys while Ctrl is held.
    if (controlHeld)
        return false;
    // Alt is named as well as altHeld because the modifier may already be clear when Alt's own
    // release is handled; its press and release would then differ in kind.
    return altHeld || virtualKey == vk::Alt || virtualKey == vk::F10;
}

int ControlCodeForKey(int virtualKey, bool controlHeld, bool altHeld)
{
    // Has to come before the switch, or Ctrl+Alt+Backspace would type 127.
    if (controlHeld && altHeld)
        return 0;
    switch (virtualKey) {
    case vk::Back: return controlHeld ? 127 : 8;
    case vk::Tab: return controlHeld ? 0 : 9;
    case vk::Return: return controlHeld ? 10 : 13;
    case vk::Escape: return 27;
    default: break;
    }
    // Ctrl+M gives 77 - 65 + 1 = 13, the same code as Return, so the character alone does not tell
    // the two apart.
    if (controlHeld && virtualKey >= 'A' && virtualKey <= 'Z')
        return virtualKey - 'A' + 1;
    return 0;
}

// Walks the text one sequence at a time and appends one byte for each, so the result is never
// longer than the input. The text must be non-null and zero-terminated, since only the terminator
// ends the loop.
std::string TypedBytesFromUtf8(const char* text)
{
    // The smallest code each sequence length may carry; anything below is an overlong form.
    static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    std::string bytes;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p != 0) {
        const unsigned char lead = *p;
        int length = 0;
        uint32_t code = 0;
        // The top bits of the lead byte give the length and the rest start the code: 0xC3 gives
        // length 2 and code 3. A stray continuation byte such as 0x80 matches no branch and leaves
        // length 0.
        if (lead < 0x80) { length = 1; code = lead; }
        else if ((lead & 0xE0) == 0xC0) { length = 2; code = lead & 0x1Fu; }
        else if ((lead & 0xF0) == 0xE0) { length = 3; code = lead & 0x0Fu; }
        else if ((lead & 0xF8) == 0xF0) { length = 4; code = lead & 0x07u; }

        // A broken sequence is one unknown character; reading resumes at the byte that broke it, so the
        // terminator is never passed.
        bool valid = length > 0;
        // Starts at 1 so that even an invalid lead byte is consumed and the outer loop moves on.
        int taken = 1;
        while (valid && taken < length) {
            if ((p[taken] & 0xC0) != 0x80) {
                valid = false;
            } else {
                // Each continuation byte adds six bits: 0xC3 0xA9 gives (3 << 6) | 0x29 = 0xE9.
                code = (code << 6) | (p[taken] & 0x3Fu);
                ++taken;
            }
        }
        // Checking valid first keeps the index within 1 to 4. The pair 0xC1 0x81 decodes to 0x41,
        // below 0x80, and becomes '?', not 'A'; the euro sign, 0x20AC, is well formed but too
        // large for one byte and becomes '?' too.
        const bool latin1 = valid && code >= kSmallest[length] && code <= 0xFF;
        bytes.push_back(static_cast<char>(latin1 ? code : kReplacementByte));
        // For 0xE2 followed by 'x', taken is still 1: '?' is written and 'x' is read next as a
        // character of its own.
        p += taken;
    }
    return bytes;
}

} // namespace platform
