#pragma once

#include "game/framework/plugins/SpritePlugInSimultaneous.h"

#include <cstdint>

// Runs its children "Speed" steps of the same dt per update, stopping early when a child finishes or the sprite is
// flagged deleted: scripts that must reach a later state at once (a level that starts mid-way) run through it.
class CSpritePlugInFastForward : public CSpritePlugInSimultaneous {
    TATTERLY_DECLARE_CLASS(CSpritePlugInFastForward)

public:
    static constexpr uint32_t kMostSteps = 3600;

    CSpritePlugInFastForward() { ConstructMembers(); }
    ~CSpritePlugInFastForward() override { DestroyMembers(); }

    void Update(CPlugInUpdateInfo& info) override;

    uint32_t m_Speed = 60;
};
