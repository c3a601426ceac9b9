/*
 * Registers the id and the text of an illegal-move message as listed properties of its class.
 */
#include "game/progression/messages/IllegalMoveMessage.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"

namespace {

void RegisterIllegalMoveMessage(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("Message ID", TATTERLY_MEMBER(CIllegalMoveMessage, m_MessageID),
                                                kPropertyListed, "default", nullptr, 1));
    // The member behind this property is a localized string, unlike the plain string of the id,
    // and only this property gets the extra true at the end.
    classInfo->AddProperty(new CJStringProperty("Message", TATTERLY_MEMBER(CIllegalMoveMessage, m_Message),
                                                kPropertyListed, "default", nullptr, 1, true));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CIllegalMoveMessage, CObject, 1.0f, &RegisterIllegalMoveMessage)
