#pragma once

#include "core/JString.h"
#include "core/LocalizedString.h"
#include "object/NormalClassInfo.h"
#include "object/Object.h"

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
