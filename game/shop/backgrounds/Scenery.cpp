/*
 * Lets a sprite answer the mouse: a press starts a timer and a sound, and Update turns the timer
 * into a swell that dies away. m_SecondsSincePoke is both clock and state: above 0 a poke is
 * running and further presses are refused until Update sets it back to 0. The swell is applied to
 * the scale that Poke remembers, so Poke has to read it while the sprite is at rest.
 */
#include "game/shop/backgrounds/Scenery.h"

#include "core/input/MouseState.h"
#include "core/messages/Message.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/TemplateValueProperty.h"
#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "sound/audio/AudioList.h"
#include "ui/CursorTable.h"
#include "game/framework/sprites/DraggedSprite.h"
#include "game/framework/sprites/MouseMessages.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/backgrounds/PokeAudio.h"
#include "game/shop/backgrounds/PokeRules.h"

#include <algorithm>
#include <cmath>

namespace {

void RegisterScenery(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CFloatProperty("Seconds Since Poke", TATTERLY_MEMBER(CScenery, m_SecondsSincePoke),
                                              kPropertyHidden, 0.0f, nullptr, 0.0f, 0.0f, 1.0f));
}

// The pointing cursor, looked up each time so that a reloaded sequence list is followed; the arrow when the list
// has none, so the cursor never vanishes.
CSequence* GetPokeCursor()
{
    // The -1 is the answer asked for when the name is missing, which keeps that case apart from a
    // real entry 0.
    CSequenceList& sequences = GetSequenceList();
    const int32_t index = sequences.Find("Poke Cursor", -1);
    return index < 0 ? GetCursorFrame(0) : sequences.GetAt(index);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CScenery, CSpriteAI, 1.0f, &RegisterScenery)

void CScenery::Update(const CSpriteAIUpdateRecord& record)
{
    ForwardUpdate(record);
    CSprite* const sprite = record.m_Sprite;
    if (!sprite || m_SecondsSincePoke <= 0.0f)
        return;
    const float seconds = m_SecondsSincePoke + record.m_Dt;
    m_SecondsSincePoke = seconds;
    const float duration = GetPokeRules().m_PokeDuration;
    // A duration of 0 or less from the rules would divide by zero: such a poke ends at once.
    if (duration <= 0.0f || seconds > duration) {
        m_SecondsSincePoke = 0.0f;
        // Sets the remembered scale itself rather than a last computed one, so repeated pokes
        // leave no drift in the size.
        sprite->SetScale(m_RememberedScale);
        return;
    }
    // Falls in a straight line: with a duration of 0.5 and a fraction of 0.2, 0.25 seconds in
    // gives 1 + 0.5 * 0.2 = 1.1 times the remembered scale. The fraction is asked for again each
    // frame at the sprite's present, already swollen scale, so it can vary during one poke.
    const float swell = 1.0f + (1.0f - seconds / duration) * GetPokeGrowFraction();
    sprite->SetScale(CFPoint{swell * m_RememberedScale.m_X, swell * m_RememberedScale.m_Y});
}

void CScenery::OnMessage(CMessage& message)
{
    CSprite* const sprite = GetOwner();
    if (!sprite || !sprite->HasFlags(SpriteVisible) || GetDraggedSprite() || message.IsHandled())
        return;
    const CSequence* const picture = sprite->GetSequence();
    if (!picture || GetPokeAudio(*picture) == 0)
        return;
    if (message.GetType() == CMouseDownMessage::GetTypeId()) {
        const auto& press = static_cast<const CMouseDownMessage&>(message);
        // A second poke during the swell would remember the swollen scale as the resting one, and
        // the sprite would stay too large.
        if (m_SecondsSincePoke <= 0.0f &&
            sprite->HitTestCollisionParts(static_cast<float>(press.m_X), static_cast<float>(press.m_Y))) {
            Poke();
            message.SetHandled();
        }
    } else if (message.GetType() == CMouseMovedMessage::GetTypeId()) {
        const auto& move = static_cast<const CMouseMovedMessage&>(message);
        if (sprite->HitTestCollisionParts(static_cast<float>(move.m_X), static_cast<float>(move.m_Y))) {
            GetMouseState().SetCursorImage(GetPokeCursor(), 0, false, true);
            message.SetHandled();
        } else {
            // The message stays unhandled here, so another receiver can still claim the move and
            // set its own cursor.
            GetMouseState().SetCursorImage(GetCursorFrame(0), 0, false, false);
        }
    }
}

void CScenery::Poke()
{
    CSprite* const sprite = GetOwner();
    const CSequence* const picture = sprite ? sprite->GetSequence() : nullptr;
    const int32_t audio = picture ? GetPokeAudio(*picture) : 0;
    if (audio == 0)
        return;
    GetAudioList()->Play(audio);
    // Has to be above 0, since 0 means at rest and Update would never run the swell.
    m_SecondsSincePoke = 0.001f;
    m_RememberedScale = sprite->GetScale();
}

float CScenery::GetPokeGrowFraction() const
{
    const CSprite* const sprite = GetOwner();
    const CSequence* const picture = sprite ? sprite->GetSequence() : nullptr;
    if (!picture)
        return 0.0f;
    CRect bounds;
    picture->GetBounds(bounds);
    const CFPoint scale = sprite->GetScale();
    const float width = static_cast<float>(bounds.m_Right - bounds.m_Left) * scale.m_X;
    const float height = static_cast<float>(bounds.m_Bottom - bounds.m_Top) * scale.m_Y;
    const CPokeRules rules = GetPokeRules();
    // A picture of 100 by 60 at scale 1 that should grow by 10 pixels gives 10 / 100 = 0.1. A
    // picture without size and a positive pixel count give infinity, which the upper clamp below
    // catches.
    const float fraction = rules.m_PokePixelsToGrowBy / std::max(width, height);
    // 0 / 0 (no growth asked of a picture without size) must not make the scale NaN.
    if (std::isnan(fraction) || rules.m_MinPokeGrowFraction > fraction)
        return rules.m_MinPokeGrowFraction;
    if (rules.m_MaxPokeGrowFraction < fraction)
        return rules.m_MaxPokeGrowFraction;
    return fraction;
}
