#pragma once

#include "core/localisation/LocalizedString.h"
#include "graphics/frames/frame/Rect.h"
#include "text/overlays/FrameOverlay.h"

#include <cstdint>

// An animated sequence at a position, on the engine clock times its speed, scaled and turned by its own settings
// (through a cached transformed copy), and a tool tip where its picture is opaque under the mouse.
class CFrameOverlaySequenceOverlay : public CFrameOverlay {
    TATTERLY_DECLARE_CLASS(CFrameOverlaySequenceOverlay)

public:
    CFrameOverlaySequenceOverlay();
    ~CFrameOverlaySequenceOverlay() override;

    void GetDescription(CJString& out, const char* remove) override;
    // The record's transform turns about the position, unless the level editor is open.
    void Draw(CFrameOverlayDrawParams& params) override;
    void Offset(int32_t dx, int32_t dy) override;

    // An index into the sequence list.
    int32_t m_Sequence = 0;
    CRect::CPoint m_Position;
    float m_Scale = 1.0f;
    // Degrees.
    float m_Rotation = 0.0f;
    float m_Speed = 1.0f;
    CLocalizedString m_ToolTip;
};
