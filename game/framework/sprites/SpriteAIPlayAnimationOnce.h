#pragma once

#include "game/framework/sprites/SpriteAI.h"

#include <cstdint>

// Plays a sequence once on its sprite, optionally in a set time and fading out over the last part of its life, then
// flags the sprite deleted. Passes the update on.
class CSpriteAIPlayAnimationOnce : public CSpriteAI {
    TATTERLY_DECLARE_CLASS(CSpriteAIPlayAnimationOnce)

public:
    CSpriteAIPlayAnimationOnce() { ConstructMembers(); }
    ~CSpriteAIPlayAnimationOnce() override { DestroyMembers(); }

    void Update(const CSpriteAIUpdateRecord& record) override;

    // Of the whole play (0 to 1).
    float m_FractionOfLifeSpentFadingOut = 0.0f;
    int32_t m_Sequence = 0; // 0 = none
    // 0 plays at the sequence's own rate.
    float m_SecondsToPlay = 0.0f;
};
