#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/progression/upgrades/Upgrade.h"

#include <cstdint>

// The player character's upgrade: it walks and works faster and, walking faster, leaves a fading trail of itself.
class CPlayerCharacterUpgrade : public CUpgrade {
    TATTERLY_DECLARE_CLASS(CPlayerCharacterUpgrade)

public:
    CPlayerCharacterUpgrade() { ConstructMembers(); }
    ~CPlayerCharacterUpgrade() override { DestroyMembers(); }

    float m_MovementSpeedMultiplier = 1.0f;
    float m_WorkSpeedMultiplier = 1.0f;
    int32_t m_GhostedImageOffset[2] = {10, 10};
    uint32_t m_GhostedImageAlpha = 128;
    float m_GhostedImageAlphaMultiplier = 0.9f;
    uint32_t m_GhostedLocationHistorySize = 10;
    uint32_t m_GhostedImageSteps = 3;
};
