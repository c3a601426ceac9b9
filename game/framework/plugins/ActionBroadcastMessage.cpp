/*
 * Implements a script action that builds a message from its "Message" text, broadcasts it on the
 * current playfield and carries a handled result back to the action's context.
 */
#include "game/framework/plugins/ActionBroadcastMessage.h"

#include "core/messages/Message.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"

namespace {

void RegisterActionBroadcastMessage(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("Message", TATTERLY_MEMBER(CActionBroadcastMessage, m_Message),
                                                kPropertyListed, nullptr, nullptr, 1));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CActionBroadcastMessage, CAction, 1.0f, &RegisterActionBroadcastMessage)

void CActionBroadcastMessage::DoExecute(CActionContext& context)
{
    CPlayfield* const playfield = GetCurrentPlayfield();
    // With no current playfield nothing is sent and the context stays as it was.
    if (!playfield)
        return;
    CMessage message(m_Message.GetText());
    playfield->BroadcastMessage(message);
    // The flag is only raised, so an unhandled broadcast does not clear an earlier result.
    if (message.IsHandled())
        context.m_Handled = true;
}
