#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

#include <cstdint>

// One purchase of an upgrade for one station instance, by an assistant or for a station.
class CPurchasedUpgradeInfo : public CObject {
    TATTERLY_DECLARE_CLASS(CPurchasedUpgradeInfo)

public:
    CPurchasedUpgradeInfo()
    {
        ConstructMembers();
        ResetToDefaults();
    }
    ~CPurchasedUpgradeInfo() override { DestroyMembers(); }

    // Index in the "Upgrade" library.
    int32_t m_Upgrade = 0;
    // 0-based, 0 to 3.
    uint32_t m_StationInstance = 0;
    // All bits set: the purchase is no assistant's.
    uint32_t m_AssistantInstance = 0xFFFFFFFFu;
};
