#pragma once

#include "graphics/frames/effects/FrameEffectBlit.h"

#include <cstdint>

// The blit effect of a blurred copy: a glow or a soft shadow.
class CFrameEffectBlur : public CFrameEffectBlit {
    TATTERLY_DECLARE_CLASS(CFrameEffectBlur)

public:
    CFrameEffectBlur() { ConstructMembers(); }
    ~CFrameEffectBlur() override { DestroyMembers(); }

    // The input grown by the blur size on every side, then moved as the blit effect moves it.
    CRect& GetOutputRect(CRect& out, const CRect& in) override;
    void Apply(CFrame& source, CFrameInterface& destination) override;

    // Pixels.
    uint32_t m_BlurSize = 2;
};
