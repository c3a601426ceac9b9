#pragma once

#include "graphics/frames/frame/Rect.h"
#include "text/overlays/FrameOverlay.h"

#include <cstdint>

// One still picture of the default frame list, its hot spot at the position.
class CFrameOverlayFrameOverlay : public CFrameOverlay {
    TATTERLY_DECLARE_CLASS(CFrameOverlayFrameOverlay)

public:
    CFrameOverlayFrameOverlay();
    ~CFrameOverlayFrameOverlay() override;

    void GetDescription(CJString& out, const char* remove) override;
    // Faded and transformed about the picture's middle, unless the level editor is open.
    void Draw(CFrameOverlayDrawParams& params) override;
    void Offset(int32_t dx, int32_t dy) override;

    // An index into the default frame list.
    int32_t m_Image = 0;
    CRect::CPoint m_Position;
};
