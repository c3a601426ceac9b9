#pragma once

#include "core/localisation/LocalizedString.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/libraries/ObjectArrayTemplate.h"
#include "object/properties/PropertyArrayProperty.h"

#include <cstdint>

class CCustomer;
class CExpression;
struct CFPoint;
class CSprite;
class CUpgradeRecommendation;
class CUpgradeSlot;

// Something the player buys in the store: a better station, an extra station, an assistant, a pacifier. It sits in
// one upgrade slot and costs by tier (the station instance for station upgrades, the assistant instance for
// assistants). Kinds of upgrade that can be picked up and used override the use operations.
class CUpgrade : public CObject {
    TATTERLY_DECLARE_CLASS(CUpgrade)

public:
    CUpgrade();
    ~CUpgrade() override;

    // Whether the upgrade takes its place in its slot's table; every kind does.
    virtual bool TakesSlotPlace() const;
    virtual bool CanPickUp() const;
    // Whether the slot's table lets the upgrade be lifted from its place: as CanPickUp, unless a kind says
    // otherwise.
    virtual bool CanLiftFromSlot() const;
    // An installed upgrade dropped on the shop floor at the point; false when that does nothing.
    virtual bool DropOnLot(CSprite* sprite, const CFPoint& point);
    // The plain upgrade cannot be used on a customer: it says so with the illegal-move message
    // "CantDropOnCustomer" and fails.
    virtual bool UseOnCustomer(int32_t upgradeIndex, CCustomer* customer);
    virtual bool CanUseOnCustomers() const;
    // With a second and third cost both exactly 0 every tier costs the first; otherwise tier 1 costs the second,
    // tier 2 the third and any other tier the first.
    virtual float GetCost(int32_t tier) const;
    // Sequence indexes; 0 is none.
    virtual int32_t GetAppearance() const;
    // "Button Hover", else the slot's "Buy Button Hover".
    virtual int32_t GetButtonHoverSequence() const;
    virtual int32_t GetBuyButtonHoverSequence() const;
    virtual int32_t GetInstalledAppearance() const;
    // "Shopping Alternate Selected Sequence", else the appearance.
    virtual int32_t GetShoppingSelectedSequence() const;
    // The slot's.
    virtual int32_t GetSilhouetteSequence() const;
    // The "Required Level" of the first recommendation for the station instance; -1 when none is.
    virtual int32_t GetRecommendedLevel(uint32_t stationInstance) const;

    // Whether every requirement is true, evaluated for the live game state; an upgrade without requirements meets
    // them.
    bool AreRequirementsMet() const;

    // Whether this is an assistant's upgrade: assistants are bought and sold by assistant, not by station.
    bool IsAssistant() const;

    // The slot of the "UpgradeSlot" library, or null when that library is empty.
    CUpgradeSlot* GetSlot() const;

    CLocalizedString m_Name;
    CLocalizedString m_SellName;
    CLocalizedString m_Description;
    // Sequence indexes; 0 is none.
    int32_t m_Appearance = 0;
    int32_t m_ShoppingAlternateSelectedSequence = 0;
    int32_t m_ButtonHover = 0;
    int32_t m_BuyButtonHoverSequence = 0;
    // Dollars.
    float m_FirstInstanceCost = 1.0f;
    float m_SecondInstanceCost = 0.0f;
    float m_ThirdInstanceCost = 0.0f;
    // Index in the "UpgradeSlot" library.
    int32_t m_UpgradeSlot = 0;
    // Layout index drawn over the store's hover window; 0 is none.
    int32_t m_ShoppingAdditionalFoo = 0;
    // Owned; entries may be null.
    CPropertyArray<CExpression*> m_Requirements;
    // Audio indexes; 0 is none.
    int32_t m_SelectUpgradeAudio = 0;
    int32_t m_DropOnCustomerAudio = 0;
    int32_t m_DropOnCustomerErrorAudio = 0;
    bool m_ShowNewStickerWhenGivenForFree = false;
    // The 1-based level number from which the upgrade is given free; all bits set is "Never".
    uint32_t m_FreeOnLevel = 0xFFFFFFFFu;
    // The 0-based station instance of the free gift.
    uint32_t m_FreeForInstance = 0;
    // Pixels added to the store's hover-window offset.
    uint32_t m_AdditionalShoppingHoverWindowPadding = 0;
    // Owned; entries may be null in a damaged file.
    CPropertyArray<CUpgradeRecommendation*> m_Recommendations;
};

template <>
struct CObjectFileTraits<CUpgrade> {
    static constexpr CObjectFileKind kKind{"Upgrade.txt"};
};

// "Upgrade": every "Upgrade.txt" file under "Resources", listed on first use. Upgrades are known everywhere by their
// index in it; the store never offers entry 0, and 0 installed means none.
CObjectArrayTemplate<CUpgrade>* GetUpgradeArray();
