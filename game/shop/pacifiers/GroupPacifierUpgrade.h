#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/properties/PropertyArrayProperty.h"
#include "game/progression/upgrades/Upgrade.h"

#include <cstdint>

// What a group pacifier gives the customers at its station: they lose a heart only every "Seconds Per Heart"
// seconds (in place of the customers' usual rate), and the pacifier shows its working look.
class CGroupPacifierUpgrade : public CUpgrade {
    TATTERLY_DECLARE_CLASS(CGroupPacifierUpgrade)

public:
    CGroupPacifierUpgrade() { ConstructMembers(); }
    ~CGroupPacifierUpgrade() override { DestroyMembers(); }

    bool CanPickUp() const override { return false; }
    bool CanUseOnCustomers() const override { return false; }

    float m_SecondsPerHeart = 0.0f;
    // Index in the global sequence list, drawn over the pacifier while it works.
    int32_t m_ActiveSequence = 0;
    float m_ActiveSequenceOffset[2] = {0.0f, 0.0f};
};

// A group pacifier the player may carry between the stations of its whitelist.
class CGroupPacifierMovableUpgrade : public CGroupPacifierUpgrade {
    TATTERLY_DECLARE_CLASS(CGroupPacifierMovableUpgrade)

public:
    CGroupPacifierMovableUpgrade() { ConstructMembers(); }
    ~CGroupPacifierMovableUpgrade() override { DestroyMembers(); }

    bool CanPickUp() const override { return true; }
    bool IsWhitelisted(int32_t stationType) const;

    // Indices in the station-type library.
    CPropertyArray<int32_t> m_StationTypeIndexWhitelist;
};
