#pragma once

#include "game/framework/plugins/SpritePlugIn.h"
#include "game/framework/sprites/FPoint.h"

class CExpression;

// Spawns a rising power-up text showing the value of an expression at its sprite (moved by an offset), on the
// layer "Effects" of the current playfield, and finishes.
class CSpritePlugInSpawnFloatingText : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CSpritePlugInSpawnFloatingText)

public:
    CSpritePlugInSpawnFloatingText() { ConstructMembers(); }
    ~CSpritePlugInSpawnFloatingText() override { DestroyMembers(); }

    void Update(CPlugInUpdateInfo& info) override;

    CExpression* m_Message = nullptr; // "Message", owned; a displayable text by default
    CFPoint m_PositionOffset;         // "Posiiton Offset" (spelt so in files)
};
