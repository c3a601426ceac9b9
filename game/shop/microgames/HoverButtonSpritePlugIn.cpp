/*
 * Turns mouse messages into hover and click commands for its sprite. OnMessage tests unhandled
 * presses and moves with Contains and marks those inside the area as handled, whether or not a
 * command is set. m_IsHovering carries over from one move to the next and tells entering the area
 * from moving within it.
 */
#include "game/shop/microgames/HoverButtonSpritePlugIn.h"

#include "object/classes/ClassInfo.h"
#include "object/commands/Command.h"
#include "object/properties/BoolProperty.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "game/framework/sprites/MouseMessages.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/microgames/MicroGame.h"

namespace {

void RegisterHoverButtonSpritePlugIn(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CBoolProperty("Is Hovering", TATTERLY_MEMBER(CHoverButtonSpritePlugIn, m_IsHovering),
                                             kPropertyHidden, false, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CHoverButtonSpritePlugIn, CSpritePlugIn, 1.0f, &RegisterHoverButtonSpritePlugIn)

CHoverButtonSpritePlugIn::CHoverButtonSpritePlugIn()
{
    ConstructMembers();
}

CHoverButtonSpritePlugIn::~CHoverButtonSpritePlugIn()
{
    DestroyMembers();
}

void CHoverButtonSpritePlugIn::SetCommands(CCommand* hover, CCommand* click)
{
    // The commands held before are deleted here. The two arguments must be different objects,
    // since each pointer deletes its own.
    m_HoverCommand.reset(hover);
    m_ClickCommand.reset(click);
}

bool CHoverButtonSpritePlugIn::Contains(int32_t x, int32_t y)
{
    CSprite* const sprite = GetSprite();
    if (!sprite)
        return false;
    CRect area = m_HitRect;
    if (area.IsEmpty())
        sprite->GetBounds(area);
    // The area is relative to the sprite until now: one from x 0 to 50 on a sprite at x 200.4 is
    // tested from 200 to 250.
    area.Offset(RoundFloatToInt(sprite->GetPosition().m_X), RoundFloatToInt(sprite->GetPosition().m_Y));
    return area.Contains(x, y);
}

void CHoverButtonSpritePlugIn::OnMessage(CMessage& message)
{
    if (message.GetType() == CMouseDownMessage::GetTypeId()) {
        const auto& press = static_cast<const CMouseDownMessage&>(message);
        if (!message.IsHandled() && Contains(press.m_X, press.m_Y)) {
            if (m_ClickCommand)
                m_ClickCommand->Execute();
            message.SetHandled();
        }
    } else if (message.GetType() == CMouseMovedMessage::GetTypeId()) {
        const auto& move = static_cast<const CMouseMovedMessage&>(message);
        if (!message.IsHandled() && Contains(move.m_X, move.m_Y)) {
            // Runs again on every unhandled move inside the area, unlike the sound below.
            if (m_HoverCommand)
                m_HoverCommand->Execute();
            message.SetHandled();
            if (!m_IsHovering)
                PlayGameAudio(m_HoverAudio);
            m_IsHovering = true;
        } else {
            // A move that was already handled also ends the hover, even inside the area, so the
            // next unhandled move there counts as entering.
            m_IsHovering = false;
        }
    }
}
