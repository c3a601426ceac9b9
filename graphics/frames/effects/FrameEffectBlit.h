#pragma once

#include "graphics/frames/colours/Color.h"
#include "graphics/frames/effects/FrameEffect.h"

// The source drawn moved by an offset and tinted: a shadow, or an offset copy.
class CFrameEffectBlit : public CFrameEffect {
    TATTERLY_DECLARE_CLASS(CFrameEffectBlit)

public:
    CFrameEffectBlit();
    ~CFrameEffectBlit() override { DestroyMembers(); }

    // The input moved by the offset, widened to whole pixels on every side.
    CRect& GetOutputRect(CRect& out, const CRect& in) override;
    void Apply(CFrame& source, CFrameInterface& destination) override;

    // x, y.
    float m_Offset[2] = {0.0f, 0.0f};
    CColor m_BlitColor;
};
