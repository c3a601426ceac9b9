#pragma once

#include "game/framework/targets/ScriptPosition.h"

// The asking sprite's position (unless the playfield holds a sprite that is itself named "this"); the last point
// found is kept as for a named object, (-1, -1) before any lookup succeeds.
class CScriptPositionThisSprite : public CScriptPosition {
    TATTERLY_DECLARE_CLASS(CScriptPositionThisSprite)

public:
    CScriptPositionThisSprite() { ConstructMembers(); }
    ~CScriptPositionThisSprite() override { DestroyMembers(); }

    CFPoint GetPosition(CSprite* sprite) override;

    // Not saved.
    CFPoint m_LastPoint{-1.0f, -1.0f};
};
