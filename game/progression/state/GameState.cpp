/*
 * Keeps what a player has bought, been shown and earned, and turns it into figures for the
 * screens. The purchase records, in order of buying, are the source; the slot states say which
 * upgrade stands at each station instance and follow from them. AddPurchase and RemovePurchase
 * therefore change both, and the resets replay the records so that the latest purchase in a slot
 * wins. Revenue, hearts and bonus belong to one level and are cleared by the resets, while
 * spendable money carries over. A copy of the state can be handed to the current profile as its
 * level start, and ResetFrom takes a stored state back.
 */
#include "game/progression/state/GameState.h"

#include "core/files/PathRoutines.h"
#include "core/math/MathTables.h"
#include "core/strings/JString.h"
#include "core/system/SystemServices.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "text/overlays/TextSubstitutionList.h"
#include "game/shop/level/LevelFigures.h"
#include "game/progression/profiles/PlayerFigures.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/rules/Rules.h"
#include "game/progression/state/PurchasedUpgradeInfo.h"
#include "game/progression/state/SlotState.h"
#include "game/progression/upgrades/Upgrade.h"
#include "game/progression/upgrades/UpgradeSlot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace {

// These three are set while the class is registered and are needed afterwards to resize the
// arrays, which happens through the property with the owning state as argument.
const CPropertyArrayProperty* g_ShownProperty = nullptr;
const CPropertyArrayProperty* g_PurchasesProperty = nullptr;
const CPropertyArrayProperty* g_SlotStatesProperty = nullptr;

void RegisterGameState(CClassInfo* classInfo)
{
    auto* const shown = new CListProperty("Upgrades/Upgrade Shown", 0, static_cast<int32_t>(sizeof(int32_t)),
                                          GetUpgradeArray(), kPropertyHidden, nullptr, nullptr);
    // Upgrade 0 stands for no upgrade throughout this code: an empty slot and a search without
    // result both give 0.
    shown->SetZeroMeansNone(true);
    g_ShownProperty = new CPropertyArrayProperty("Upgrades/Upgrades Shown List",
                                                 TATTERLY_MEMBER(CGameState, m_UpgradesShownBefore),
                                                 "m_UpgradesShownBefore", true, shown, kPropertyHidden);
    // The pointer is const for its later users but AddProperty takes a mutable one. The cast is
    // valid because the object itself was not created const.
    classInfo->AddProperty(const_cast<CPropertyArrayProperty*>(g_ShownProperty));
    // Describes one element of the array, so its offset is 0. Naming the record class a second
    // time gives the default object for new elements, which AddPurchase then fills.
    auto* const purchase =
        new CPObjectProperty("Upgrades/Upgrades Purchased", 0, static_cast<int32_t>(sizeof(CPurchasedUpgradeInfo*)),
                             CPurchasedUpgradeInfo::SGetClassInfo(), kPropertyListed,
                             CPurchasedUpgradeInfo::SGetClassInfo(), nullptr);
    purchase->SetExpanded(true);
    auto* const purchases = new CPropertyArrayProperty("Upgrades/Upgrades Purchased List",
                                                       TATTERLY_MEMBER(CGameState, m_UpgradesPurchased),
                                                       "m_UpgradesPurchased", true, purchase, kPropertyListed);
    g_PurchasesProperty = purchases;
    classInfo->AddProperty(purchases);
    // Read-only, since revenue and spendable money are results of play and not values to be tuned.
    classInfo->AddProperty(new CFloatProperty("Set By Engine/Revenue", "$", TATTERLY_MEMBER(CGameState, m_Revenue),
                                              kPropertyReadOnly, 0.0f, nullptr, 0.0f, 0.0f, 1.0f));
    classInfo->AddProperty(new CFloatProperty("Set By Engine/Spendable Money", "$",
                                              TATTERLY_MEMBER(CGameState, m_SpendableMoney), kPropertyReadOnly, 0.0f,
                                              nullptr, 0.0f, 0.0f, 1.0f));
    auto* const slotState = new CPObjectProperty("Debug/Slot State", 0, static_cast<int32_t>(sizeof(CSlotState*)),
                                                 CSlotState::SGetClassInfo(), kPropertyReadOnly,
                                                 CSlotState::SGetClassInfo(), nullptr);
    // One element per upgrade slot, labelled and written with the slot's name.
    auto* const slotStates =
        new CPropertyArrayProperty("Debug/Slot State List", TATTERLY_MEMBER(CGameState, m_SlotState), "m_SlotState",
                                   true, slotState, kPropertyReadOnly, GetUpgradeSlotArray());
    g_SlotStatesProperty = slotStates;
    classInfo->AddProperty(slotStates);
}

// The nearest whole number, halves to even; beyond the 32-bit range clamped, NaN 0.
int32_t Nearest(float x)
{
    if (std::isnan(x))
        return 0;
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const float rounded = std::nearbyint(x);
    // 2147483648 is 2 to the power 31, which a float holds exactly; INT32_MAX itself has no float
    // of its own. Comparing with >= catches the first value that the cast could not hold.
    if (rounded >= 2147483648.0f)
        return INT32_MAX;
    if (rounded <= -2147483648.0f)
        return INT32_MIN;
    return static_cast<int32_t>(rounded);
}

// How far `part` has come through `whole`, between 0 and 1. A goal of nothing is reached as soon as nothing is
// owed, so content with equal goals gives a full bar rather than no number at all.
float Progress(float part, float whole)
{
    // With a required and an expert goal of 500 each, a revenue of 500 gives part 0 of whole 0 and
    // a full bar, while 480 gives part -20 and an empty one.
    if (whole == 0.0f)
        return part >= 0.0f ? 1.0f : 0.0f;
    return std::clamp(part / whole, 0.0f, 1.0f);
}

// part / whole for a percentage; a whole of nothing counts as reached once nothing is owed.
float Ratio(float part, float whole)
{
    // Unlike Progress the result is not clamped: 750 of a goal of 500 gives 1.5, so the percentage
    // can go past 100.
    if (whole == 0.0f)
        return part >= 0.0f ? 1.0f : 0.0f;
    return part / whole;
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CGameState, CObject, 1.0f, &RegisterGameState)

CGameState::CGameState()
{
    // Comes first, since the reset works on members that must already be set up.
    ConstructMembers();
    ResetToDefaults();
}

CGameState::~CGameState()
{
    DestroyMembers();
}

CGameState& CGameState::Instance()
{
    // Built on the first call and not at program start, so its constructor, which depends on the
    // registered properties, does not run by chance of static initialisation order. Every caller
    // gets the same object.
    static CGameState live;
    return live;
}

// Leaves the spendable money, purchases and shown upgrades alone, because those last from level to
// level.
void CGameState::ClearLevelValues()
{
    m_BonusTotal = 0.0f;
    m_Revenue = 0.0f;
    m_Hearts.clear();
}

// The copy has to come first, as the other steps work on what it brought in. Clearing afterwards
// also removes a revenue that was stored along with the state.
void CGameState::ResetFrom(const CGameState& stored)
{
    CopyFrom(stored);
    ReapplyPurchases();
    ClearLevelValues();
}

// The same as ResetFrom without the copy, so money and purchases stay as they are. Replaying
// writes only to places that have a purchase; other places keep their contents.
void CGameState::ResetForLevel()
{
    ReapplyPurchases();
    ClearLevelValues();
}

void CGameState::StoreAsLevelStartState() const
{
    // Holds the clone until it is handed over, so it is never owned twice or lost. The downcast is
    // valid because the clone of a CGameState is a CGameState. If cloning gives nothing, the
    // profile keeps the start state it had.
    std::unique_ptr<CObject> clone(Clone());
    if (clone)
        CStats::Get().StoreLevelStartState(std::unique_ptr<CGameState>(static_cast<CGameState*>(clone.release())));
}

// Meant for a completed level only, as it pays for at least the required revenue. At a share of
// 0.1 and a goal of 500, a revenue of 430 still gives 50, and 656 gives 65.6, rounded to 66.
float CGameState::GetSavingsOfCompletedLevel() const
{
    // Whole dollars, rounded as the screens round money, so that the savings the player is told add up to the money
    // she has, day after day.
    return std::round(GetRules().m_SpendableProfit * std::max(m_Revenue, GetCurrentLevelFigures().m_RequiredRevenue));
}

// Adds on every call, so it must run once per completed level. The amount returned is exactly what
// was added, for showing to the player.
float CGameState::BankSpendableMoney()
{
    const float savings = GetSavingsOfCompletedLevel();
    m_SpendableMoney += savings;
    return savings;
}

float CGameState::GetAverageHearts() const
{
    if (m_Hearts.empty())
        return 0.0f;
    float sum = 0.0f;
    for (const float hearts : m_Hearts)
        sum += hearts;
    return sum / static_cast<float>(m_Hearts.size());
}

// Served customers are those finished with, minus those lost: 18 finished, 3 of them lost, out of
// 20 gives 15 / 20 = 0.75. A level without customers gives 0 instead of a division by zero.
float CGameState::GetCustomersServedFraction() const
{
    const CLevelFigures figures = GetCurrentLevelFigures();
    if (figures.m_Customers == 0)
        return 0.0f;
    return static_cast<float>(figures.m_CustomersServedOrLost - figures.m_CustomersLost) /
           static_cast<float>(figures.m_Customers);
}

// Gives -1 for an upgrade outside the library. GetSlotState answers that with null, so installing
// an unknown upgrade does nothing.
int32_t CGameState::GetSlotOfUpgrade(int32_t upgrade)
{
    CObjectArrayTemplate<CUpgrade>& upgrades = *GetUpgradeArray();
    if (upgrade < 0 || static_cast<uint32_t>(upgrade) >= upgrades.GetCount())
        return -1;
    return upgrades.GetAt(upgrade)->m_UpgradeSlot;
}

// Creates what is missing, so a null result means only that the slot number is out of range.
CSlotState* CGameState::GetSlotState(int32_t slot)
{
    const auto slots = static_cast<int32_t>(GetUpgradeSlotArray()->GetCount());
    if (slot < 0 || slot >= slots)
        return nullptr;
    // Grows to one element per slot in a single step instead of just up to this slot, since the
    // list mirrors the slot library.
    if (m_SlotState.GetCount() <= slot)
        g_SlotStatesProperty->SetCount(this, slots);
    // A reference to the array's element, so that a newly created state is stored in the array and
    // not just in a local pointer.
    CSlotState*& state = m_SlotState[slot];
    if (!state)
        state = new CSlotState;
    return state;
}

// Never creates anything: null can also mean a slot nothing was ever put in, and the const readers
// treat that as empty.
const CSlotState* CGameState::GetSlotState(int32_t slot) const
{
    return slot >= 0 && slot < m_SlotState.GetCount() ? m_SlotState[slot] : nullptr;
}

// The first upgrade only selects the slot; `installed` is what goes into the place, and 0 clears
// it.
void CGameState::InstallUpgrade(int32_t upgrade, uint32_t instance, int32_t installed)
{
    if (CSlotState* const state = GetSlotState(GetSlotOfUpgrade(upgrade)))
        state->SetUpgradeAt(instance, installed);
}

bool CGameState::WasUpgradeShown(int32_t upgrade) const
{
    for (int32_t i = 0; i < m_UpgradesShownBefore.GetCount(); ++i)
        if (m_UpgradesShownBefore[i] == upgrade)
            return true;
    return false;
}

void CGameState::MarkUpgradeShown(int32_t upgrade)
{
    if (WasUpgradeShown(upgrade))
        return;
    // The old count is the new element's index, so it has to be read before the array grows.
    const int32_t index = m_UpgradesShownBefore.GetCount();
    g_ShownProperty->SetCount(this, index + 1);
    m_UpgradesShownBefore[index] = upgrade;
}

bool CGameState::HasPurchase(int32_t upgrade, uint32_t instance) const
{
    return FindPurchaseRecord(upgrade, instance) >= 0;
}

// Upgrade and station instance together identify a purchase, so the same upgrade bought for two
// stations has two records. Elements may be null and are passed over.
int32_t CGameState::FindPurchaseRecord(int32_t upgrade, uint32_t instance) const
{
    for (int32_t i = 0; i < m_UpgradesPurchased.GetCount(); ++i) {
        const CPurchasedUpgradeInfo* const record = m_UpgradesPurchased[i];
        if (record && record->m_Upgrade == upgrade && record->m_StationInstance == instance)
            return i;
    }
    return -1;
}

// An index of -1 is ignored, which lets RemovePurchase pass on a failed search unchecked. The last
// argument picks the element to take out; the order of the others matters to
// FindLatestPurchaseForSlot.
void CGameState::DeletePurchaseRecord(int32_t index)
{
    if (index >= 0 && index < m_UpgradesPurchased.GetCount())
        g_PurchasesProperty->SetCount(this, m_UpgradesPurchased.GetCount() - 1, index);
}

// For an upgrade already bought at that instance no second record is made and the recorded
// assistant stays as it was.
void CGameState::AddPurchase(int32_t upgrade, uint32_t instance, uint32_t assistantInstance)
{
    if (!HasPurchase(upgrade, instance)) {
        // The new element is a record reset to its defaults.
        const int32_t index = m_UpgradesPurchased.GetCount();
        g_PurchasesProperty->SetCount(this, index + 1);
        CPurchasedUpgradeInfo*& record = m_UpgradesPurchased[index];
        if (!record)
            record = new CPurchasedUpgradeInfo;
        record->m_Upgrade = upgrade;
        record->m_StationInstance = instance;
        record->m_AssistantInstance = assistantInstance;
    }
    // Stands outside the condition on purpose: ReapplyPurchases relies on known purchases being
    // installed again.
    InstallUpgrade(upgrade, instance, upgrade);
}

// Puts the previous purchase back in place and returns it. With upgrades 4, 7 and 9 bought in that
// order for one place, removing 9 installs 7; removing 7 instead leaves 9, and removing the only
// one gives 0 and empties the place.
int32_t CGameState::RemovePurchase(int32_t upgrade, uint32_t instance)
{
    // The record must go before the search below, which would otherwise find the very purchase
    // being removed.
    DeletePurchaseRecord(FindPurchaseRecord(upgrade, instance));
    const int32_t slot = GetSlotOfUpgrade(upgrade);
    const int32_t installed = FindLatestPurchaseForSlot(slot, instance);
    InstallUpgrade(upgrade, instance, installed);
    return installed;
}

// Runs backwards because purchases are appended, so the first match is the newest.
int32_t CGameState::FindLatestPurchaseForSlot(int32_t slot, uint32_t instance) const
{
    for (int32_t i = m_UpgradesPurchased.GetCount() - 1; i >= 0; --i) {
        const CPurchasedUpgradeInfo* const record = m_UpgradesPurchased[i];
        if (record && record->m_StationInstance == instance && GetSlotOfUpgrade(record->m_Upgrade) == slot)
            return record->m_Upgrade;
    }
    return 0;
}

// Goes from oldest to newest, so that where several upgrades share a place the last one bought
// ends up installed. The list does not grow during the loop, and the kNoAssistant passed along
// does not overwrite a recorded assistant.
void CGameState::ReapplyPurchases()
{
    // AddPurchase finds each record already there, so it only installs.
    for (int32_t i = 0; i < m_UpgradesPurchased.GetCount(); ++i)
        if (const CPurchasedUpgradeInfo* const record = m_UpgradesPurchased[i])
            AddPurchase(record->m_Upgrade, record->m_StationInstance, kNoAssistant);
}

int32_t CGameState::GetSlotUpgrade(int32_t slot, uint32_t instance) const
{
    const CSlotState* const state = GetSlotState(slot);
    return state ? state->GetUpgradeAt(instance) : 0;
}

bool CGameState::IsSlotEmpty(int32_t slot) const
{
    const CSlotState* const state = GetSlotState(slot);
    return !state || state->IsEmpty();
}

bool CGameState::HasLaundryAssistant()
{
    // -2 means the slot was not looked up yet and -1 that there is none, so a missing slot is
    // searched for only once.
    if (m_LaundrySlot == -2)
        m_LaundrySlot = GetUpgradeSlotArray()->Find("Laundry Assistant", -1);
    return m_LaundrySlot >= 0 && IsSlotUsed(m_LaundrySlot);
}

// Gives the first match in library order, which makes that order the order of offers. The cost is
// asked for this instance, as it can differ from one to the next.
int32_t CGameState::FindNextPurchasableUpgrade(int32_t slot, uint32_t instance, bool allowFree) const
{
    CObjectArrayTemplate<CUpgrade>& upgrades = *GetUpgradeArray();
    const int32_t installed = GetSlotUpgrade(slot, instance);
    for (int32_t i = 1; static_cast<uint32_t>(i) < upgrades.GetCount(); ++i) {
        const CUpgrade& upgrade = *upgrades.GetAt(i);
        if (upgrade.m_UpgradeSlot != slot || i == installed || HasPurchase(i, instance))
            continue;
        // Free upgrades are passed over unless the caller allows them, since GrantFreeUpgrades
        // hands those out.
        if (!(upgrade.GetCost(static_cast<int32_t>(instance)) > 0.0f || allowFree))
            continue;
        if (upgrade.AreRequirementsMet())
            return i;
    }
    return 0;
}

void CGameState::GrantFreeUpgrades()
{
    CObjectArrayTemplate<CUpgrade>& upgrades = *GetUpgradeArray();
    // Compared unsigned, so "Never" (all bits set) is never reached.
    const auto levelNumber = static_cast<uint32_t>(GetCurrentLevelFigures().m_LevelIndex + 1);
    // One pass in library order: an earlier entry is not looked at again after a later one is
    // granted.
    for (int32_t i = 0; static_cast<uint32_t>(i) < upgrades.GetCount(); ++i) {
        const CUpgrade& upgrade = *upgrades.GetAt(i);
        // An upgrade that costs nothing is granted at instance 0 only. Testing for the purchase
        // first keeps a repeated call from installing it over something bought later.
        if (upgrade.GetCost(0) == 0.0f && !HasPurchase(i, 0) && upgrade.AreRequirementsMet())
            AddPurchase(i, 0, kNoAssistant);
        // A separate test and not an alternative, because the free instance may differ from 0.
        // With >= an upgrade free on level 5 is still granted to a player who is already on level
        // 7.
        if (levelNumber >= upgrade.m_FreeOnLevel && !HasPurchase(i, upgrade.m_FreeForInstance) &&
            upgrade.AreRequirementsMet())
            AddPurchase(i, upgrade.m_FreeForInstance, kNoAssistant);
    }
}

// Call it with a real assistant's number: kNoAssistant would match any purchase made without one.
bool CGameState::HasAssistant(uint32_t assistantInstance) const
{
    for (int32_t i = 0; i < m_UpgradesPurchased.GetCount(); ++i) {
        const CPurchasedUpgradeInfo* const record = m_UpgradesPurchased[i];
        if (record && record->m_AssistantInstance == assistantInstance)
            return true;
    }
    return false;
}

int32_t CGameState::GetAssistantUpgrade(uint32_t assistantInstance) const
{
    for (int32_t i = 0; i < m_UpgradesPurchased.GetCount(); ++i) {
        const CPurchasedUpgradeInfo* const record = m_UpgradesPurchased[i];
        if (record && record->m_AssistantInstance == assistantInstance)
            return record->m_Upgrade;
    }
    return 0;
}

// An assistant who was not found gives upgrade 0, which passes the range test, so it is
// IsAssistant that decides whether there is a name.
CJString CGameState::GetAssistantName(uint32_t assistantInstance) const
{
    CObjectArrayTemplate<CUpgrade>& upgrades = *GetUpgradeArray();
    const int32_t upgrade = GetAssistantUpgrade(assistantInstance);
    if (upgrade < 0 || static_cast<uint32_t>(upgrade) >= upgrades.GetCount())
        return CJString();
    const CUpgrade& found = *upgrades.GetAt(upgrade);
    if (!found.IsAssistant())
        return CJString();
    return found.m_Name.GetTranslated();
}

// Assistants are compared by number. With assistants 0, 1 and 2 hired, the upgrade of number 1
// gives true and that of number 2 false. An upgrade not bought counts as -1, so any assistant is
// newer than it.
bool CGameState::HasNewerAssistantThan(int32_t upgrade) const
{
    int32_t last = -1;
    int32_t highest = -1;
    for (int32_t i = 0; i < m_UpgradesPurchased.GetCount(); ++i) {
        const CPurchasedUpgradeInfo* const record = m_UpgradesPurchased[i];
        if (!record)
            continue;
        // Signed: all bits set is -1, no assistant.
        const auto assistant = static_cast<int32_t>(record->m_AssistantInstance);
        if (record->m_Upgrade == upgrade)
            last = assistant;
        if (assistant != -1)
            highest = std::max(highest, assistant);
    }
    return highest > last;
}

void CGameState::RetrainAssistant(int32_t newUpgrade, uint32_t assistantInstance)
{
    for (int32_t i = 0; i < m_UpgradesPurchased.GetCount(); ++i) {
        CPurchasedUpgradeInfo* const record = m_UpgradesPurchased[i];
        if (!record || record->m_AssistantInstance != assistantInstance)
            continue;
        // The old place has to be cleared before the new upgrade is installed: when both share a
        // slot, the reverse order would wipe out the new one. The record is changed in place, so
        // its position in the purchase order stays.
        InstallUpgrade(record->m_Upgrade, 0, 0);
        record->m_Upgrade = newUpgrade;
        InstallUpgrade(newUpgrade, 0, newUpgrade);
    }
}

// Purchases count at what the library asks for them now, not at a price recorded when they were
// bought. Records naming an upgrade outside the library add nothing.
float CGameState::GetNetWorth() const
{
    CObjectArrayTemplate<CUpgrade>& upgrades = *GetUpgradeArray();
    float worth = m_SpendableMoney;
    for (int32_t i = 0; i < m_UpgradesPurchased.GetCount(); ++i) {
        const CPurchasedUpgradeInfo* const record = m_UpgradesPurchased[i];
        if (!record || record->m_Upgrade < 0 || static_cast<uint32_t>(record->m_Upgrade) >= upgrades.GetCount())
            continue;
        // The price depends on which one it was: for an assistant that is the assistant's number,
        // for anything else the station instance.
        const uint32_t tier =
            record->m_AssistantInstance != kNoAssistant ? record->m_AssistantInstance : record->m_StationInstance;
        worth += upgrades.GetAt(record->m_Upgrade)->GetCost(static_cast<int32_t>(tier));
    }
    return worth;
}

void CGameState::AddHudSubstitutions(CTextSubstitutionList& list) const
{
    const CLevelFigures level = GetCurrentLevelFigures();
    list.AddFromObject(*this, "%s[", "]");
    if (level.m_LevelOptions)
        list.AddFromObject(*level.m_LevelOptions, "%s[", "]");
    // What the counter shows while money is still being counted up: a revenue of 500 with 120 left
    // to count is shown as 380. The goal tests below use it too, so a goal appears reached only
    // once the counter gets there.
    const float displayed = m_Revenue - level.m_RevenueToCountUp;
    const float required = level.m_RequiredRevenue;
    const float expert = level.m_ExpertGoal;
    const float master = level.m_MasterGoal;
    list.AddInt("%s[LevelNumber]", level.m_LevelIndex + 1);
    list.AddInt("%s[BuildNumber]", GetBuildNumber());
    list.AddInt("%s[RevenueToDisplay]", Nearest(displayed));
    list.AddBool("%s[RevenueChanging]", level.m_RevenueToCountUp > 0.0f);
    list.AddInt("%s[RequiredGoal]", Nearest(required));
    list.AddInt("%s[GoalPercent]", ToPercent(Progress(displayed, required)));
    list.AddBool("%s[ShowExpertGoal]", displayed >= required);
    list.AddInt("%s[ExpertGoal]", Nearest(expert));
    // Each bar starts where the one before ends. With goals of 500 and 800, a displayed 650 is 150
    // of 300, so 50%; below 500 the part is negative and the bar stays at 0.
    list.AddInt("%s[ExpertPercent]", ToPercent(Progress(displayed - required, expert - required)));
    list.AddBool("%s[ShowMasterGoal]", displayed >= expert);
    list.AddInt("%s[MasterGoal]", Nearest(master));
    list.AddInt("%s[MasterPercent]", ToPercent(Progress(displayed - expert, master - expert)));
    list.AddBool("%s[GotMasterGoal]", displayed >= master);
    list.AddBool("%s[LastCustomerArrived]", level.m_CustomersSpawned >= level.m_Customers);
    // Kids mode has no goal to meet, and the layout speaks of the day in other words there. Named for the goal rather
    // than the mode: a layout drawn without substitutions (in the layout editor, or for the HUD's hit test) reads the
    // token's own text as true in its conditions, and so shows the goal's lines.
    const CPlayerStats* const player = CStats::Get().GetCurrentPlayer();
    list.AddBool("%s[MustMeetGoal]", !(player && player->IsKidsMode()));
}

void CGameState::AddEndOfLevelSubstitutions(CTextSubstitutionList& list) const
{
    const CLevelFigures level = GetCurrentLevelFigures();
    const CPlayerFigures player = GetCurrentPlayerFigures();
    const float profit = GetRules().m_SpendableProfit;
    // Difficulty 0 earns at least the share of the required revenue, any other only that of the
    // actual revenue.
    const float earned = player.m_Difficulty == 0 ? profit * std::max(m_Revenue, level.m_RequiredRevenue)
                                                  : profit * m_Revenue;
    int32_t returnReward = 0;
    // The second reward is tested first because it outranks the first, and both flags may be set.
    if (level.m_SecondReturnRewardAchieved)
        returnReward = 2;
    else if (level.m_FirstReturnRewardAchieved)
        returnReward = 1;

    list.AddInt("Game Build", GetBuildNumber());
    list.AddString("Player", player.m_Name, 0);
    list.AddInt("PlayerID", player.m_ID);
    // Nearest rounds halves to even, so 90 seconds give 2 minutes and so do 150.
    list.AddInt("Minutes Playing", Nearest(player.m_SecondsPlaying / 60.0f));
    list.AddInt("Minutes Running Program", Nearest(player.m_SecondsProgramRunning / 60.0f));
    list.AddInt("Level", level.m_LevelIndex + 1);
    list.AddInt("Revenue", Nearest(m_Revenue));
    list.AddInt("Revenue Pct", ToPercent(Ratio(m_Revenue, level.m_RequiredRevenue)));
    list.AddInt("Expert Pct", ToPercent(Ratio(m_Revenue, level.m_ExpertGoal)));
    list.AddInt("Master Pct", ToPercent(Ratio(m_Revenue, level.m_MasterGoal)));
    list.AddInt("Total Stars", player.m_Stars);
    list.AddInt("Return Reward", returnReward);
    list.AddInt("Total Gold", player.m_GoldRewards);
    list.AddInt("Earned Spendable", Nearest(earned));
    list.AddInt("Total Spendable", Nearest(m_SpendableMoney));
    list.AddInt("Net Worth", Nearest(player.m_NetWorth));
    list.AddInt("TotalEarlyMoveInBonus", Nearest(m_BonusTotal));
    list.AddFloat("Avg Hearts", GetAverageHearts(), 1);
    list.AddInt("Customers Served Pct", ToPercent(GetCustomersServedFraction()));
    list.AddInt("New Items", level.m_NewItems);
    list.AddInt("Total Items", player.m_DiscoveredItems);

    CObjectArrayTemplate<CUpgradeSlot>& slots = *GetUpgradeSlotArray();
    CObjectArrayTemplate<CUpgrade>& upgrades = *GetUpgradeArray();
    // Starts at 1, since entry 0 is no real slot.
    for (int32_t slot = 1; static_cast<uint32_t>(slot) < slots.GetCount(); ++slot) {
        const CUpgradeSlot& slotObject = *slots.GetAt(slot);
        if (!slotObject.m_IncludeInPlayLog)
            continue;
        // No place beyond the station instances can hold an upgrade, so a larger count in the data adds nothing.
        const uint32_t places = std::min(slotObject.m_MaxCount, CSlotState::kInstanceLimit);
        for (uint32_t instance = 0; instance < places; ++instance) {
            // The first place carries the slot's bare name and later ones a number counted from 2:
            // "Counter", "Counter 2", "Counter 3".
            CJString key(GetFileNamePart(slots.GetItemName(slot)));
            if (instance > 0)
                key.AppendFormat(" %u", instance + 1);
            const int32_t installed = GetSlotUpgrade(slot, instance);
            CJString value;
            if (installed > 0 && static_cast<uint32_t>(installed) < upgrades.GetCount())
                value = GetFileNamePart(upgrades.GetItemName(installed));
            // Added even when the value is empty, so the set of keys depends on the slots alone
            // and not on what was bought.
            list.Add(key, value, 0);
        }
    }
}

// The library is created on the first call and lives until the program ends; callers get a pointer
// they do not own.
CObjectArrayTemplate<CGameState>* GetGameStateArray()
{
    static CObjectArrayTemplate<CGameState> library("Game State", "Resources");
    return &library;
}
