#pragma once

#include "core/messages/Message.h"

class CJWindow;

// A thumbnail was dragged out of an image browser and let go at a screen point; the level editor makes a sprite of
// the browser's selected entry there.
class CBrowserItemDroppedMessage : public CMessage {
public:
    CBrowserItemDroppedMessage(CJWindow* source, int32_t x, int32_t y)
        : CMessage(GetTypeId()), m_Source(source), m_X(x), m_Y(y)
    {
    }
    static int32_t GetTypeId()
    {
        static const int32_t type = RegisterMessageType("CBrowserItemDroppedMessage");
        return type;
    }

    // The browser's frame window.
    CJWindow* m_Source;
    int32_t m_X;
    int32_t m_Y;
};
