#pragma once

#include "core/strings/JString.h"
#include "game/framework/plugins/SpritePlugIn.h"

#include <cstdint>

class CSpriteAI;

// Makes a new sprite run by a copy of an AI, at a point (from its own sprite, by default), at the end of a layer of
// the current playfield; finishes in the same update, with or without an AI to copy.
class CSpritePlugInSpawnSprite : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CSpritePlugInSpawnSprite)

public:
    CSpritePlugInSpawnSprite() { ConstructMembers(); }
    ~CSpritePlugInSpawnSprite() override { DestroyMembers(); }

    void Update(CPlugInUpdateInfo& info) override;

    CSpriteAI* m_SpriteAI = nullptr;    // "Sprite AI", owned
    int32_t m_Position[2] = {0, 0};     // "Position"
    bool m_SpriteCentricPosition = true; // "Sprite Centric Position"
    CJString m_LayerName;               // "Layer Name"
};
