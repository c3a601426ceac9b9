#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "game/framework/sprites/FPoint.h"

class CSprite;

// A point that a script asks for: a fixed point, a named sprite's position, the asking sprite's position or one
// computed from expressions.
class CScriptPosition : public CObject {
    TATTERLY_DECLARE_CLASS(CScriptPosition)

public:
    CScriptPosition() { ConstructMembers(); }
    ~CScriptPosition() override { DestroyMembers(); }

    // `sprite` is the one on whose behalf the point is asked; it may be null.
    virtual CFPoint GetPosition(CSprite* sprite) = 0;
};
