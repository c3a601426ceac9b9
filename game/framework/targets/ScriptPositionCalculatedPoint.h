#pragma once

#include "game/framework/targets/ScriptPosition.h"

class CExpression;

// A point computed from two expressions evaluated on behalf of the asking sprite.
class CScriptPositionCalculatedPoint : public CScriptPosition {
    TATTERLY_DECLARE_CLASS(CScriptPositionCalculatedPoint)

public:
    CScriptPositionCalculatedPoint() { ConstructMembers(); }
    ~CScriptPositionCalculatedPoint() override { DestroyMembers(); }

    CFPoint GetPosition(CSprite* sprite) override;

    // Owned; each defaults to the number 100.
    CExpression* m_X = nullptr;
    CExpression* m_Y = nullptr;
};
