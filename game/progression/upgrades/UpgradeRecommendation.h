#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

#include <cstdint>

// The level from which the store points the player at an upgrade for one station instance.
class CUpgradeRecommendation : public CObject {
    TATTERLY_DECLARE_CLASS(CUpgradeRecommendation)

public:
    CUpgradeRecommendation()
    {
        ConstructMembers();
        ResetToDefaults();
    }
    ~CUpgradeRecommendation() override { DestroyMembers(); }

    // The display name, " Level " and the level, " Station " and the instance, both as the editor shows them.
    void GetDescription(CJString& out, const char* remove) override;

    // Level index, 0-based.
    uint32_t m_RequiredLevel = 99;
    // 0-based.
    uint32_t m_StationInstance = 0;
};
