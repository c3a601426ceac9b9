#pragma once

#include "graphics/frames/effects/FrameEffectTextureMapPolicy.h"

#include <cstdint>

// Repeats the texture over the whole target, from a random origin unless told otherwise.
class CFrameEffectTileTexture : public CFrameEffectTextureMapPolicy {
    TATTERLY_DECLARE_CLASS(CFrameEffectTileTexture)

public:
    CFrameEffectTileTexture() { ConstructMembers(); }
    ~CFrameEffectTileTexture() override { DestroyMembers(); }

    void MapTexture(CFrame& reference, CFrame& texture, CFrame& target) override;

    bool m_RandomizeTileOffset = true;
};
