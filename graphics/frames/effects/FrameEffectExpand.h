#pragma once

#include "graphics/frames/colours/Color.h"
#include "graphics/frames/effects/FrameEffect.h"

// The shape grown by a radius: the source stamped at every whole offset inside an ellipse, which drawn under the
// unexpanded shape makes an outline.
class CFrameEffectExpand : public CFrameEffect {
    TATTERLY_DECLARE_CLASS(CFrameEffectExpand)

public:
    CFrameEffectExpand();
    ~CFrameEffectExpand() override { DestroyMembers(); }

    CRect& GetOutputRect(CRect& out, const CRect& in) override;
    // Draws nothing unless both radii are above 0.
    void Apply(CFrame& source, CFrameInterface& destination) override;

    // x, y.
    float m_Radius[2] = {2.25f, 2.25f};
    CColor m_BlitColor;
};
