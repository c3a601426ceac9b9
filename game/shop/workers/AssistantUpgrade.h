#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/progression/upgrades/Upgrade.h"

#include <cstdint>

// The hire of an assistant in the store. The store shows the first hired assistant's look, and the second look for
// a later hire from the second assistant's level on.
class CAssistantUpgrade : public CUpgrade {
    TATTERLY_DECLARE_CLASS(CAssistantUpgrade)

public:
    CAssistantUpgrade() { ConstructMembers(); }
    ~CAssistantUpgrade() override { DestroyMembers(); }

    int32_t GetInstalledAppearance() const override;
    int32_t GetSilhouetteSequence() const override;
    // -1 once an assistant is hired: the store recommends only the first hire.
    int32_t GetRecommendedLevel(uint32_t stationInstance) const override;

private:
    // Whether the store shows this hire with the second assistant's look.
    bool ShowsSecondLook() const;
};

// The hire of an assistant who works the returns bin.
class CLaundryAssistantUpgrade : public CAssistantUpgrade {
    TATTERLY_DECLARE_CLASS(CLaundryAssistantUpgrade)

public:
    CLaundryAssistantUpgrade() { ConstructMembers(); }
    ~CLaundryAssistantUpgrade() override { DestroyMembers(); }

    float m_SecondsToClearAGroup = 1.0f;
    // 0 to 1: how full the assistant leaves the bin.
    float m_FractionOfBinLeftFilled = 0.5f;
};
