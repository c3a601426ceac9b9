#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/libraries/ObjectArrayTemplate.h"

#include <cstdint>

// A place on the shop floor that holds one upgrade per station instance, and how the store shows it.
class CUpgradeSlot : public CObject {
    TATTERLY_DECLARE_CLASS(CUpgradeSlot)

public:
    CUpgradeSlot()
    {
        ConstructMembers();
        ResetToDefaults();
    }
    ~CUpgradeSlot() override { DestroyMembers(); }

    // Sequence indexes; 0 is none.
    int32_t m_ButtonBackground = 0;
    int32_t m_BuyButtonDisabled = 0;
    // What an upgrade of the slot hovers with when it names no hover of its own.
    int32_t m_BuyButtonHover = 0;
    bool m_ShowButtonEvenWhenUpgradeNotPurchased = false;
    // The slot's installed upgrades go into the record of a level's play.
    bool m_IncludeInPlayLog = true;
    bool m_SelectableOnShoppingScreen = true;
    // Station instances the slot has.
    uint32_t m_MaxCount = 1;
    // Pixels from the station sprite to the store's "Sell" button.
    float m_SellButtonOffset[2] = {15.0f, 10.0f};
    // Shown on an empty place in the store.
    int32_t m_SilhouetteSequence = 0;
};

template <>
struct CObjectFileTraits<CUpgradeSlot> {
    static constexpr CObjectFileKind kKind{"UpgradeSlot.txt"};
};

// "UpgradeSlot": every "UpgradeSlot.txt" file under "Resources", listed on first use. Slots are known everywhere by
// their index in it.
CObjectArrayTemplate<CUpgradeSlot>* GetUpgradeSlotArray();
