#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/shop/floor/UpgradableSpriteAI.h"

#include <cstdint>

class CPacifierUpgrade;

// The plate of cookies on the shop floor: the player carries it to a waiting customer, who gains hearts, until its
// uses are spent; the empty plate then stays as plain scenery. It shows how many cookies are left (up to three), and
// glows while carried or under the cursor. Without its upgrade installed the plate leaves the floor.
class CPacifier : public CUpgradableSpriteAI {
    TATTERLY_DECLARE_CLASS(CPacifier)

public:
    CPacifier() { ConstructMembers(); }
    ~CPacifier() override { DestroyMembers(); }

    void Update(const CSpriteAIUpdateRecord& record) override;
    void OnMessage(CMessage& message) override;
    void RefreshAppearance() override;
    // The slot named "Single Pacifier".
    int32_t GetUpgradeSlot() const override;
    uint32_t GetSlotInstance() const override { return 0; }
    // A drop right where the plate was picked up is taken for a slip and uses nothing.
    bool TryUseOn(CCustomer* customer) override;

    uint32_t GetUsesSoFar() const { return m_UsesSoFar; }
    bool IsUsedUp() const { return m_UsedUp; }

private:
    CPacifierUpgrade* GetPacifierUpgrade() const;

    uint32_t m_UsesSoFar = 0;
    bool m_Hovered = false;
    // Spent: the sprite shows the empty plate and the AI does nothing more.
    bool m_UsedUp = false;
};
