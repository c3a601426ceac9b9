#pragma once

#include "core/strings/JString.h"
#include "game/framework/script/Action.h"

// Broadcasts a message of the type "Message" names on the current playfield.
class CActionBroadcastMessage : public CAction {
    TATTERLY_DECLARE_CLASS(CActionBroadcastMessage)

public:
    CActionBroadcastMessage() { ConstructMembers(); }
    ~CActionBroadcastMessage() override { DestroyMembers(); }

    // Handled when the broadcast came back handled.
    void DoExecute(CActionContext& context) override;

    CJString m_Message;
};
