#pragma once

#include "core/strings/JString.h"
#include "object/classes/NormalClassInfo.h"
#include "game/framework/sprites/ButtonSpriteAI.h"

// A button of a micro-game's playfield: a click hands the running game a message named by "Message".
class CMicroGameButton : public CButtonSpriteAI {
    TATTERLY_DECLARE_CLASS(CMicroGameButton)

public:
    CMicroGameButton() { ConstructMembers(); }
    ~CMicroGameButton() override { DestroyMembers(); }

    void OnClick() override;

    CJString m_Message;
};
