#pragma once

#include "graphics/frames/effects/FrameEffectTextureMapPolicy.h"


// Stretches the texture once over the target, or over the whole frame being texturized, centred on it.
class CFrameEffectStretchTexture : public CFrameEffectTextureMapPolicy {
    TATTERLY_DECLARE_CLASS(CFrameEffectStretchTexture)

public:
    CFrameEffectStretchTexture() { ConstructMembers(); }
    ~CFrameEffectStretchTexture() override { DestroyMembers(); }

    void MapTexture(CFrame& reference, CFrame& texture, CFrame& target) override;

    bool m_StretchToOriginalSize = false;
};
