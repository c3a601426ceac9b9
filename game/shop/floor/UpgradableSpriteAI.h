#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/framework/sprites/SpriteAI.h"

#include <cstdint>

class CCustomer;
class CUpgrade;

// The AI of everything on the shop floor an upgrade sits on: stations, workers and the items the player carries to
// customers. It finds the upgrade the player installed at its slot and instance, unless one is set on it directly,
// and lets the player pick up an item whose upgrade allows it and use it on a customer.
class CUpgradableSpriteAI : public CSpriteAI {
    TATTERLY_DECLARE_CLASS(CUpgradableSpriteAI)

public:
    CUpgradableSpriteAI() { ConstructMembers(); }
    ~CUpgradableSpriteAI() override { DestroyMembers(); }

    // The pick-up of a carried item on a press over its sprite.
    void OnMessage(CMessage& message) override;

    virtual void RefreshAppearance() = 0;
    // Index in the "UpgradeSlot" library.
    virtual int32_t GetUpgradeSlot() const = 0;
    virtual uint32_t GetSlotInstance() const = 0;
    virtual bool IsUnlocked() const { return true; }
    // Uses the carried upgrade on the customer, with the upgrade's drop sound or error sound.
    virtual bool TryUseOn(CCustomer* customer);

    // Index in the "Upgrade" library: the upgrade set on this AI, else the one installed at its slot and instance;
    // 0 is none.
    int32_t GetUpgradeIndex() const;
    // Null when nothing is installed and nothing set.
    CUpgrade* GetUpgrade() const;
    // Not owned: the upgrade library keeps it.
    void SetUpgrade(CUpgrade* upgrade) { m_ExplicitUpgrade = upgrade; }
    bool CanUseOnCustomers() const;

protected:
    // Where the last pick-up pressed.
    int32_t GetGrabX() const { return m_GrabPoint[0]; }
    int32_t GetGrabY() const { return m_GrabPoint[1]; }

private:
    CUpgrade* m_ExplicitUpgrade = nullptr;
    int32_t m_GrabPoint[2] = {0, 0};
};

// The dragged sprite's head AI when it is an upgradable AI, else null; the Take form also ends the drag.
CUpgradableSpriteAI* GetDraggedUpgradableAI();
CUpgradableSpriteAI* TakeDraggedUpgradableAI();
