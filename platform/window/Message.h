#pragma once

#include <cstdint>

// One record of the window's message queue, modelled on the window messages the shell decodes.
namespace platform {

enum class MessageKind : uint8_t {
    None,
    KeyDown,        // virtualKey, scanCode, repeat
    KeyUp,          // virtualKey, scanCode
    SysKeyDown,     // a key pressed while Alt is held (and Alt itself, and F10)
    SysKeyUp,
    Char,           // character: a typed code 1..255 (control codes included)
    SysChar,        // character typed while Alt is held
    ContextMenu,    // the menu key
    MouseMove,      // x, y, buttons
    ButtonDown,     // button, x, y, buttons (after the change)
    ButtonUp,
    ButtonDoubleClick,  // replaces the second press of a double click
    Wheel,          // wheelDelta in 120ths of a notch, positive away from the user; x, y
    MouseLeave,     // the pointer left the client area
    Activate,       // activeState 0 inactive, 1 active, 2 activated by a click; minimised
    Move,           // x, y the client area's new position on the desktop; minimised
    Size,           // x, y the client area's size (0, 0 while minimised); minimised
    Close,          // the user asks to close the window
    Paint,
    Quit,           // posted by the program
    Destroy,
    AdvanceClock,   // headless only: moves the test clock by `milliseconds` when pumped
    Probe,          // headless only: runs the next function of QueueHeadlessProbe when pumped
    EndOfPass,      // headless only: ends the pump's pass; what follows waits for the next pass, as later input would
};

// Button bits of `buttons`, as the shell keeps them.
constexpr uint32_t kButtonLeft = 1, kButtonRight = 2, kButtonMiddle = 4, kButtonX1 = 8, kButtonX2 = 16;

// Virtual-key identities the shell looks at.
namespace vk {
constexpr int Back = 0x08, Tab = 0x09, Return = 0x0D, Shift = 0x10, Control = 0x11, Alt = 0x12, Pause = 0x13,
              Escape = 0x1B, Space = 0x20, PageUp = 0x21, PageDown = 0x22, End = 0x23, Home = 0x24, Left = 0x25,
              Up = 0x26, Right = 0x27, Down = 0x28, Insert = 0x2D, Delete = 0x2E, LeftWin = 0x5B, RightWin = 0x5C,
              Apps = 0x5D, F1 = 0x70, F2 = 0x71, F3 = 0x72, F4 = 0x73, F5 = 0x74, F6 = 0x75, F7 = 0x76, F8 = 0x77,
              F9 = 0x78, F10 = 0x79, F11 = 0x7A, F12 = 0x7B;
// Letters and digits are their upper-case character codes ('A'..'Z', '0'..'9').
}

// Set-1 scan codes, with 0x100 added for the extended keys.
namespace scan {
constexpr int Escape = 1, Tab = 15, Return = 28, LeftControl = 29, LeftShift = 42, RightShift = 54, LeftAlt = 56,
              Space = 57, F1 = 59, F10 = 68, RightControl = 29 + 0x100, RightAlt = 56 + 0x100;
}

struct Message {
    MessageKind kind = MessageKind::None;
    int virtualKey = 0;
    int scanCode = 0;          // 0..511
    bool repeat = false;
    int character = 0;
    int x = 0, y = 0;          // client pixels; may be negative outside the window
    int button = 0;            // 0 left, 1 right, 2 middle, 3 and 4 the extra buttons
    uint32_t buttons = 0;      // button bits held
    int wheelDelta = 0;
    int activeState = 0;
    bool minimised = false;
    uint32_t milliseconds = 0;
};

} // namespace platform
