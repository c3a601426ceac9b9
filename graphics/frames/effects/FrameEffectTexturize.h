#pragma once

#include "graphics/frames/colours/Color.h"
#include "graphics/frames/effects/FrameEffect.h"

#include <cstdint>

class CFrameEffectTextureMapPolicy;

// A texture laid into the source's shape: the texture is mapped over the source's visible rectangle by the policy,
// then takes the source's colour and alpha pixel by pixel.
class CFrameEffectTexturize : public CFrameEffect {
    TATTERLY_DECLARE_CLASS(CFrameEffectTexturize)

public:
    CFrameEffectTexturize();
    ~CFrameEffectTexturize() override { DestroyMembers(); }

    // The input unchanged.
    CRect& GetOutputRect(CRect& out, const CRect& in) override;
    // Draws nothing for a source without visible pixels, without a policy or without a texture frame.
    void Apply(CFrame& source, CFrameInterface& destination) override;
    // Over the overlap of the two frames, each channel of the texture (blue, green, red and alpha) times the
    // source's: (t x s + 255) >> 8. The texture is a plain 32-bit frame; the source may have any form.
    virtual void MultiplyBySource(const CFrame& source, CFrame& texture);

    // An entry of the default frame list.
    int32_t m_TextureFrameIndex = 0;
    // Owned; may be null.
    CFrameEffectTextureMapPolicy* m_pPolicy = nullptr;
    CColor m_BlitColor;
};
