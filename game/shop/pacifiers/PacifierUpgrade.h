#pragma once

#include "core/strings/JString.h"
#include "object/classes/NormalClassInfo.h"
#include "game/progression/upgrades/Upgrade.h"

#include <cstdint>

// What the plate of cookies gives: the hearts a customer gains from it and how many times it serves. It is carried
// to customers; dropped anywhere else it does nothing.
class CPacifierUpgrade : public CUpgrade {
    TATTERLY_DECLARE_CLASS(CPacifierUpgrade)

public:
    CPacifierUpgrade() { ConstructMembers(); }
    ~CPacifierUpgrade() override { DestroyMembers(); }

    bool CanPickUp() const override { return true; }
    bool CanUseOnCustomers() const override { return true; }
    // Tells the player where cookies go ("CantDropOnLot") and fails.
    bool DropOnLot(CSprite* sprite, const CFPoint& point) override;
    // A customer nearly at its most hearts refuses ("CustomerTooHappyForPacifier"); any other gains the hearts, its
    // scripts hear "PacifierUsed" and its waiting-too-long countdown starts over.
    bool UseOnCustomer(int32_t upgradeIndex, CCustomer* customer) override;

    float m_HeartsToAdd = 2.0f;
    uint32_t m_NumberOfUses = 1;
    // Index in the global sequence list: the empty plate.
    int32_t m_UsedUpSequence = 0;
    CJString m_UsesRemainingText;
    // Index in the font list; 0 is none.
    int32_t m_UsesRemainingFont = 0;
    int32_t m_UsesRemainingOffset[2] = {0, 0};
};
