#pragma once

#include "game/framework/targets/ScriptPosition.h"
#include "game/framework/targets/ScriptReferenceToTarget.h"

// The position of the first sprite of the current playfield that the reference names. The last point found is kept,
// so a sprite that has gone still answers where it was last seen; before any lookup succeeds the answer is (-1, -1).
class CScriptPositionNamedObject : public CScriptPosition {
    TATTERLY_DECLARE_CLASS(CScriptPositionNamedObject)

public:
    CScriptPositionNamedObject() { ConstructMembers(); }
    ~CScriptPositionNamedObject() override { DestroyMembers(); }

    CFPoint GetPosition(CSprite* sprite) override;
    // Older files name the sprite in a "Position Name" line.
    void ReadCustomProperties(const CJString& name, const CJString& value, CObjectStream& stream) override;

    CScriptReferenceToTarget m_Position;
    // Not saved.
    CFPoint m_LastPoint{-1.0f, -1.0f};
};

// The lookup both sprite positions share: the reference resolved on the current playfield into `lastPoint` (left
// as it was when nothing is found, or when there is no playfield), which is answered.
CFPoint ResolveOnCurrentPlayfield(const CScriptReferenceToTarget& reference, CFPoint& lastPoint, CSprite* sprite);
