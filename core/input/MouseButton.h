#pragma once

#include "platform/window/Message.h"

#include <cstdint>

// The mouse buttons, in the two forms the engine passes them around. A bit marks a button in a set of buttons: the
// mouse state's held buttons and double clicks, the changed buttons of a mouse event, the buttons a window has
// captured and those its OnMouse receives. An index names one button: the toolkit's OnMouseDown, OnMouseUp,
// OnMouseRepeat and OnDoubleClick take one, as the window messages do. The bits are the window messages' own, so the
// pump hands a message's held buttons to the mouse state as they are.
enum EMouseButtonBit : int32_t {
    MouseBitLeft = platform::kButtonLeft,     // 1
    MouseBitRight = platform::kButtonRight,   // 2
    MouseBitMiddle = platform::kButtonMiddle, // 4
    MouseBitX1 = platform::kButtonX1,         // 8
    MouseBitX2 = platform::kButtonX2,         // 16
};

enum EMouseButton : int32_t {
    MouseButtonLeft = 0,
    MouseButtonRight = 1,
    MouseButtonMiddle = 2,
    MouseButtonX1 = 3,
    MouseButtonX2 = 4,
};

// The bit of a button index; 0 for an index that names no button.
constexpr int32_t MouseButtonBit(int32_t button)
{
    constexpr int32_t bits[] = {MouseBitLeft, MouseBitRight, MouseBitMiddle, MouseBitX1, MouseBitX2};
    return button >= MouseButtonLeft && button <= MouseButtonX2 ? bits[button] : 0;
}
