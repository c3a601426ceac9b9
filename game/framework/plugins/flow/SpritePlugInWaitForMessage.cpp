/*
 * Waits for one message type in three steps: Start turns the name into a type id, OnMessage
 * latches a match in a flag, and Update reports it.
 */
#include "game/framework/plugins/flow/SpritePlugInWaitForMessage.h"

#include "core/messages/Message.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"

namespace {

void RegisterSpritePlugInWaitForMessage(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("Message To Wait For",
                                                TATTERLY_MEMBER(CSpritePlugInWaitForMessage, m_MessageToWaitFor),
                                                kPropertyListed, nullptr, nullptr, 1));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSpritePlugInWaitForMessage, CSpritePlugIn, 1.0f, &RegisterSpritePlugInWaitForMessage)

void CSpritePlugInWaitForMessage::Start(const CPlugInStartContext&)
{
    m_Received = false;
    // Resolved here only, so a name changed during the wait takes effect at the next start.
    m_MessageType = RegisterMessageType(m_MessageToWaitFor.GetEightBitForm().GetText());
}

void CSpritePlugInWaitForMessage::OnMessage(CMessage& message)
{
    // Before the first start there is no type to match, so every message is left alone.
    if (m_MessageType == kNoType || message.GetType() != m_MessageType)
        return;
    // OnMessage has no update info to finish through, so the flag holds the match until the next
    // Update.
    m_Received = true;
    message.SetHandled();
}

void CSpritePlugInWaitForMessage::Update(CPlugInUpdateInfo& info)
{
    if (m_Received)
        info.m_Done = true;
}
