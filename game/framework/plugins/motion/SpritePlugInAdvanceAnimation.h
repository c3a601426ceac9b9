#pragma once

#include "game/framework/plugins/SpritePlugIn.h"

// Plays its sprite's sequence once at a multiple of its rate and finishes at the end, on the last frame or back on
// the first.
class CSpritePlugInAdvanceAnimation : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CSpritePlugInAdvanceAnimation)

public:
    CSpritePlugInAdvanceAnimation() { ConstructMembers(); }
    ~CSpritePlugInAdvanceAnimation() override { DestroyMembers(); }

    void Update(CPlugInUpdateInfo& info) override;

    float m_RateMultiplier = 1.0f;             // "Rate Multiplier"
    bool m_ReturnToFirstFrameWhenDone = false; // "Return To First Frame When Done"
};
