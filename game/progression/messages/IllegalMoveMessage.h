#pragma once

#include "core/localisation/LocalizedString.h"
#include "core/strings/JString.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

// One text of the illegal-move display, found by its id.
class CIllegalMoveMessage : public CObject {
    TATTERLY_DECLARE_CLASS(CIllegalMoveMessage)

public:
    CIllegalMoveMessage()
    {
        ConstructMembers();
        ResetToDefaults();
    }
    ~CIllegalMoveMessage() override { DestroyMembers(); }

    // Compared without case.
    CJString m_MessageID;
    CLocalizedString m_Message;
};
