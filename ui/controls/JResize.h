#pragma once

#include "ui/JWindow.h"

#include <cstdint>

// The grip in the bottom-right corner of a resizable frame window: dragging it moves the window's right and bottom
// edges. The frame window keeps the edges of a resize in progress in the grip.
class CJResize : public CJWindow {
public:
    explicit CJResize(CJWindow* parent);
    ~CJResize() override;

    void Draw(CFrameInterface* frame) override;
    bool OnMouse(const CPoint& point, const CPoint& delta, uint32_t buttons, int32_t& cursor) override;
    int32_t GetCursor(const CPoint& point) const override;

    int32_t m_EdgeMask = 0;
};
