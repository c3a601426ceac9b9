#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"

#include <cstdint>

// What is installed in one upgrade slot: entry i is the upgrade at station instance i, 0 for none.
class CSlotState : public CObject {
    TATTERLY_DECLARE_CLASS(CSlotState)

public:
    // Station instances a slot can hold; no purchase record names a higher one.
    static constexpr uint32_t kInstanceLimit = 4;

    CSlotState()
    {
        ConstructMembers();
        ResetToDefaults();
    }
    ~CSlotState() override { DestroyMembers(); }

    // 0 beyond the list.
    int32_t GetUpgradeAt(uint32_t instance) const;
    // Appends 0 entries until the instance exists. An instance at or beyond the limit is refused, so no caller can
    // make the list grow without bound.
    void SetUpgradeAt(uint32_t instance, int32_t upgrade);
    // True when no entry holds an upgrade.
    bool IsEmpty() const;

    // Upgrade indexes by station instance.
    CPropertyArray<int32_t> m_Upgrades;
};
