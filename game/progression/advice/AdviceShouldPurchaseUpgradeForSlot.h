#pragma once

#include "game/progression/advice/Advice.h"

#include <cstdint>

// Advice to buy an upgrade for a slot that is empty, or still holds its free first upgrade.
class CAdviceShouldPurchaseUpgradeForSlot : public CAdvice {
    TATTERLY_DECLARE_CLASS(CAdviceShouldPurchaseUpgradeForSlot)

public:
    CAdviceShouldPurchaseUpgradeForSlot();
    ~CAdviceShouldPurchaseUpgradeForSlot() override;

    bool IsApplicable() const override;
    // The class's name and the slot's.
    void GetDescription(CJString& out, const char* remove) override;

    // Index in the "UpgradeSlot" library.
    int32_t m_Slot = 0;

    bool m_IsFillingEmptySlot = false;
};
