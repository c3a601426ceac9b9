#pragma once

#include "graphics/frames/proxies/ShiftingProxyFrame.h"

#include <cstdint>

// Moves the coordinates: a point (X, Y) drawn on the proxy lands at (X - x, Y - y) on the target.
class COffsetProxyFrame : public CShiftingProxyFrame {
    TATTERLY_DECLARE_CLASS(COffsetProxyFrame)

public:
    COffsetProxyFrame() { ConstructMembers(); }
    COffsetProxyFrame(CFrameInterface* target, int32_t x, int32_t y) : CShiftingProxyFrame(target, x, y)
    {
        ConstructMembers();
    }
    ~COffsetProxyFrame() override { DestroyMembers(); }

    void SetOffset(int32_t x, int32_t y)
    {
        m_X = x;
        m_Y = y;
    }

    void GetRect(CRect& rect) const override;
    int32_t GetLeft() const override { return m_X; }
    int32_t GetTop() const override { return m_Y; }
};
