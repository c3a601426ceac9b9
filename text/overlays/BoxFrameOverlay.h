#pragma once

#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Rect.h"
#include "text/overlays/FrameOverlay.h"

#include <cstdint>

// A filled rectangle inside an outline of some pixels' width.
class CBoxFrameOverlay : public CFrameOverlay {
    TATTERLY_DECLARE_CLASS(CBoxFrameOverlay)

public:
    CBoxFrameOverlay();
    ~CBoxFrameOverlay() override;

    void GetDescription(CJString& out, const char* remove) override;
    // Ignores the record's transform and opacity.
    void Draw(CFrameOverlayDrawParams& params) override;
    void Offset(int32_t dx, int32_t dy) override;

    CRect::CPoint m_Position{100, 100};
    CRect::CPoint m_Size{100, 100};
    CColor m_FillColor;
    CColor m_OutlineColor;
    int32_t m_OutlineWidth = 1;
};
