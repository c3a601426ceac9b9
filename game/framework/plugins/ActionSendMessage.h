#pragma once

#include "core/strings/JString.h"
#include "game/framework/script/Action.h"
#include "game/framework/targets/ScriptReferenceToTarget.h"

// Sends a message of the type "Message" names to the sprites "Sprite To Send To" names: the acting sprite itself for
// the name "this" (written exactly so), else every sprite of the current playfield the reference matches.
class CActionSendMessage : public CAction {
    TATTERLY_DECLARE_CLASS(CActionSendMessage)

public:
    CActionSendMessage() { ConstructMembers(); }
    ~CActionSendMessage() override { DestroyMembers(); }

    // Handled when any target handled its message.
    void DoExecute(CActionContext& context) override;

    CJString m_Message;
    CScriptReferenceToTarget m_SpriteToSendTo;
};
