#pragma once

#include "core/strings/JString.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"

#include <cstdint>

class CIllegalMoveMessage;

// The general object "Illegal Move Options": the layout the messages are shown with, how long they stay, and the
// texts by id.
class CIllegalMoveMessageOptions : public CObject {
    TATTERLY_DECLARE_CLASS(CIllegalMoveMessageOptions)

public:
    CIllegalMoveMessageOptions()
    {
        ConstructMembers();
        ResetToDefaults();
    }
    ~CIllegalMoveMessageOptions() override { DestroyMembers(); }

    // The translated text of the first message whose id equals `id` without case; empty when none has it.
    CJString FindMessage(const CJString& id) const;

    // Index in the layout library.
    int32_t m_FrameOverlayOptions = 0;
    float m_SecondsToShowMessage = 10.0f;
    // Owned; an entry may be null in a damaged file.
    CPropertyArray<CIllegalMoveMessage*> m_MessageList;
};
