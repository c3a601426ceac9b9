#pragma once

#include "game/progression/advice/Advice.h"

#include <cstdint>

// Advice to use the pacifiers of the slot "Pacifier A" that the player bought but did not use in the level.
class CAdviceNotUsingUpgradeInSlot : public CAdvice {
    TATTERLY_DECLARE_CLASS(CAdviceNotUsingUpgradeInSlot)

public:
    CAdviceNotUsingUpgradeInSlot();
    ~CAdviceNotUsingUpgradeInSlot() override;

    bool IsApplicable() const override;
    // The class's name and the slot's.
    void GetDescription(CJString& out, const char* remove) override;

    // Index in the "UpgradeSlot" library.
    int32_t m_Slot = 0;
};
