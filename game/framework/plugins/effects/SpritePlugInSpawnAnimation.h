#pragma once

#include "core/strings/JString.h"
#include "game/framework/plugins/SpritePlugIn.h"
#include "game/framework/sprites/FPoint.h"

#include <cstdint>

// Spawns a sprite that plays a sequence once at its own sprite (moved by an offset), on top of a layer of the
// current playfield, and finishes.
class CSpritePlugInSpawnAnimation : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CSpritePlugInSpawnAnimation)

public:
    CSpritePlugInSpawnAnimation();
    ~CSpritePlugInSpawnAnimation() override { DestroyMembers(); }

    void Update(CPlugInUpdateInfo& info) override;

    int32_t m_Sequence = 0;    // "Sequence", a sequence id; 0 is none
    CFPoint m_PositionOffset;  // "Posiiton Offset" (spelt so in files)
    CJString m_LayerName;      // "Layer Name", "Effects" by default
};
