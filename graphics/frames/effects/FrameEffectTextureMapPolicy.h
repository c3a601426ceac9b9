#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

class CFrame;

// How the texturize effect lays its texture over the frame it fills.
class CFrameEffectTextureMapPolicy : public CObject {
    TATTERLY_DECLARE_CLASS(CFrameEffectTextureMapPolicy)

public:
    CFrameEffectTextureMapPolicy() { ConstructMembers(); }
    ~CFrameEffectTextureMapPolicy() override { DestroyMembers(); }

    // Draws the texture into the target; the reference is the frame the effect was asked to texturize.
    virtual void MapTexture(CFrame& reference, CFrame& texture, CFrame& target) = 0;
};
