/*
 * Drives the sprite's frame position by hand. Each Update reads the position back from the sprite,
 * adds this update's share of frames and writes it again, so play goes on from whatever frame the
 * sprite is at and no position is kept here.
 */
#include "game/framework/plugins/motion/SpritePlugInAdvanceAnimation.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "graphics/frames/sequences/Sequence.h"
#include "game/framework/sprites/Sprite.h"

#include <algorithm>

namespace {

void RegisterSpritePlugInAdvanceAnimation(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CFloatProperty("Rate Multiplier", "X",
                                              TATTERLY_MEMBER(CSpritePlugInAdvanceAnimation, m_RateMultiplier),
                                              kPropertyListed, 1.0f, nullptr, 0.0f, 0.0f, 1.0f));
    classInfo->AddProperty(new CBoolProperty(
        "Return To First Frame When Done",
        TATTERLY_MEMBER(CSpritePlugInAdvanceAnimation, m_ReturnToFirstFrameWhenDone), kPropertyListed, false, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSpritePlugInAdvanceAnimation, CSpritePlugIn, 1.0f, &RegisterSpritePlugInAdvanceAnimation)

void CSpritePlugInAdvanceAnimation::Update(CPlugInUpdateInfo& info)
{
    CSprite* const sprite = GetSprite();
    CSequence* const sequence = sprite ? sprite->GetSequence() : nullptr;
    // Without a sprite or sequence the plug-in does not finish; it tries again in the next update.
    if (!sequence)
        return;
    const float count = static_cast<float>(sequence->GetCount());
    // At 10 frames per second, a dt of 0.1 and a multiplier of 2, the position moves on by 2
    // frames.
    float position = sprite->GetFramePosition() + sequence->GetFramesPerSecond() * info.m_Dt * m_RateMultiplier;
    // The end is the count, not the last index: with 8 frames, position 7.5 still plays, so the
    // last frame gets its full time. At 8 it settles on 7 or 0.
    if (position >= count) {
        // A sequence without frames ends at once on frame 0.
        position = m_ReturnToFirstFrameWhenDone ? 0.0f : std::max(count - 1.0f, 0.0f);
        info.m_Done = true;
    }
    sprite->SetFrame(position);
}
