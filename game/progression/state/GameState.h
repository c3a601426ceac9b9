#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/libraries/ObjectArrayTemplate.h"
#include "object/properties/PropertyArrayProperty.h"

#include <cstdint>
#include <vector>

class CJString;
class CPurchasedUpgradeInfo;
class CSlotState;
class CTextSubstitutionList;

// The player's money and purchased upgrades. One live instance is played with; stored states (the "Game State"
// library, the statistics' start state of each level) are copied into it when a level begins.
//
// Upgrades are indexes in the "Upgrade" library, slots indexes in the "UpgradeSlot" library, instances 0-based
// station instances. Purchase records are unique per upgrade and station instance; each slot state holds, per
// instance, the upgrade of the latest purchase recorded for that place (or 0).
class CGameState : public CObject {
    TATTERLY_DECLARE_CLASS(CGameState)

public:
    // "Assistant Instance" of a purchase that is no assistant's.
    static constexpr uint32_t kNoAssistant = 0xFFFFFFFFu;

    CGameState();
    ~CGameState() override;

    // The live state, built and reset on first use and destroyed at exit.
    static CGameState& Instance();
    static CGameState& Get() { return Instance(); }

    // Around a level.
    // Copies the stored state's properties, then re-installs the purchases and clears the level's run-time values.
    void ResetFrom(const CGameState& stored);
    // Re-installs the purchases and clears revenue, bonus total and hearts.
    void ResetForLevel();
    // Clears the revenue, the bonus total and the hearts of the level before.
    void ClearLevelValues();
    // Hands a clone to the statistics as the current level's start state.
    void StoreAsLevelStartState() const;
    void AddRevenue(float amount) { m_Revenue += amount; }
    // What a completed level puts into the spendable money: the rules' spendable profit of the larger of revenue and
    // the level's required revenue (a Kids mode level is completed whatever its revenue), in whole dollars, as the
    // end-of-level screen tells it.
    float GetSavingsOfCompletedLevel() const;
    // Spendable money grows by the savings of the completed level, which it answers. Once per completed level.
    float BankSpendableMoney();
    void AddBonus(float amount) { m_BonusTotal += amount; }
    float GetBonusTotal() const { return m_BonusTotal; }
    // The hearts of a customer who paid.
    void AddCustomerHearts(float hearts) { m_Hearts.push_back(hearts); }
    // The mean of the hearts of this level's paying customers; 0 when none paid.
    float GetAverageHearts() const;
    // Customers served out of the level's "Customers"; 0 when the level has none.
    float GetCustomersServedFraction() const;

    // The store's offers the player has seen, each once.
    bool WasUpgradeShown(int32_t upgrade) const;
    void MarkUpgradeShown(int32_t upgrade);

    // Purchases.
    bool HasPurchase(int32_t upgrade, uint32_t instance) const;
    // The index of the first record of the upgrade and instance in the purchase list; -1 when none.
    int32_t FindPurchaseRecord(int32_t upgrade, uint32_t instance) const;
    // Deletes the record at the index of the purchase list, installing nothing in its place: for records that a
    // file holds and the store never makes.
    void DeletePurchaseRecord(int32_t index);
    // Records the purchase unless the upgrade and instance have one already, and installs the upgrade there.
    void AddPurchase(int32_t upgrade, uint32_t instance, uint32_t assistantInstance);
    // Deletes the first record of the upgrade and instance and installs the latest other purchase for that place;
    // answers the upgrade installed there now.
    int32_t RemovePurchase(int32_t upgrade, uint32_t instance);
    // The upgrade of the last record for that slot and instance; 0 when none.
    int32_t FindLatestPurchaseForSlot(int32_t slot, uint32_t instance) const;
    // Installs every record in order, so the later record of a place wins.
    void ReapplyPurchases();
    // 0 beyond the slot state's list.
    int32_t GetSlotUpgrade(int32_t slot, uint32_t instance) const;
    bool IsSlotEmpty(int32_t slot) const;
    bool IsSlotUsed(int32_t slot) const { return !IsSlotEmpty(slot); }
    // Whether the slot named "Laundry Assistant" holds anything.
    bool HasLaundryAssistant();
    // The upgrade the store offers at the place: the first from index 1 in the slot that is not installed or bought
    // there, costs more than 0 there unless free ones are allowed, and has its requirements met; 0 when none.
    int32_t FindNextPurchasableUpgrade(int32_t slot, uint32_t instance, bool allowFree) const;
    // The gifts of a level start and of the store: upgrades whose first cost is 0, and upgrades whose "Free On
    // Level" the current level number has reached.
    void GrantFreeUpgrades();

    // Assistants, by assistant instance.
    bool HasAssistant(uint32_t assistantInstance) const;
    int32_t GetAssistantUpgrade(uint32_t assistantInstance) const;
    // The upgrade's "Name" when it is an assistant's upgrade; empty otherwise.
    CJString GetAssistantName(uint32_t assistantInstance) const;
    // Whether some record has a higher assistant instance than the last record of the upgrade.
    bool HasNewerAssistantThan(int32_t upgrade) const;
    void RetrainAssistant(int32_t newUpgrade, uint32_t assistantInstance);

    // Spendable money and what every purchase cost, assistants at the tier of their assistant instance.
    float GetNetWorth() const;

    // Every saved property of the state and of the current level as "%s[name]", then the HUD's figures and whether
    // the current player must meet the day's goal (not in Kids mode).
    void AddHudSubstitutions(CTextSubstitutionList& list) const;
    // The record of the level just ended or left, under plain keys: build, player, times, level, revenue against
    // the goals, rewards, money, hearts, customers, items, and what each logged slot holds at each instance.
    void AddEndOfLevelSubstitutions(CTextSubstitutionList& list) const;

    // The slot state of the slot (grown to the slot library's size when a stored state is older than the library);
    // null for a slot index outside the library.
    CSlotState* GetSlotState(int32_t slot);
    const CSlotState* GetSlotState(int32_t slot) const;

    CPropertyArray<int32_t> m_UpgradesShownBefore;
    // Owned; entries may be null in a damaged file.
    CPropertyArray<CPurchasedUpgradeInfo*> m_UpgradesPurchased;
    // Dollars.
    float m_Revenue = 0.0f;
    float m_SpendableMoney = 0.0f;
    // Owned, one per upgrade slot.
    CPropertyArray<CSlotState*> m_SlotState;

private:
    // The slot of the upgrade, or -1 for an index outside the upgrade library.
    static int32_t GetSlotOfUpgrade(int32_t upgrade);
    void InstallUpgrade(int32_t upgrade, uint32_t instance, int32_t installed);

    // The early move-in bonus earned this level.
    float m_BonusTotal = 0.0f;
    std::vector<float> m_Hearts;
    // -2 until looked up; -1 when the library has no such slot.
    int32_t m_LaundrySlot = -2;
};

template <>
struct CObjectFileTraits<CGameState> {
    static constexpr CObjectFileKind kKind{"GameState.txt"};
};

// "Game State": every "GameState.txt" file under "Resources", listed on first use; "Initial" is a level's fallback
// start state.
CObjectArrayTemplate<CGameState>* GetGameStateArray();
