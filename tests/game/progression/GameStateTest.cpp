/*
 * Tests the game state of a level: the upgrades bought and installed at each slot, the money and
 * revenue, the copies kept as level start states, and the texts it supplies to the HUD and the
 * end-of-level record. The fixture writes a small content library, holds a level and then builds a
 * state; tests change those and read the results back through the state. A purchase appears twice,
 * as a record in the purchase list and as the upgrade installed in the slot's state, and many
 * tests check that the two agree.
 */
#include "game/progression/state/GameState.h"

#include "UpgradeContent.h"

#include "game/LevelSetDouble.h"
#include "game/ProcessStatsScope.h"
#include "game/RulesInMemory.h"

#include "core/files/FileListList.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/PropertyArrayProperty.h"
#include "text/overlays/TextSubstitution.h"
#include "text/overlays/TextSubstitutionList.h"
#include "object/forms/ObjectFile.h"
#include "game/framework/script/ExpressionValue.h"
#include "game/framework/script/gamestate/HasUpgradeExpression.h"
#include "game/shop/level/CurrentLevel.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/level/LevelRun.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/PlayerStatsForLevel.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/state/PurchasedUpgradeInfo.h"
#include "game/progression/state/SlotState.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Library indexes of the content below.
enum Slot : int32_t { kNoSlot, kCounter, kLaundry, kRack };
// The values run in the order in which the constructor writes the upgrades, which is also
// alphabetical with "!None" first. An upgrade added in between shifts the values after it, so the
// content and this list have to change together.
enum Upgrade : int32_t { kNone, kCounterDeluxe, kCounterGold, kFreeMat, kHelper, kRackBasic, kRackGift, kRackGold };
constexpr uint32_t kNoAssistant = CGameState::kNoAssistant;

// Four slots and eight upgrades: two for the counter (the second with costs by tier), a free mat, a basic rack and
// two racks whose requirement never holds (a free one and a bought one) for the rack, and a laundry helper given
// free at instance 1 from the third level on. What the game state reads of the game is the test's too: the level
// being played (with goals and customers of 0 until a test sets them, and the rewards of its returns station kept in
// its run) at the level set's index 0, the rules (no spendable profit until a test sets one) and the process's
// current player.
class GameStateTest : public UpgradeContentTest {
protected:
    // The order matters: the libraries are listed after their files are written, and the state is
    // made last because it gives one slot state to every slot in the library.
    GameStateTest()
    {
        WriteSlot("!None");
        // Two counters are what make the end-of-level record list both "Counter" and "Counter 2".
        WriteSlot("Counter", "Max Count=2\r\n");
        WriteSlot("Laundry Assistant");
        // Keeps the rack out of the end-of-level record, where the test buys Rack Basic and
        // expects no entry for it.
        WriteSlot("Rack", "Include In Play Log=0\r\n");
        WriteUpgrade("!None");
        WriteUpgrade("Counter Deluxe", "Upgrade Slot=Counter\r\nFirst Instance Cost=100\r\n");
        WriteUpgrade("Counter Gold", "Upgrade Slot=Counter\r\nFirst Instance Cost=200\r\n"
                                     "Second Instance Cost=300\r\nThird Instance Cost=400\r\n");
        WriteUpgrade("Free Mat", "Upgrade Slot=Rack\r\nFirst Instance Cost=0\r\n");
        // The two free settings count differently: level 3 is a level number, so level index 2,
        // while instance 1 is counted from 0 and means the second assistant.
        WriteUpgrade("Helper", "Upgrade Slot=Laundry Assistant\r\nFirst Instance Cost=200\r\n"
                               "Second Instance Cost=400\r\nFree On Level=3\r\nFree For Instance=1\r\n");
        WriteUpgrade("Rack Basic", "Upgrade Slot=Rack\r\nFirst Instance Cost=50\r\n");
        const std::string never = "Requirements List=Array\r\n{\r\nRequirement=0\r\n}\r\n";
        // With a cost of 0 and free from level 1, only the unmet requirement can keep this one
        // from being granted or offered.
        WriteUpgrade("Rack Gift", "Upgrade Slot=Rack\r\nFirst Instance Cost=0\r\nFree On Level=1\r\n" + never);
        WriteUpgrade("Rack Gold", "Upgrade Slot=Rack\r\nFirst Instance Cost=70\r\n" + never);
        ListLibraries();
        m_Rules.Get().m_SpendableProfit = 0.0f;
        auto* const level = new CLevelOptions;
        level->m_Customers = 0;
        level->m_RequiredRevenue = 0.0f;
        level->m_ExpertGoal = 0.0f;
        level->m_MasterGoal = 0.0f;
        GetCurrentLevelHolder().Hold(level);
        m_State = std::make_unique<CGameState>();
    }
    ~GameStateTest() override
    {
        // The state goes while the level is still held. Clearing the holder afterwards leaves no
        // level of this test for the next one.
        m_State.reset();
        GetCurrentLevelHolder().Hold(nullptr);
    }

    // Dereferences without a check, so it may be used only while the fixture's level is held.
    static CLevelOptions& Level() { return *GetCurrentLevelHolder().GetLevel(); }
    static CPlayerStats& Player() { return *CStats::Get().GetCurrentPlayer(); }
    // Sizes a list through its property, found by name, for tests where only the number of entries
    // counts. A failed ASSERT leaves just this helper: the calling test goes on with the list
    // unchanged, though it is marked as failed.
    static void SetListCount(CObject& object, const char* list, int32_t count)
    {
        const auto* const property =
            static_cast<const CPropertyArrayProperty*>(object.GetClassInfo()->FindProperty(list));
        ASSERT_NE(property, nullptr) << list;
        property->SetCount(&object, count);
    }
    // Adds the difference to what is still counting up, so the amount ends at the given revenue
    // whatever an earlier row left: going from 100 to 0 adds -100.
    static void SetRevenueCountingUp(float revenue)
    {
        Level().AddToRevenueCountUp(revenue - Level().GetRevenueToCountUp());
    }

    // Counts records that match both the upgrade and the instance, each match adding 1, so a
    // duplicate purchase shows as 2.
    int32_t CountRecords(int32_t upgrade, uint32_t instance) const
    {
        int32_t count = 0;
        for (int32_t i = 0; i < m_State->m_UpgradesPurchased.GetCount(); ++i) {
            const CPurchasedUpgradeInfo* const record = m_State->m_UpgradesPurchased[i];
            count += record->m_Upgrade == upgrade && record->m_StationInstance == instance;
        }
        return count;
    }

    // Fills a new list on every call, so the text reflects the state and level as they are now.
    // The argument may hold several tokens with plain text between them.
    std::string Hud(const char* token) const
    {
        CTextSubstitutionList list;
        m_State->AddHudSubstitutions(list);
        return list.Apply(CJString(token)).GetText();
    }

    // The folder is inherited, so it is constructed before this member and destroyed after it.
    ProcessStatsScope m_Stats{m_Folder.Path()};
    RulesInMemory m_Rules;
    CLevelSetDouble m_LevelSet;
    std::unique_ptr<CGameState> m_State;
};

using GameStateDeathTest = GameStateTest;

} // namespace

TEST_F(GameStateDeathTest, LibraryListsItsKindOnFirstUseAndRefusesOtherClasses)
{
    // Gives the object a recognisable amount, which the child process checks to prove that the
    // file itself was loaded.
    WriteObject("Initial.GameState.txt", "CGameState", "Spendable Money=250\r\n");
    // A file with the right name ending but another class. Its name is still listed; the class is
    // refused only when the entry is loaded.
    WriteObject("Stray.GameState.txt", "CUpgrade", "");
    // A fresh process, so the getter builds its library here.
    EXPECT_EXIT(
        {
            CObjectArrayTemplate<CGameState>& states = *GetGameStateArray();
            const int32_t registered = GetFileListList().IndexOfObject(&states);
            const bool listed = registered >= 0 && !states.IsEnumerated() &&
                                GetFileListList().GetItem(registered).m_Name.Compare("Game State") == 0 &&
                                ListNames(states) == "Initial,Stray";
            std::exit(listed && states.GetAt(0)->m_SpendableMoney == 250.0f ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    // The library used above was built in the child process, so this process has to open its own
    // before asking for the stray entry.
    GetGameStateArray()->Open("Game State", "Resources", 0);
    EXPECT_EXIT(GetGameStateArray()->GetAt(1), testing::ExitedWithCode(255),
                "File contains invalid class type of CUpgrade");
}

TEST_F(GameStateTest, ResetGivesEverySlotItsSlotState)
{
    ASSERT_EQ(m_State->m_SlotState.GetCount(), 4);
    for (int32_t slot = 0; slot < 4; ++slot) {
        ASSERT_NE(m_State->m_SlotState[slot], nullptr) << slot;
        EXPECT_TRUE(m_State->IsSlotEmpty(slot)) << slot;
    }
    // One past the last slot and one before the first both give null, not a neighbouring slot's
    // state.
    EXPECT_EQ(m_State->GetSlotState(4), nullptr);
    EXPECT_EQ(m_State->GetSlotState(-1), nullptr);
}

TEST_F(GameStateTest, PurchasesAreUniquePerPlaceAndTheLatestIsInstalled)
{
    m_State->AddPurchase(kCounterDeluxe, 0, kNoAssistant);
    // Empties the place by hand while the purchase record stays, so the second purchase shows its
    // two effects apart: no new record, but the upgrade is installed again.
    m_State->GetSlotState(kCounter)->SetUpgradeAt(0, 0);
    m_State->AddPurchase(kCounterDeluxe, 0, kNoAssistant);
    EXPECT_EQ(CountRecords(kCounterDeluxe, 0), 1) << "bought again adds no record";
    EXPECT_EQ(m_State->GetSlotUpgrade(kCounter, 0), kCounterDeluxe) << "but installs it again";

    m_State->AddPurchase(kCounterGold, 0, kNoAssistant);
    m_State->AddPurchase(kCounterGold, 1, kNoAssistant);
    EXPECT_EQ(m_State->GetSlotUpgrade(kCounter, 0), kCounterGold);
    EXPECT_EQ(m_State->GetSlotUpgrade(kCounter, 1), kCounterGold);
    EXPECT_EQ(m_State->GetSlotUpgrade(kCounter, 2), 0) << "beyond the list";
    EXPECT_TRUE(m_State->HasPurchase(kCounterGold, 1));
    EXPECT_FALSE(m_State->HasPurchase(kCounterGold, 2));

    // Each row sells from what the rows before left. Selling Gold at 0 brings back Deluxe, whose
    // record is still there; selling Deluxe leaves 0; selling it once more finds nothing and still
    // gives 0; Gold at 1 had nothing under it.
    struct Sale {
        int32_t upgrade;
        uint32_t instance;
        int32_t nowInstalled;
    } const sales[] = {
        {kCounterGold, 0, kCounterDeluxe},
        {kCounterDeluxe, 0, 0},
        {kCounterDeluxe, 0, 0},
        {kCounterGold, 1, 0},
    };
    for (const Sale& sale : sales) {
        EXPECT_EQ(m_State->RemovePurchase(sale.upgrade, sale.instance), sale.nowInstalled)
            << "sold " << sale.upgrade << " at " << sale.instance;
        EXPECT_EQ(m_State->GetSlotUpgrade(kCounter, sale.instance), sale.nowInstalled);
    }
    // Checks both sides of a purchase: no record is left, and the slot counts as empty although
    // its list of places was made.
    EXPECT_EQ(m_State->m_UpgradesPurchased.GetCount(), 0);
    EXPECT_TRUE(m_State->IsSlotEmpty(kCounter));
}

TEST_F(GameStateTest, PlacesBeyondTheStationInstancesAreNeverMade)
{
    // Instance 3 is the fourth place and grows the list to 4. The largest unsigned value, which
    // would wrap to 0 if 1 were added to it, must leave the list at that length.
    m_State->AddPurchase(kRackBasic, 3, kNoAssistant);
    m_State->AddPurchase(kRackBasic, 0xFFFFFFFFu, kNoAssistant);
    EXPECT_EQ(m_State->GetSlotState(kRack)->m_Upgrades.GetCount(), 4);
    EXPECT_EQ(m_State->GetSlotUpgrade(kRack, 3), kRackBasic);
}

TEST_F(GameStateTest, ResetFromCopiesTheStoredStateAndStartsTheLevelAfresh)
{
    CGameState stored;
    stored.AddPurchase(kCounterDeluxe, 0, kNoAssistant);
    stored.AddPurchase(kCounterGold, 0, kNoAssistant);
    stored.m_SpendableMoney = 75.0f;
    // A state stored before the slot library grew, and one whose slot states say nothing.
    const auto& slotStates =
        static_cast<const CPropertyArrayProperty&>(*CGameState::SGetClassInfo()->FindProperty("Slot State List"));
    // Cuts the stored state down to slot 0, so the counter has no slot state of its own. Counter
    // Gold can then be installed after the reset only by working from the purchase records, in
    // which it follows Counter Deluxe.
    slotStates.SetCount(&stored, 1);

    // Gives the live state a value of each kind that the reset must drop, including a purchase the
    // stored state lacks.
    m_State->AddRevenue(120.0f);
    m_State->AddBonus(15.0f);
    m_State->AddCustomerHearts(3.0f);
    m_State->AddPurchase(kRackBasic, 0, kNoAssistant);
    m_State->ResetFrom(stored);
    EXPECT_EQ(m_State->m_SpendableMoney, 75.0f);
    EXPECT_EQ(m_State->m_Revenue, 0.0f);
    EXPECT_EQ(m_State->GetBonusTotal(), 0.0f);
    EXPECT_EQ(m_State->GetAverageHearts(), 0.0f);
    EXPECT_FALSE(m_State->HasPurchase(kRackBasic, 0));
    EXPECT_EQ(m_State->GetSlotUpgrade(kCounter, 0), kCounterGold) << "the later record wins";
    EXPECT_TRUE(m_State->IsSlotEmpty(kRack));
}

TEST_F(GameStateTest, TextFormKeepsPurchasesAndSlotStatesByName)
{
    // The station instance is 0 and the assistant instance 1, so the text shows which of the two
    // numbers it writes as the assistant's.
    m_State->AddPurchase(kHelper, 0, 1);
    m_State->AddPurchase(kCounterGold, 1, kNoAssistant);
    m_State->m_SpendableMoney = 42.5f;
    uint32_t size = 0;
    const std::unique_ptr<uint8_t[]> text = m_State->WriteToMemory(size);
    const std::string written(reinterpret_cast<const char*>(text.get()), size);
    // Upgrades and slots are written by name, not by library index, so the text does not depend on
    // their positions in the library.
    for (const char* line : {"Upgrade=Helper", "Assistant Instance=1", "Spendable Money=42.5", "Counter=CSlotState"})
        EXPECT_NE(written.find(line), std::string::npos) << line << " in\n" << written;
    // Reads the text back through a file, so the comparison covers writing and loading together.
    Write("Resources/Saved.GameState.txt", written);
    CGameState read;
    ASSERT_TRUE(read.LoadFromFile("Resources/Saved.GameState.txt", 0));
    EXPECT_TRUE(read.IsEqual(*m_State)) << written;
    EXPECT_EQ(read.GetSlotUpgrade(kCounter, 1), kCounterGold);
}

TEST_F(GameStateTest, OffersTheFirstUpgradeNotYetInstalledOrBoughtAtThePlace)
{
    // Offers go by library order. On the rack Free Mat comes before Rack Basic, so allowing free
    // ones changes the offer from Rack Basic to Free Mat. With both of those bought, only the two
    // racks with unmet requirements remain and the result is 0, meaning no offer.
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, uint32_t>> bought;
        int32_t slot;
        uint32_t instance;
        bool allowFree;
        int32_t offer;
    } const cases[] = {
        {"nothing bought", {}, kCounter, 0, false, kCounterDeluxe},
        {"first bought", {{kCounterDeluxe, 0}}, kCounter, 0, false, kCounterGold},
        {"both bought", {{kCounterDeluxe, 0}, {kCounterGold, 0}}, kCounter, 0, false, 0},
        {"bought at another instance", {{kCounterDeluxe, 1}}, kCounter, 0, false, kCounterDeluxe},
        {"free ones skipped", {}, kRack, 0, false, kRackBasic},
        {"free ones allowed", {}, kRack, 0, true, kFreeMat},
        {"entry 0 never offered", {}, kNoSlot, 0, true, 0},
        {"requirements unmet", {{kRackBasic, 0}, {kFreeMat, 0}}, kRack, 0, true, 0},
    };
    for (const Case& c : cases) {
        // A new state for every row, so purchases of one row do not hide offers in the next.
        CGameState state;
        for (const auto& [upgrade, instance] : c.bought)
            state.AddPurchase(upgrade, instance, kNoAssistant);
        EXPECT_EQ(state.FindNextPurchasableUpgrade(c.slot, c.instance, c.allowFree), c.offer) << c.name;
    }
}

TEST_F(GameStateTest, GrantsFreeUpgradesFromTheirLevelAtTheirInstance)
{
    // Free On Level=3 is first reached at level index 2, and it still holds at index 10, so a
    // player who is already past the level gets the helper too.
    struct Case {
        int32_t levelIndex;
        bool helperGiven;
    } const cases[] = {{0, false}, {1, false}, {2, true}, {10, true}};
    for (const Case& c : cases) {
        m_LevelSet.m_CurrentLevel = c.levelIndex;
        CGameState state;
        state.GrantFreeUpgrades();
        EXPECT_TRUE(state.HasPurchase(kFreeMat, 0)) << "first cost 0, level " << c.levelIndex;
        EXPECT_EQ(state.HasPurchase(kHelper, 1), c.helperGiven) << "level " << c.levelIndex;
        // The helper is free at instance 1 alone; the one before it would have to be bought.
        EXPECT_FALSE(state.HasPurchase(kHelper, 0));
        EXPECT_FALSE(state.HasPurchase(kCounterDeluxe, 0)) << "\"Never\" is never reached";
        EXPECT_FALSE(state.HasPurchase(kRackGift, 0)) << "requirements unmet";
        // A second grant finds the purchases in place and adds no records, so granting may be
        // repeated.
        const int32_t records = state.m_UpgradesPurchased.GetCount();
        state.GrantFreeUpgrades();
        EXPECT_EQ(state.m_UpgradesPurchased.GetCount(), records) << "granted once";
    }
}

TEST_F(GameStateTest, AssistantsAreKnownByTheirAssistantInstance)
{
    EXPECT_FALSE(m_State->HasNewerAssistantThan(kHelper)) << "no assistants at all";
    // The second number is the station instance and the third the assistant instance; the two are
    // independent.
    m_State->AddPurchase(kHelper, 0, 0);
    // A plain upgrade at station instance 2, which must not be taken for an assistant.
    m_State->AddPurchase(kCounterDeluxe, 2, kNoAssistant);
    EXPECT_TRUE(m_State->HasAssistant(0));
    EXPECT_FALSE(m_State->HasAssistant(1));
    EXPECT_EQ(m_State->GetAssistantUpgrade(0), kHelper);
    EXPECT_EQ(m_State->GetAssistantUpgrade(1), 0);
    EXPECT_STREQ(m_State->GetAssistantName(0).GetText(), "") << "a plain upgrade is no assistant's";
    EXPECT_FALSE(m_State->HasNewerAssistantThan(kHelper));
    EXPECT_TRUE(m_State->HasNewerAssistantThan(kCounterDeluxe)) << "-1 is below every assistant";
    EXPECT_TRUE(m_State->HasLaundryAssistant());

    // Retraining keeps assistant 0 but changes its upgrade, so the installed upgrade has to move
    // from the laundry slot to the rack. If the old slot kept it, the state would still report a
    // laundry assistant.
    m_State->RetrainAssistant(kRackBasic, 0);
    EXPECT_EQ(m_State->GetAssistantUpgrade(0), kRackBasic);
    EXPECT_TRUE(m_State->IsSlotEmpty(kLaundry)) << "the old upgrade's slot is cleared";
    EXPECT_EQ(m_State->GetSlotUpgrade(kRack, 0), kRackBasic);
    EXPECT_FALSE(m_State->HasLaundryAssistant());
}

TEST_F(GameStateTest, NetWorthCountsAssistantsAtTheirAssistantTier)
{
    m_State->m_SpendableMoney = 50.0f;
    // Station instance 0 but assistant instance 1, so the helper counts at its second cost: 50 +
    // 400 = 450. By station instance it would be 50 + 200.
    m_State->AddPurchase(kHelper, 0, 1);
    EXPECT_EQ(m_State->GetNetWorth(), 450.0f);
    // A plain upgrade is priced by its station instance: instance 2 takes the third cost, so 450 +
    // 400 = 850.
    m_State->AddPurchase(kCounterGold, 2, kNoAssistant);
    EXPECT_EQ(m_State->GetNetWorth(), 850.0f);
}

// In whole dollars, as the day's end tells them, so that what it told adds up to the money the player has.
TEST_F(GameStateTest, BanksTheSpendableProfitOfRevenueOrAtLeastTheGoal)
{
    // The share is taken of the larger of revenue and goal, and the player starts with 10. Revenue
    // 300 against 500 earns 0.1 of 500, so 50 and a total of 60. Half of 195.5 is 97.75 and earns
    // 98; half of 151 is 75.5 and earns 76; half of 152.5 is 76.25 and earns 76.
    struct Case {
        float profit, revenue, required, spendable;
    } const cases[] = {{0.1f, 300, 500, 60},     {0.1f, 800, 500, 90},      {0.5f, 0, 0, 10},
                       {0.5f, 195.5f, 150, 108}, {0.5f, 120.5f, 150, 85},   {0.5f, 151, 150, 86},
                       {0.5f, 152.5f, 150, 86}};
    for (const Case& c : cases) {
        m_Rules.Get().m_SpendableProfit = c.profit;
        Level().m_RequiredRevenue = c.required;
        CGameState state;
        state.m_SpendableMoney = 10.0f;
        state.AddRevenue(c.revenue);
        // The call returns only what it added, so the 10 the state began with is taken off the
        // expected total.
        EXPECT_FLOAT_EQ(state.BankSpendableMoney(), c.spendable - 10.0f) << c.revenue << " of " << c.required;
        EXPECT_FLOAT_EQ(state.m_SpendableMoney, c.spendable) << c.revenue << " of " << c.required;
    }
}

TEST_F(GameStateTest, AveragesHeartsAndCountsServedCustomers)
{
    // No customer has given hearts yet, and the average is 0 instead of a division by zero.
    EXPECT_EQ(m_State->GetAverageHearts(), 0.0f);
    for (const float hearts : {2.0f, 3.0f, 5.5f})
        m_State->AddCustomerHearts(hearts);
    // 2 + 3 + 5.5 is 10.5, over three customers 3.5.
    EXPECT_FLOAT_EQ(m_State->GetAverageHearts(), 3.5f);

    // The list holds served and lost customers together, so the lost ones are subtracted: (6 - 1)
    // / 10 is 0.5. A level without customers gives 0.
    struct Case {
        int32_t customers, servedOrLost, lost;
        float fraction;
    } const cases[] = {{10, 6, 1, 0.5f}, {4, 4, 0, 1.0f}, {0, 0, 0, 0.0f}};
    for (const Case& c : cases) {
        Level().m_Customers = static_cast<uint32_t>(c.customers);
        SetListCount(Level(), "Customers Served Or Lost", c.servedOrLost);
        Level().m_NumCustomersLost = c.lost;
        EXPECT_EQ(m_State->GetCustomersServedFraction(), c.fraction) << c.customers << " customers";
    }
}

TEST_F(GameStateTest, StoresACloneAsTheLevelStartState)
{
    m_State->AddPurchase(kCounterDeluxe, 1, kNoAssistant);
    m_State->m_SpendableMoney = 5.0f;
    // Puts the level at index 1, so a start state filed under the first level would not be found
    // below.
    m_LevelSet.m_CurrentLevel = 1;
    m_State->StoreAsLevelStartState();
    const CGameState* const stored = Player().GetLevelStats(1)->GetStartGameState();
    ASSERT_NE(stored, nullptr) << "kept as the current level's start state of the current player";
    // A separate object with equal content, so later play on the live state cannot change what was
    // stored.
    EXPECT_NE(stored, m_State.get());
    EXPECT_TRUE(stored->IsEqual(*m_State));
    EXPECT_TRUE(CStats::Get().IsDirty());
}

TEST_F(GameStateTest, HudShowsRevenueAgainstTheGoals)
{
    Level().m_RequiredRevenue = 500;
    Level().m_ExpertGoal = 1000;
    Level().m_MasterGoal = 1500;
    // Percentages are cut, not rounded: 499 of 500 shows 99, and 100 appears only once the goal is
    // met. Yet a revenue of 1, just 0.2 percent, shows 1. The expert percentage runs from the
    // required goal to the expert goal, so 750 is halfway between 500 and 1000, and the master one
    // likewise from 1000 to 1500. Displayed revenue leaves out what is still counting up, and
    // halves go to the even number: 2.5 shows 2, 3.5 shows 4.
    struct Case {
        float revenue, countingUp;
        const char* token;
        const char* text;
    } const cases[] = {
        {1, 0, "%s[GoalPercent]", "1"},
        {0, 0, "%s[GoalPercent]", "0"},
        {499, 0, "%s[GoalPercent]", "99"},
        {500, 0, "%s[GoalPercent]", "100"},
        {499, 0, "%s[ShowExpertGoal]", "0"},
        {500, 0, "%s[ShowExpertGoal]", "1"},
        {750, 0, "%s[ExpertPercent]", "50"},
        {300, 0, "%s[ExpertPercent]", "0"},
        {1500, 0, "%s[GotMasterGoal]", "1"},
        {1499, 0, "%s[MasterPercent]", "99"},
        {300, 100, "%s[RevenueToDisplay]", "200"},
        {300, 100, "%s[RevenueChanging]", "1"},
        {300, 0, "%s[RevenueChanging]", "0"},
        {2.5f, 0, "%s[RevenueToDisplay]", "2"},
        {3.5f, 0, "%s[RevenueToDisplay]", "4"},
        {0, 0, "%s[RequiredGoal] %s[ExpertGoal] %s[MasterGoal]", "500 1000 1500"},
        {0, 0, "%s[LevelNumber] %s[BuildNumber]", "1 24"},
        {12, 0, "%s[Revenue]", "12"},
    };
    for (const Case& c : cases) {
        // Both values are set for every row, as the rows share one state and one level.
        m_State->m_Revenue = c.revenue;
        SetRevenueCountingUp(c.countingUp);
        EXPECT_EQ(Hud(c.token), c.text) << c.token << " at " << c.revenue;
    }
}

TEST_F(GameStateTest, HudCopesWithGoalsThatLeaveNoRange)
{
    // When a goal is 0 or two goals are equal there is no range to divide by. The percentage then
    // depends only on whether the goal is reached: with both goals at 500, a revenue of 499 shows
    // 0 and 500 shows 100.
    struct Case {
        float required, expert, revenue;
        const char* token;
        const char* text;
    } const cases[] = {
        {0, 0, 0, "%s[GoalPercent]", "100"},
        {0, 0, 0, "%s[ExpertPercent]", "100"},
        {500, 500, 499, "%s[ExpertPercent]", "0"},
        {500, 500, 500, "%s[ExpertPercent]", "100"},
    };
    for (const Case& c : cases) {
        Level().m_RequiredRevenue = c.required;
        Level().m_ExpertGoal = c.expert;
        m_State->m_Revenue = c.revenue;
        EXPECT_EQ(Hud(c.token), c.text) << c.token << " at " << c.revenue;
    }
}

TEST_F(GameStateTest, HudCountsTheLastCustomerAndAddsTheLevelsProperties)
{
    Level().m_Customers = 8;
    m_LevelSet.m_CurrentLevel = 4;
    // The token turns to 1 once as many customers have spawned as the level has, and stays there
    // if more spawn.
    struct Case {
        int32_t spawned;
        const char* text;
    } const cases[] = {{7, "0"}, {8, "1"}, {9, "1"}};
    for (const Case& c : cases) {
        Level().m_CustomersSpawned = c.spawned;
        EXPECT_EQ(Hud("%s[LastCustomerArrived]"), c.text) << c.spawned;
    }
    EXPECT_EQ(Hud("%s[Customers]/%s[LevelNumber]"), "8/5") << "the level's own properties are tokens too";
}

// Only the kids' difficulty has no goal to meet; every other value is the standard one, whose goal must be met.
TEST_F(GameStateTest, HudTellsWhetherThePlayerMustMeetTheGoal)
{
    struct Case {
        uint32_t difficulty;
        const char* text;
    } const cases[] = {{0, "0"}, {1, "1"}, {2, "1"}};
    for (const Case& c : cases) {
        Player().m_Difficulty = c.difficulty;
        EXPECT_EQ(Hud("%s[MustMeetGoal]"), c.text) << "difficulty " << c.difficulty;
    }
}

TEST_F(GameStateTest, RecordsTheLevelsPlayUnderPlainKeys)
{
    m_Rules.Get().m_SpendableProfit = 0.1f;
    // Index 2 is recorded as level 3.
    m_LevelSet.m_CurrentLevel = 2;
    Level().m_RequiredRevenue = 500;
    Level().m_ExpertGoal = 1000;
    Level().m_MasterGoal = 2000;
    Level().GetRun().SetFirstReturnRewardAchieved();
    SetListCount(Level(), "Discovered Items This Level", 3);
    // Served is 6 - 1 = 5 of 10 customers, recorded as 50.
    Level().m_Customers = 10;
    SetListCount(Level(), "Customers Served Or Lost", 6);
    Level().m_NumCustomersLost = 1;
    CPlayerStats& player = Player();
    player.m_Name = "Ann";
    player.m_ID = 4321;
    player.m_Difficulty = 1;
    player.m_SecondsPlaying = 150;
    player.m_SecondsProgramRunning = 630;
    // Two levels with every star and the gold reward, a third only completed: 7 stars and 2 gold rewards. The net
    // worth is that of the start state after the last completed level.
    for (int32_t i = 0; i < 3; ++i) {
        CPlayerStatsForLevel& record = *player.GetLevelStats(i);
        record.m_HasBeenCompleted = true;
        if (i < 2) {
            record.m_ExpertGoalAchieved = true;
            record.SetMasterGoalAchieved();
            record.SetSecondReturnRewardAchieved();
        }
    }
    CGameState worth;
    worth.m_SpendableMoney = 1234.5f;
    // Index 3 is the level after the last completed one. The live state has other money and
    // purchases, so a net worth taken from it would not match.
    player.GetLevelStats(3)->SetStartGameState(worth);
    SetListCount(player, "Discovered Items", 40);
    // The percentages here start at 0, unlike the HUD's: 750 of 1000 is 75 for the expert goal,
    // where the HUD would show 50. Of 2000 it is 37.5, recorded as 38. A tenth of 750 gives the
    // earned 75.
    m_State->AddRevenue(750);
    // Halves go to the even number in the record: 99.5 becomes 100, while the bonus of 12.5
    // becomes 12.
    m_State->m_SpendableMoney = 99.5f;
    m_State->AddBonus(12.5f);
    m_State->AddPurchase(kHelper, 0, 0);
    // Bought for the second counter only, so "Counter" is recorded with an empty text and "Counter
    // 2" with the name.
    m_State->AddPurchase(kCounterGold, 1, kNoAssistant);
    m_State->AddPurchase(kRackBasic, 0, kNoAssistant);

    // Keeps the entries in list order, so the comparison below also fixes the order of the keys.
    const auto record = [this] {
        CTextSubstitutionList list;
        m_State->AddEndOfLevelSubstitutions(list);
        std::vector<std::pair<std::string, std::string>> entries;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            entries.emplace_back(list.GetAt(i)->m_Token.GetText(), list.GetAt(i)->m_Text.GetText());
        return entries;
    };
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Game Build", "24"}, {"Player", "Ann"}, {"PlayerID", "4321"},
        {"Minutes Playing", "2"}, {"Minutes Running Program", "10"}, {"Level", "3"},
        {"Revenue", "750"}, {"Revenue Pct", "150"}, {"Expert Pct", "75"},
        {"Master Pct", "38"}, {"Total Stars", "7"}, {"Return Reward", "1"},
        {"Total Gold", "2"}, {"Earned Spendable", "75"}, {"Total Spendable", "100"},
        {"Net Worth", "1234"}, {"TotalEarlyMoveInBonus", "12"}, {"Avg Hearts", "0.0"},
        {"Customers Served Pct", "50"}, {"New Items", "3"}, {"Total Items", "40"},
        {"Counter", ""}, {"Counter 2", "Counter Gold"}, {"Laundry Assistant", "Helper"},
    };
    EXPECT_EQ(record(), expected);

    // At difficulty 0 a revenue of 300 counts as the goal of 500 and earns 50; at difficulty 1 it
    // counts as it is and earns 30. Above the goal, 800 earns 80. The reward is 2 once the second
    // one is reached, otherwise 1.
    struct Case {
        int32_t difficulty;
        float revenue;
        bool secondReward;
        const char* earned;
        const char* reward;
    } const cases[] = {{0, 300, false, "50", "1"}, {1, 300, true, "30", "2"}, {0, 800, true, "80", "2"}};
    for (const Case& c : cases) {
        Player().m_Difficulty = static_cast<uint32_t>(c.difficulty);
        // Each case is a run of its own, in which the check reached the first line and maybe the second.
        Level().ResetRunningValues();
        Level().GetRun().SetFirstReturnRewardAchieved();
        if (c.secondReward)
            Level().GetRun().SetSecondReturnRewardAchieved();
        m_State->m_Revenue = c.revenue;
        std::map<std::string, std::string> keys;
        for (const auto& [key, text] : record())
            keys[key] = text;
        // Looking up a key that was not recorded gives an empty text, so a missing entry fails
        // here too.
        EXPECT_EQ(keys["Earned Spendable"], c.earned) << c.difficulty << " at " << c.revenue;
        EXPECT_EQ(keys["Return Reward"], c.reward);
    }
}

TEST_F(GameStateTest, ScriptsAskWhetherAnUpgradeIsBoughtForTheFirstStation)
{
    // The script names the upgrade; reading turns the name into its library index.
    const std::string text = "CHasUpgradeExpression\r\n{\r\nRequired Upgrade=Counter Gold\r\n}\r\n";
    const std::unique_ptr<CObject> read(ReadObjectFromMemory(text.data(), static_cast<uint32_t>(text.size())));
    ASSERT_TRUE(read && read->IsKindOf(CHasUpgradeExpression::SGetClassInfo()));
    // Refers to the object that read owns, so it is valid only as long as read is.
    auto& hasGold = static_cast<CHasUpgradeExpression&>(*read);
    EXPECT_EQ(hasGold.m_RequiredUpgrade, kCounterGold);

    const auto evaluate = [&hasGold] {
        const CExpressionContext context;
        CExpressionValue value;
        hasGold.Evaluate(context, value);
        return value.AsBool();
    };
    // The expression asks the game's own state and not the fixture's, so the purchases are made
    // there.
    CGameState& live = CGameState::Get();
    EXPECT_FALSE(evaluate());
    live.AddPurchase(kCounterGold, 1, kNoAssistant);
    EXPECT_FALSE(evaluate()) << "bought only for the second station";
    live.AddPurchase(kCounterGold, 0, kNoAssistant);
    EXPECT_TRUE(evaluate());
    // The fixture does not reset this state, so both purchases are taken back to keep them out of
    // later tests.
    live.RemovePurchase(kCounterGold, 0);
    live.RemovePurchase(kCounterGold, 1);
}
