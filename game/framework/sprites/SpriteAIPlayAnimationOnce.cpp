/*
 * Plays a sequence through on a sprite by moving the sprite's frame position a little at each
 * update. The position is kept in the sprite and not in the AI, so each update continues from
 * whatever frame the sprite shows. Reaching the end flags the owner deleted, and an optional fade
 * lowers its opacity before that. The update then goes on to the next AI.
 */
#include "game/framework/sprites/SpriteAIPlayAnimationOnce.h"

#include "object/properties/ListProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "game/framework/sprites/Sprite.h"

#include <algorithm>

namespace {

void RegisterSpriteAIPlayAnimationOnceProperties(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CFloatProperty("Fraction Of Life Spent Fading Out",
                                              TATTERLY_MEMBER(CSpriteAIPlayAnimationOnce,
                                                              m_FractionOfLifeSpentFadingOut),
                                              kPropertyListed, 0.0f, nullptr, 0.0f, 0.0f, 0.0f));
    classInfo->AddProperty(new CListProperty("Sequence", TATTERLY_MEMBER(CSpriteAIPlayAnimationOnce, m_Sequence),
                                             &GetSequenceList(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(new CFloatProperty("Seconds To Play",
                                              TATTERLY_MEMBER(CSpriteAIPlayAnimationOnce, m_SecondsToPlay),
                                              kPropertyListed, 0.0f, nullptr, 0.0f, 0.0f, 0.0f));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSpriteAIPlayAnimationOnce, CSpriteAI, 1.0f, &RegisterSpriteAIPlayAnimationOnceProperties)

void CSpriteAIPlayAnimationOnce::Update(const CSpriteAIUpdateRecord& record)
{
    // Leaving here also skips ForwardUpdate, so the AIs behind this one get no update while no
    // sequence is set.
    if (!record.m_Sprite || m_Sequence == 0)
        return;
    CSprite& sprite = *record.m_Sprite;
    // A sprite that already has a sequence keeps it, and that one is played instead of m_Sequence.
    if (!sprite.GetSequence())
        sprite.SetSequence(m_Sequence);
    // Frames are set on the updated sprite, while deletion and opacity go to the AI's owner when
    // it has one.
    CSprite* const owner = GetOwner() ? GetOwner() : &sprite;
    if (const CSequence* const sequence = sprite.GetSequence()) {
        const int32_t count = sequence->GetCount();
        const float frames = static_cast<float>(count);
        // For example, 20 frames with 2 seconds to play give 10 frames per second, or about 0.17
        // frames per step of 1/60 s.
        const float rate = m_SecondsToPlay > 0.0f ? frames / m_SecondsToPlay : sequence->GetFramesPerSecond();
        // The upper bound is the frame count and not the last index, because the end test below
        // needs the position to reach it. An empty sequence gives 0 >= 0 and ends at its first
        // update.
        const float position = std::clamp(sprite.GetFramePosition() + record.m_Dt * rate, 0.0f, frames);
        sprite.SetFrame(position);
        if (position >= frames)
            owner->MarkDeleted();
        if (m_FractionOfLifeSpentFadingOut > 0.0f) {
            // The part of the play still ahead, 1 at the first frame and 0 at the end, so the sprite fades out
            // over the last fraction of its life and is gone when it is deleted.
            const float remaining = count > 0 ? 1.0f - position / frames : 0.0f;
            // With a fraction of 0.25 and 20 frames, position 15 leaves 0.25 and the opacity is
            // not touched; position 18 leaves 0.1 and sets it to 0.4.
            if (m_FractionOfLifeSpentFadingOut > remaining)
                owner->SetOpacity(remaining / m_FractionOfLifeSpentFadingOut);
        }
    }
    ForwardUpdate(record);
}
