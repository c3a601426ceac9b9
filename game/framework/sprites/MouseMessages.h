#pragma once

#include "core/messages/Message.h"

#include <cstdint>

// The mouse messages of the input road: the game turns the mouse events that belong to the shop floor into these
// and sends them to the dragged sprite, a micro-game's playfield or the current playfield. The point is in the
// receiving playfield's coordinates; a layer that maps coordinates moves it for the time of its broadcast. The three
// types are registered when the input road is built, at start-up.

class CMouseDownMessage : public CMessage {
public:
    CMouseDownMessage(int32_t x, int32_t y, uint32_t changedButtons)
        : CMessage(GetTypeId()), m_X(x), m_Y(y), m_ChangedButtons(changedButtons)
    {
    }
    static int32_t GetTypeId();

    int32_t m_X;
    int32_t m_Y;
    // Button bits (EMouseButtonBit, core/input/MouseButton.h).
    uint32_t m_ChangedButtons;
};

class CMouseUpMessage : public CMessage {
public:
    CMouseUpMessage(int32_t x, int32_t y, uint32_t changedButtons)
        : CMessage(GetTypeId()), m_X(x), m_Y(y), m_ChangedButtons(changedButtons)
    {
    }
    static int32_t GetTypeId();

    int32_t m_X;
    int32_t m_Y;
    uint32_t m_ChangedButtons;
};

class CMouseMovedMessage : public CMessage {
public:
    CMouseMovedMessage(int32_t x, int32_t y, int32_t secondX, int32_t secondY)
        : CMessage(GetTypeId()), m_X(x), m_Y(y), m_SecondX(secondX), m_SecondY(secondY)
    {
    }
    static int32_t GetTypeId();

    int32_t m_X;
    int32_t m_Y;
    // The second point the message carries (where the move came from); mapped together with the first.
    int32_t m_SecondX;
    int32_t m_SecondY;
};
