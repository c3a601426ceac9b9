/*
 * Declares a script position that answers from its own stored data and so needs neither a
 * playfield nor a sprite.
 */
#pragma once

#include "game/framework/targets/ScriptPosition.h"

// A fixed point of the playfield.
class CScriptPositionAbsolutePoint : public CScriptPosition {
    TATTERLY_DECLARE_CLASS(CScriptPositionAbsolutePoint)

public:
    CScriptPositionAbsolutePoint() { ConstructMembers(); }
    ~CScriptPositionAbsolutePoint() override { DestroyMembers(); }

    CFPoint GetPosition(CSprite* sprite) override;

    CFPoint m_Position;
};
