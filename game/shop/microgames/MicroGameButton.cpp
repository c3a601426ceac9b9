/*
 * Turns a click into a message of the configured type and hands it directly to the running
 * micro-game, without a broadcast; the game's answer is ignored, and with no game running the
 * click does nothing.
 */
#include "game/shop/microgames/MicroGameButton.h"

#include "core/messages/Message.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"
#include "game/shop/microgames/MicroGame.h"

namespace {

void RegisterMicroGameButton(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("Message", TATTERLY_MEMBER(CMicroGameButton, m_Message),
                                                kPropertyListed, "default", nullptr, 1));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CMicroGameButton, CButtonSpriteAI, 1.0f, &RegisterMicroGameButton)

void CMicroGameButton::OnClick()
{
    if (CMicroGame* const game = GetActiveMicroGame()) {
        CMessage message(m_Message.GetText());
        game->OnMessage(message);
    }
}
