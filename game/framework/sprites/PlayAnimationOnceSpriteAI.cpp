/*
 * Moves the owner's frame on by rate times elapsed time, and marks the sprite deleted once that
 * would reach the frame count.
 */
#include "game/framework/sprites/PlayAnimationOnceSpriteAI.h"

#include "graphics/frames/sequences/Sequence.h"
#include "game/framework/sprites/Sprite.h"

TATTERLY_IMPLEMENT_CLASS(CPlayAnimationOnceSpriteAI, CSpriteAI, 1.0f, nullptr)

void CPlayAnimationOnceSpriteAI::Update(const CSpriteAIUpdateRecord& record)
{
    CSprite* const owner = GetOwner() ? GetOwner() : record.m_Sprite;
    if (!owner)
        return;
    if (const CSequence* const sequence = owner->GetSequence()) {
        const float next = owner->GetFramePosition() + sequence->GetFramesPerSecond() * record.m_Dt;
        // With 10 frames at 20 per second and steps of 0.1 s, position 7 moves to 9; the next
        // would be 11, so the sprite goes.
        if (next < static_cast<float>(sequence->GetCount())) {
            owner->SetFrame(next);
            return;
        }
    }
    owner->MarkDeleted();
}
