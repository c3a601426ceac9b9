#pragma once

#include "core/strings/JString.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "game/framework/plugins/SpritePlugInSequence.h"

// One state of a state machine: the message that switches the machine to it and the sequence it runs.
class CState : public CObject {
    TATTERLY_DECLARE_CLASS(CState)

public:
    CState() { ConstructMembers(); }
    ~CState() override { DestroyMembers(); }

    CJString m_MessageToWaitFor;      // "Message To Wait For"
    CSpritePlugInSequence m_Sequence; // "Sequence"
};
