#pragma once

#include "game/framework/sprites/SpriteAI.h"

// Plays the sprite's own sequence once at its rate and flags the sprite deleted at the end (or at once without a
// sequence). Effect sprites use it. Does not pass the update on.
class CPlayAnimationOnceSpriteAI : public CSpriteAI {
    TATTERLY_DECLARE_CLASS(CPlayAnimationOnceSpriteAI)

public:
    CPlayAnimationOnceSpriteAI() { ConstructMembers(); }
    ~CPlayAnimationOnceSpriteAI() override { DestroyMembers(); }

    void Update(const CSpriteAIUpdateRecord& record) override;
};
