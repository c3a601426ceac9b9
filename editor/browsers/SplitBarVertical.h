#pragma once

#include "ui/JWindow.h"

// A thin bar that the left button drags sideways between two limits; it tells its parent code 1 when it moved.
class CSplitBarVertical : public CJWindow {
public:
    explicit CSplitBarVertical(CJWindow* parent);

    bool OnMouse(const CPoint& point, const CPoint& delta, uint32_t buttons, int32_t& cursor) override;
    void OnMouseRelease(const CPoint&, uint32_t) override { m_Dragging = false; }
    int32_t GetCursor(const CPoint& point) const override;
    void SetLimits(int32_t minimumX, int32_t maximumX);

private:
    int32_t m_MinimumX = 0;
    int32_t m_MaximumX = 0;
    int32_t m_GrabX = 0;
    bool m_Dragging = false;
};
