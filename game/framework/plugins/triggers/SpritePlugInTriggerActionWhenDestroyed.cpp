/*
 * Checks each message its sprite passes on and runs an action when the type matches an id
 * registered at start-up. The action works on behalf of the plug-in's sprite, and its handled flag
 * is not read afterwards.
 */
#include "game/framework/plugins/triggers/SpritePlugInTriggerActionWhenDestroyed.h"

#include "core/messages/Message.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/PObjectProperty.h"
#include "game/framework/script/Action.h"
#include "game/framework/sprites/Sprite.h"

namespace {

void RegisterTriggerActionWhenDestroyed(CClassInfo* classInfo)
{
    classInfo->SetCategory("Trigger Action");
    classInfo->AddProperty(new CPObjectProperty("Action",
                                                TATTERLY_MEMBER(CSpritePlugInTriggerActionWhenDestroyed, m_Action),
                                                CAction::SGetClassInfo(), kPropertyListed, nullptr, nullptr));
}

// Registered at start-up so that the id is the same whoever asks first.
const int32_t g_SpriteDestroyed = RegisterMessageType("SpriteDestroyed");

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSpritePlugInTriggerActionWhenDestroyed, CSpritePlugIn, 1.0f,
                         &RegisterTriggerActionWhenDestroyed)

int32_t GetSpriteDestroyedType()
{
    return g_SpriteDestroyed;
}

void CSpritePlugInTriggerActionWhenDestroyed::OnMessage(CMessage& message)
{
    if (message.GetType() != g_SpriteDestroyed || !m_Action)
        return;
    // If the action sends the same message to this sprite, this method is entered again inside
    // itself; the nesting limit in CAction::Execute ends such a loop.
    CActionContext context{GetSprite(), false};
    m_Action->Execute(context);
}
