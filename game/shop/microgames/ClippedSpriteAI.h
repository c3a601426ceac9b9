#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/framework/sprites/FPoint.h"
#include "game/framework/sprites/SpriteAI.h"

#include <cstdint>

// Draws an image cut to a rectangle of the sprite's own coordinates: what lies outside the clip is not drawn.
class CClippedSpriteAI : public CSpriteAI {
    TATTERLY_DECLARE_CLASS(CClippedSpriteAI)

public:
    CClippedSpriteAI() { ConstructMembers(); }
    ~CClippedSpriteAI() override { DestroyMembers(); }

    void Update(const CSpriteAIUpdateRecord& record) override;
    void Draw(const CSpriteAIDrawRecord& record) override;

    int32_t m_ImageSequence = 0;
    CFPoint m_ClipTopLeft;
    CFPoint m_ClipBottomRight{999.0f, 999.0f};
};
