/*
 * Registers a state's two properties, the message name and the sequence, by which the state
 * machine picks and runs it.
 */
#include "game/framework/plugins/flow/State.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/ObjectProperty.h"

namespace {

void RegisterState(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("Message To Wait For", TATTERLY_MEMBER(CState, m_MessageToWaitFor),
                                                kPropertyListed, nullptr, nullptr, 1));
    // The sequence is held by value, so it is registered as an embedded object, not a pointer.
    classInfo->AddProperty(new CObjectProperty("Sequence", TATTERLY_MEMBER(CState, m_Sequence), kPropertyListed));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CState, CObject, 1.0f, &RegisterState)
