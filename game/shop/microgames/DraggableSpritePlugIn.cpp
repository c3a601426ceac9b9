/*
 * Turns mouse messages into movement of the sprite: a press on it starts a drag, moves carry it
 * along, and a release ends the drag. The grab offset taken at the press is what the moves rely
 * on, as it keeps the same point of the sprite under the cursor. A press may also rescale the
 * sprite, and then the grab offset and the background's scale and offset change by the same
 * factor. Between drags the background is drawn relative to the sprite's position.
 */
#include "game/shop/microgames/DraggableSpritePlugIn.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PointProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "sound/audio/AudioList.h"
#include "game/framework/sprites/MouseMessages.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/microgames/MicroGame.h"

namespace {

void RegisterDraggableSpritePlugIn(CClassInfo* classInfo)
{
    using Drag = CDraggableSpritePlugIn;
    classInfo->AddProperty(CAudioList::NewAudioChoice("Start Drag Audio", TATTERLY_MEMBER(Drag, m_StartDragAudio)));
    classInfo->AddProperty(
        new CBoolProperty("Dragging", TATTERLY_MEMBER(Drag, m_Dragging), kPropertyHidden, false, nullptr));
    classInfo->AddProperty(new CFloatProperty("Scale To Set When Dragging",
                                              TATTERLY_MEMBER(Drag, m_ScaleToSetWhenDragging), kPropertyHidden, 0.0f,
                                              nullptr, 0.0f, 0.0f, 1.0f));
    classInfo->AddProperty(new CBoolProperty("Background Wanted", TATTERLY_MEMBER(Drag, m_BackgroundWanted),
                                             kPropertyHidden, false, nullptr));
    auto* const background = new CListProperty("Background Sequence", TATTERLY_MEMBER(Drag, m_BackgroundSequence),
                                               &GetSequenceList(), kPropertyHidden, nullptr, nullptr);
    background->SetZeroMeansNone(true);
    classInfo->AddProperty(background);
    classInfo->AddProperty(new CPointProperty("Background Offset", TATTERLY_MEMBER(Drag, m_BackgroundOffset),
                                              kPropertyHidden, 0, 0, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CDraggableSpritePlugIn, CSpritePlugIn, 1.0f, &RegisterDraggableSpritePlugIn)

void CDraggableSpritePlugIn::OnMessage(CMessage& message)
{
    CSprite* const sprite = GetSprite();
    if (!sprite)
        return;
    // A press already handled is ignored and one taken here is marked handled, so a click on two
    // overlapping pieces lifts only one.
    if (message.GetType() == CMouseDownMessage::GetTypeId() && !message.IsHandled()) {
        const auto& press = static_cast<const CMouseDownMessage&>(message);
        CRect area;
        sprite->GetBounds(area);
        const int32_t margin = static_cast<int32_t>(m_PickUpMargin);
        area.Inflate(margin, margin);
        // Bounds are relative to the sprite, while the press is in playfield coordinates, so the
        // area is moved to where the sprite stands.
        area.Offset(RoundFloatToInt(sprite->GetPosition().m_X), RoundFloatToInt(sprite->GetPosition().m_Y));
        if (!area.Contains(press.m_X, press.m_Y))
            return;
        // A second press during a drag keeps the first grab offset and scale, and is only marked
        // handled.
        if (!m_Dragging) {
            const float current = sprite->GetScale().m_X;
            const CFPoint at = sprite->GetPosition();
            CFPoint grab{static_cast<float>(press.m_X) - at.m_X, static_cast<float>(press.m_Y) - at.m_Y};
            // A target of 0 keeps the current size, and a current scale of 0 cannot be divided by.
            // With the sprite at (100, 100), scale 0.5, target 1 and a press at (110, 120), the
            // factor is 2, the grab offset goes from (10, 20) to (20, 40), and the sprite moves to
            // (90, 80).
            if (m_ScaleToSetWhenDragging != 0.0f && current != 0.0f) {
                // The piece grows back to its full size around the cursor.
                const float factor = m_ScaleToSetWhenDragging / current;
                m_BackgroundScale *= factor;
                for (int32_t& coordinate : m_BackgroundOffset)
                    coordinate = RoundFloatToInt(static_cast<float>(coordinate) * factor);
                sprite->SetUniformScale(m_ScaleToSetWhenDragging);
                grab = {grab.m_X * factor, grab.m_Y * factor};
            }
            m_GrabOffset = grab;
            sprite->SetPosition(static_cast<float>(press.m_X) - grab.m_X, static_cast<float>(press.m_Y) - grab.m_Y);
            PlayGameAudio(m_StartDragAudio);
        }
        m_Dragging = true;
        // The release is taken even if something else handled it and wherever the cursor is;
        // otherwise the piece would stay stuck to the cursor.
        message.SetHandled();
    } else if (message.GetType() == CMouseUpMessage::GetTypeId() && m_Dragging) {
        m_Dragging = false;
        message.SetHandled();
    } else if (message.GetType() == CMouseMovedMessage::GetTypeId() && !message.IsHandled() && m_Dragging) {
        const auto& move = static_cast<const CMouseMovedMessage&>(message);
        sprite->SetPosition(static_cast<float>(move.m_X) - m_GrabOffset.m_X,
                            static_cast<float>(move.m_Y) - m_GrabOffset.m_Y);
    }
}

void CDraggableSpritePlugIn::OnDrawBegin(const CPlugInDrawInfo& info)
{
    const CSprite* const sprite = GetSprite();
    CSequence* const sequence = m_BackgroundSequence > 0 ? GetSequenceList().GetAt(m_BackgroundSequence) : nullptr;
    CFrame* const frame = sequence ? sequence->GetFrameAtTime(1.0f) : nullptr;
    // The background belongs to a piece at rest: it vanishes while the piece is dragged and shows
    // again, at the piece's new place, after the release.
    if (m_Dragging || !frame || !sprite || !info.m_TargetFrame)
        return;
    CColor white;
    white.Set(255, 255, 255, 255);
    CBlitXParams blit(frame, sprite->GetPosition().m_X + static_cast<float>(m_BackgroundOffset[0]),
                      sprite->GetPosition().m_Y + static_cast<float>(m_BackgroundOffset[1]), 0.0f, m_BackgroundScale,
                      m_BackgroundScale, white, 0, 0.0f, 0.0f, true);
    info.m_TargetFrame->Render(blit);
}
