#include "game/shop/level/LevelOptions.h"

#include "core/math/Random.h"
#include "core/messages/Message.h"
#include "object/classes/ClassInfo.h"
#include "object/forms/ObjectFile.h"
#include "object/libraries/GeneralObjectArray.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/proxies/GetBoundsProxyFrame.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "text/fonts/Font.h"
#include "text/fonts/FontList.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "text/overlays/TextSubstitution.h"
#include "text/overlays/TextSubstitutionList.h"
#include "sound/audio/AudioList.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/LotPlayfieldLayer.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/playfield/PlayfieldLibrary.h"
#include "game/framework/plugins/SpritePlugInSequence.h"
#include "game/framework/plugins/effects/BroadcastMessageSpritePlugIn.h"
#include "game/framework/script/ExpressionValue.h"
#include "game/framework/script/gamestate/LevelExpression.h"
#include "game/framework/services/MusicService.h"
#include "game/framework/sprites/Sprite.h"
#include "game/framework/sprites/SpriteAI.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/goods/Character.h"
#include "game/shop/level/CurrentLevel.h"
#include "game/shop/level/LevelFigures.h"
#include "game/shop/level/LevelPlayStats.h"
#include "game/shop/level/LevelRun.h"
#include "game/shop/microgames/MicroGame.h"
#include "game/shop/periods/Period.h"
#include "game/shop/services/AdviceService.h"
#include "game/shop/stations/Station.h"
#include "game/progression/profiles/PlayerStatsForLevel.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/state/GameState.h"
#include "game/progression/tutorials/ShowTutorial.h"

#include "FloorTestDoubles.h"
#include "ItemShelf.h"
#include "game/LevelSetDouble.h"
#include "game/ProcessStatsScope.h"
#include "game/RulesInMemory.h"
#include "text/FontFixture.h"

#include "support/SourceTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

std::string LevelOptionsText(CObject& object)
{
    uint32_t size = 0;
    const std::unique_ptr<uint8_t[]> text = object.WriteToMemory(size);
    return std::string(reinterpret_cast<const char*>(text.get()), size);
}

std::unique_ptr<CLevelOptions> ReadLevelText(const std::string& text)
{
    CObject* const object = ReadObjectFromMemory(text.data(), static_cast<uint32_t>(text.size()));
    EXPECT_NE(object, nullptr);
    EXPECT_TRUE(object && object->IsKindOf(CLevelOptions::SGetClassInfo()));
    return std::unique_ptr<CLevelOptions>(static_cast<CLevelOptions*>(object));
}

// Reads a level from the lines of its block.
std::unique_ptr<CLevelOptions> ReadLevel(const std::string& lines)
{
    return ReadLevelText("CLevelOptions\r\n{\r\n" + lines + "}\r\n");
}

std::vector<int32_t> Entries(const CPropertyArray<int32_t>& array)
{
    return std::vector<int32_t>(array.m_Items, array.m_Items + array.GetCount());
}

// The goods of ItemShelfTest, with two characters ("Alice", female: Crown and Cape; "Bob", male: Boots), two
// periods and a playfield "Shop" whose shop floor holds a "Counter". Whatever the test installs or holds goes
// again when it ends.
class LevelOptionsTest : public ItemShelfTest {
protected:
    LevelOptionsTest()
    {
        WriteObject("Alice.Character.txt", "CCharacter",
                    {"Is Female=1", "Items List=Array\r\n{\r\nItem Count=2\r\nItem=Crown\r\nItem=Cape\r\n}"});
        WriteObject("Bob.Character.txt", "CCharacter", {"Items List=Array\r\n{\r\nItem Count=1\r\nItem=Boots\r\n}"});
        WriteObject("1900.Period.txt", "CPeriod", {});
        WriteObject("1950.Period.txt", "CPeriod", {});
        CPlayfield shop;
        auto* const lot = new CLotPlayfieldLayer;
        lot->ResetToDefaults();
        lot->SetName(CJString("Lot"));
        shop.AppendLayer(lot);
        auto* const counter = new CSprite;
        counter->SetScriptingName(CJString("Counter"));
        shop.AddSpriteToLayer(counter, "Lot");
        EXPECT_TRUE(shop.SaveToFile((m_Folder.Path() / "Resources/Shop.Playfield.txt").string().c_str(), 0));
        GetCharacterArray()->Open(nullptr, "Resources", 0);
        GetPeriodArray()->Open(nullptr, "Resources", 0);
        GetPlayfieldLibrary()->Open("Playfield", "Resources", 0);
    }
    ~LevelOptionsTest() override
    {
        GetCurrentLevelHolder().Hold(nullptr);
        SetPlayfieldOverride(nullptr);
        ClearEditorPlayfieldIndex();
        for (CObjectFileLibrary* const library : std::initializer_list<CObjectFileLibrary*>{
                 GetCharacterArray(), GetPeriodArray(), GetPlayfieldLibrary()}) {
            library->ClearEntries();
            library->Open(nullptr, "Resources", 0);
        }
    }

    static int32_t Character(const char* name) { return GetCharacterArray()->Find(name, -1); }
    static CPlayfield* Shop() { return GetPlayfieldLibrary()->GetAt(GetPlayfieldLibrary()->Find("Shop", -1)); }

};

} // namespace

TEST(LevelOptions, RegistersItsPropertiesInFileOrder)
{
    // The level file format: every property by display name, and whether the editor lists it.
    struct Entry {
        const char* name;
        bool listed;
    } const expected[] = {
        {"Display Name", true},
        {"Period", true},
        {"Comment", true},
        {"Customers", true},
        {"Average Stations Per Customer", true},
        {"Rushed Customers", true},
        {"Initial Hearts Min", true},
        {"Initial Hearts Max", true},
        {"Goals/Required Revenue", true},
        {"Goals/Expert Goal", true},
        {"Goals/Master Goal", true},
        {"Seconds Between Returns", true},
        {"Items Per Return Clump", true},
        {"End Of Level Return Time Multiplier", true},
        {"Min Seconds Between Customer Spawns", true},
        {"Max Seconds Between Customer Spawns", true},
        {"Waiting Station Open Customer Delay", true},
        {"Random Customers/Customer Whitelist", true},
        {"Random Customers/Customer Blacklist", true},
        {"Customer Script/Scripted Customer List", true},
        {"Simultaneous Customers/Customer Interval Duration", true},
        {"Simultaneous Customers/Max In Line List", true},
        {"Background", true},
        {"Tutorial/Tutorial Plug In", true},
        {"Tutorial/Is Tutorial Level", true},
        {"Tutorial/Is Last Tutorial Level", true},
        {"Tutorial/Forced Game State", true},
        {"Tutorial/Customer Spawning Disabled For Tutorial", true},
        {"Tutorial/Customer Dragging Disabled For Tutorial", true},
        {"Tutorial/Customer Heart Rate Disabled For Tutorial", true},
        {"Tutorial/Pacifier Pickup Disabled For Tutorial", true},
        {"Tutorial/PC Queuing Disabled For Tutorial", true},
        {"Tutorial/Return Bin Full Disabled For Tutorial", true},
        {"Debug/Seconds Played", false},
        {"Debug/Customers Spawned", false},
        {"Debug/Player Interaction Started", false},
        {"Debug/Player Interaction Complete", false},
        {"Debug/Rushed Customers List", false},
        {"Debug/Total Costume Stations To Visit", false},
        {"Debug/Seconds Until End Of Level Screen Shows", false},
        {"Debug/Customers Served Or Lost", false},
        {"Debug/Num Customers Lost", false},
        {"Debug/Discovered Items This Level", false},
        {"Debug/Seconds Until Next Customer Spawns", false},
        {"Debug/Seconds Since Waiting Station Opened", false},
        {"Debug/Seconds Until Checkout Audio Can Play", false},
        {"", false},
        {"Is Last Standard Level", true},
        {"", false},
        {"Characters/Character List", true},
        {"Location Playfield", true},
        {"Playfield Clone", false},
        {"Active Micro Game", false},
        {"End of Level Story Chapter", true},
    };
    const CClassInfo* const info = CLevelOptions::SGetClassInfo();
    EXPECT_STREQ(info->GetName(), "CLevelOptions");
    EXPECT_EQ(info->GetParent(), CObject::SGetClassInfo());
    const int32_t first = info->GetInheritedCount();
    ASSERT_EQ(info->GetPropertyCount() - first, static_cast<int32_t>(std::size(expected)));
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(expected)); ++i) {
        const CProperty* const property = info->GetProperty(first + i);
        const std::string category = property->GetCategory();
        const std::string name = category.empty() ? property->GetName() : category + "/" + property->GetName();
        EXPECT_EQ(name, expected[i].name) << "property " << i;
        EXPECT_EQ(property->IsListed(), expected[i].listed) << name;
    }
}

TEST_F(LevelOptionsTest, StartsFromItsDefaultsAndWritesBackWhatItReads)
{
    const CLevelOptions fresh;
    EXPECT_EQ(fresh.m_Customers, 12u);
    EXPECT_FLOAT_EQ(fresh.m_AverageStationsPerCustomer, 2.5f);
    EXPECT_FLOAT_EQ(fresh.m_RequiredRevenue, 500.0f);
    EXPECT_FLOAT_EQ(fresh.m_ExpertGoal, 99990.0f);
    EXPECT_FLOAT_EQ(fresh.m_MasterGoal, 99999.0f);
    EXPECT_EQ(fresh.m_ItemsPerReturnClump, 4);
    EXPECT_FLOAT_EQ(fresh.m_MaxSecondsBetweenCustomerSpawns, 25.0f);
    EXPECT_FLOAT_EQ(fresh.m_CustomerIntervalDuration, 60.0f);
    EXPECT_FLOAT_EQ(fresh.m_SecondsUntilEndOfLevelScreenShows, -1.0f);
    EXPECT_FLOAT_EQ(fresh.m_SecondsUntilNextCustomerSpawns, -1.0f);
    EXPECT_FLOAT_EQ(fresh.m_SecondsSinceWaitingStationOpened, 99.0f);
    EXPECT_EQ(fresh.m_TutorialPlugIn, nullptr);
    EXPECT_EQ(fresh.m_PlayStats, nullptr);

    const std::unique_ptr<CLevelOptions> level = ReadLevel("Display Name=Opening Day\r\n"
                                                           "Period=1950\r\n"
                                                           "Customers=20\r\n"
                                                           "Rushed Customers=0.25\r\n"
                                                           "Required Revenue=750\r\n"
                                                           "Customer Whitelist=Array\r\n{\r\nItem Count=1\r\n"
                                                           "Whitelisted Customer=Knight\r\n}\r\n"
                                                           "Max In Line List=Array\r\n{\r\nItem Count=2\r\n"
                                                           "Max In Line=2\r\nMax In Line=4\r\n}\r\n"
                                                           "Is Tutorial Level=1\r\n"
                                                           "Character List=Array\r\n{\r\nItem Count=2\r\n"
                                                           "Character=Bob\r\nCharacter=Alice\r\n}\r\n"
                                                           "Location Playfield=Shop\r\n");
    EXPECT_EQ(std::string(level->m_DisplayName.GetText()), "Opening Day");
    EXPECT_EQ(level->m_Period, GetPeriodArray()->Find("1950", -1));
    EXPECT_EQ(level->m_Customers, 20u);
    EXPECT_FLOAT_EQ(level->m_RushedCustomerShare, 0.25f);
    EXPECT_FLOAT_EQ(level->m_RequiredRevenue, 750.0f);
    EXPECT_EQ(Entries(level->m_CustomerStylesWhitelist), std::vector<int32_t>{Style("Knight")});
    EXPECT_EQ(Entries(level->m_MaxSimultaneousCustomersInLineInterval), (std::vector<int32_t>{2, 4}));
    EXPECT_TRUE(level->m_IsTutorialLevel);
    EXPECT_EQ(Entries(level->m_Characters), (std::vector<int32_t>{Character("Bob"), Character("Alice")}));
    EXPECT_EQ(level->m_LocationPlayfield, GetPlayfieldLibrary()->Find("Shop", -1));

    const std::string text = LevelOptionsText(*level);
    EXPECT_EQ(text.find("Tutorial Plug In"), std::string::npos) << "written only when the level has a tutorial";
    const std::unique_ptr<CLevelOptions> again = ReadLevelText(text);
    EXPECT_TRUE(again->IsEqual(*level)) << text;
}

TEST_F(LevelOptionsTest, WritesItsTutorialScriptAndForcedStateWhenItHasThem)
{
    CLevelOptions level;
    level.m_TutorialPlugIn = new CSpritePlugInSequence;
    level.m_ForcedGameState = new CGameState;
    const std::string text = LevelOptionsText(level);
    EXPECT_NE(text.find("Tutorial Plug In=CSpritePlugInSequence"), std::string::npos) << text;
    const std::unique_ptr<CLevelOptions> again = ReadLevelText(text);
    ASSERT_NE(again->m_TutorialPlugIn, nullptr);
    EXPECT_TRUE(again->m_TutorialPlugIn->IsKindOf(CSpritePlugInSequence::SGetClassInfo()));
    EXPECT_NE(again->m_ForcedGameState, nullptr);
}

TEST_F(LevelOptionsTest, ReadsTheOldSingleLineLimitAsAListOfOne)
{
    const struct Case {
        const char* lines;
        std::vector<int32_t> limits;
    } cases[] = {
        {"Max Simultaneous Customers In Line=5\r\n", {5}},
        {"Max In Line List=Array\r\n{\r\nItem Count=2\r\nMax In Line=2\r\nMax In Line=4\r\n}\r\n"
         "max simultaneous customers in line=7\r\n",
         {7}},
        {"Max Simultaneous Customers In Line=99999999999\r\n", {INT32_MAX}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Entries(ReadLevel(c.lines)->m_MaxSimultaneousCustomersInLineInterval), c.limits) << c.lines;
}

TEST(LevelOptions, DrawsInitialHeartsInHalfStepsBetweenItsBounds)
{
    const struct Case {
        float min;
        float max;
        std::set<float> hearts;
    } cases[] = {
        {2.0f, 3.5f, {2.0f, 2.5f, 3.0f, 3.5f}},
        {3.5f, 2.0f, {2.0f, 2.5f, 3.0f, 3.5f}},
        {3.0f, 3.0f, {3.0f}},
        // 2.25 x 2 = 4.5 rounds to the even 4, and 2.75 x 2 = 5.5 to 6.
        {2.25f, 2.75f, {2.0f, 2.5f, 3.0f}},
    };
    for (const Case& c : cases) {
        CLevelOptions level;
        level.m_InitialHeartsMin = c.min;
        level.m_InitialHeartsMax = c.max;
        GetLogicRandom().Seed(7);
        std::set<float> seen;
        for (int i = 0; i < 200; ++i)
            seen.insert(level.GetRandomInitialHearts());
        EXPECT_EQ(seen, c.hearts) << c.min << " to " << c.max;
    }
}

TEST(LevelOptions, LimitsTheLineByTheIntervalOfPlay)
{
    const struct Case {
        std::vector<int32_t> limits;
        float duration;
        float seconds;
        int32_t expected;
    } cases[] = {
        {{2, 4}, 60.0f, 0.0f, 2},    {{2, 4}, 60.0f, 59.9f, 2},  {{2, 4}, 60.0f, 60.0f, 4},
        {{2, 4}, 60.0f, 150.0f, 4},  {{2, 4}, 60.0f, 1e30f, 4},  {{2, 4}, 0.0f, 500.0f, 2},
        {{2, 4}, -5.0f, 500.0f, 2},  {{2, 4}, 60.0f, -90.0f, 2}, {{1, 2, 3}, 10.0f, 25.0f, 3},
        {{1, 2, 3}, 10.0f, 19.0f, 2},
    };
    for (const Case& c : cases) {
        CLevelOptions level;
        auto* const list = static_cast<const CPropertyArrayProperty*>(
            CLevelOptions::SGetClassInfo()->FindProperty("Max In Line List"));
        list->SetCount(&level, static_cast<int32_t>(c.limits.size()));
        for (size_t i = 0; i < c.limits.size(); ++i)
            level.m_MaxSimultaneousCustomersInLineInterval[static_cast<int32_t>(i)] = c.limits[i];
        level.m_CustomerIntervalDuration = c.duration;
        level.m_SecondsPlayed = c.seconds;
        EXPECT_EQ(level.GetMaxCustomersInLine(), c.expected) << c.duration << " s intervals at " << c.seconds;
    }
}

TEST(LevelOptions, AnEmptyLineLimitBecomesThreeAndStays)
{
    CLevelOptions level;
    for (const float seconds : {0.0f, 61.0f, 3600.0f}) {
        level.m_SecondsPlayed = seconds;
        EXPECT_EQ(level.GetMaxCustomersInLine(), 3) << seconds;
    }
    EXPECT_EQ(Entries(level.m_MaxSimultaneousCustomersInLineInterval), std::vector<int32_t>{3});
}

TEST(LevelOptions, SwitchesItsControlFlagsByMessage)
{
    struct Flags {
        bool spawning;
        bool heartRate;
        bool pacifier;
        bool operator==(const Flags&) const = default;
    };
    const struct Case {
        std::vector<const char*> messages;
        Flags start;
        Flags expected;
    } cases[] = {
        {{"Disable Customers"}, {false, false, false}, {true, false, false}},
        {{"Disable Customers", "Enable Customers"}, {false, false, false}, {false, false, false}},
        {{"Disable Heart Rate", "Enable Heart Rate"}, {false, false, false}, {false, false, false}},
        {{"disable heart rate"}, {false, false, false}, {false, true, false}},
        {{"Enable Pacifier"}, {true, true, true}, {true, true, false}},
        // There is no message that disables the pacifier, and strangers change nothing.
        {{"Disable Pacifier", "Customer Selected"}, {false, false, false}, {false, false, false}},
    };
    for (const Case& c : cases) {
        CLevelOptions level;
        level.m_CustomerSpawningDisabled = c.start.spawning;
        level.m_CustomerHeartRateDisabled = c.start.heartRate;
        level.m_PacifierPickupDisabled = c.start.pacifier;
        for (const char* type : c.messages)
            level.HandleControlMessage(CMessage(type));
        const Flags flags{level.m_CustomerSpawningDisabled, level.m_CustomerHeartRateDisabled,
                          level.m_PacifierPickupDisabled};
        EXPECT_TRUE(flags == c.expected) << c.messages.front();
        EXPECT_FALSE(level.m_CustomerDraggingDisabled || level.m_PCQueuingDisabled || level.m_ReturnBinFullDisabled);
    }
}

TEST_F(LevelOptionsTest, PicksCharactersOfTheGenderFromItsList)
{
    CLevelOptions level;
    EXPECT_EQ(level.PickCharacter(true), 0) << "an empty list answers the first character";
    const std::unique_ptr<CLevelOptions> mixed =
        ReadLevel("Character List=Array\r\n{\r\nItem Count=2\r\nCharacter=Bob\r\nCharacter=Alice\r\n}\r\n");
    const std::unique_ptr<CLevelOptions> men =
        ReadLevel("Character List=Array\r\n{\r\nItem Count=1\r\nCharacter=Bob\r\n}\r\n");
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        GetLogicRandom().Seed(seed);
        EXPECT_EQ(mixed->PickCharacter(true), Character("Alice")) << seed;
        EXPECT_EQ(mixed->PickCharacter(false), Character("Bob")) << seed;
        EXPECT_EQ(men->PickCharacter(true), Character("Bob")) << "after 50 misses the last draw stands";
    }
}

TEST_F(LevelOptionsTest, PicksAnItemOfAPickedCharacterForTheStationType)
{
    const std::unique_ptr<CLevelOptions> level =
        ReadLevel("Character List=Array\r\n{\r\nItem Count=2\r\nCharacter=Bob\r\nCharacter=Alice\r\n}\r\n");
    const int32_t milliner = GetStationTypeArray()->Find("2 Milliner", -1);
    const int32_t cobbler = GetStationTypeArray()->Find("0 Cobbler", -1);
    const int32_t barber = GetStationTypeArray()->Find("3 Barber", -1);
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        GetLogicRandom().Seed(seed);
        EXPECT_EQ(level->PickItemForStationType(milliner, true), Item("Crown")) << seed;
        EXPECT_EQ(level->PickItemForStationType(cobbler, false), Item("Boots")) << seed;
        EXPECT_EQ(level->PickItemForStationType(barber, true), 0) << "nobody has an item for the barber";
    }
}

TEST_F(LevelOptionsTest, HoldsAFreshCloneOfTheLevelWithItsOwnPlayfield)
{
    EXPECT_EQ(CLevelOptions::GetCurrent(), nullptr);
    EXPECT_EQ(CLevelPlayStats::GetCurrent(), nullptr);
    std::unique_ptr<CLevelOptions> entry = ReadLevel("Display Name=Entry\r\nLocation Playfield=Shop\r\n");
    CLevelSetDouble levelSet;
    levelSet.m_CurrentEntry = entry.get();
    EXPECT_EQ(CLevelOptions::GetCurrent(), entry.get()) << "without a held level, the level set's entry";
    EXPECT_EQ(entry->GetPlayfield(), Shop()) << "without a clone, the library's playfield";

    // Counters left in the entry do not reach the level being played.
    entry->m_SecondsPlayed = 42.0f;
    entry->m_NumCustomersLost = 3;
    entry->AddToRevenueCountUp(10.0f);
    entry->GetPlayStats().m_ReturnClicks = 5;
    entry->GetRun().GetCustomerDeck().push_back(2);

    CLevelOptions* const held = HoldLevelClone(GetCurrentLevelHolder(), *entry);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(CLevelOptions::GetCurrent(), held);
    EXPECT_EQ(std::string(held->m_DisplayName.GetText()), "Entry");
    EXPECT_FLOAT_EQ(held->m_SecondsPlayed, 0.0f);
    EXPECT_EQ(held->m_NumCustomersLost, 0);
    EXPECT_FLOAT_EQ(held->m_SecondsUntilEndOfLevelScreenShows, -1.0f);
    EXPECT_FLOAT_EQ(held->GetRevenueToCountUp(), 0.0f);
    EXPECT_TRUE(held->GetRun().GetCustomerDeck().empty());
    ASSERT_NE(held->m_PlayfieldClone, nullptr);
    EXPECT_NE(held->m_PlayfieldClone, Shop());
    EXPECT_TRUE(held->m_PlayfieldClone->IsEqual(*Shop()));
    EXPECT_EQ(held->GetPlayfield(), held->m_PlayfieldClone);

    CLevelPlayStats* const stats = CLevelPlayStats::GetCurrent();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->m_ReturnClicks, 0) << "a new level starts from fresh statistics";
    EXPECT_EQ(CLevelPlayStats::GetCurrent(), stats);
    EXPECT_EQ(held->m_PlayStats, stats);

    // A restart clones the held level itself, and begins a run of its own: nothing dealt or served in the run
    // before reaches it.
    held->m_SecondsPlayed = 30.0f;
    CLevelRun& before = held->GetRun();
    before.GetCustomerDeck().push_back(3);
    const CCustomer served;
    before.SetLastPerfectlyServed(&served);
    before.SetFirstReturnRewardAchieved();
    before.SetSecondReturnRewardAchieved();
    CLevelOptions* const restarted = HoldLevelClone(GetCurrentLevelHolder(), *held);
    ASSERT_NE(restarted, nullptr);
    EXPECT_EQ(std::string(restarted->m_DisplayName.GetText()), "Entry");
    EXPECT_FLOAT_EQ(restarted->m_SecondsPlayed, 0.0f);
    EXPECT_NE(restarted->m_PlayfieldClone, nullptr);
    const CLevelRun& run = restarted->GetRun();
    EXPECT_TRUE(run.GetCustomerDeck().empty());
    EXPECT_EQ(run.GetLastPerfectlyServed(), nullptr);
    EXPECT_FALSE(run.IsFirstReturnRewardAchieved() || run.IsSecondReturnRewardAchieved())
        << "the rewards of the run before stay with it";

    // Holding the level already held keeps it whole.
    GetCurrentLevelHolder().Hold(restarted);
    EXPECT_EQ(CLevelOptions::GetCurrent(), restarted);
    EXPECT_EQ(std::string(restarted->m_DisplayName.GetText()), "Entry");
}

TEST_F(LevelOptionsTest, ServesThePlayfieldInOrderOfPrecedence)
{
    const std::unique_ptr<CLevelOptions> entry = ReadLevel("Location Playfield=Shop\r\n");
    CLevelOptions& level = *HoldLevelClone(GetCurrentLevelHolder(), *entry);
    CPlayfield* const clone = level.m_PlayfieldClone;
    EXPECT_EQ(level.GetPlayfield(), clone);
    SetEditorPlayfieldIndex(GetPlayfieldLibrary()->Find("Shop", -1));
    EXPECT_EQ(level.GetPlayfield(), Shop()) << "the editor's choice before the clone";
    SetEditorPlayfieldIndex(57);
    EXPECT_EQ(level.GetPlayfield(), nullptr) << "a choice past the library is no playfield";
    {
        CPlayfield microGame;
        const CPlayfieldOverrideScope served(&microGame);
        EXPECT_EQ(level.GetPlayfield(), &microGame) << "the override before everything";
    }
    ClearEditorPlayfieldIndex();
    EXPECT_EQ(level.GetOwnPlayfield(), clone);
    EXPECT_FALSE(level.HasReturnsStation()) << "the shop's counter is no returns station";
}

namespace {

// A micro-game with no play of its own: what the level does with any running game.
class CPlainMicroGame final : public CMicroGame {
protected:
    void OnStart() override {}
};

} // namespace

TEST_F(LevelOptionsTest, OwnsItsRunningMicroGameAndServesItsPlayfield)
{
    CLevelOptions level;
    EXPECT_EQ(level.GetMicroGamePlayfield(), nullptr);
    CStation station;
    CCustomer customer;
    auto* const started = new CPlainMicroGame;
    started->m_UIPlayfield = GetPlayfieldLibrary()->Find("Shop", -1);
    started->Start(station, customer, 0, 0);
    level.SetActiveMicroGame(started);
    ASSERT_NE(started->GetPlayfield(), nullptr);
    EXPECT_EQ(level.GetMicroGamePlayfield(), started->GetPlayfield());
    EXPECT_NE(level.GetMicroGamePlayfield(), Shop()) << "the game plays on a copy of the library's playfield";
    // The first one is deleted here; the sanitizer's leak check would name it otherwise.
    level.SetActiveMicroGame(new CPlainMicroGame);
    EXPECT_EQ(level.GetMicroGamePlayfield(), nullptr) << "a game not started has no playfield";
    level.SetActiveMicroGame(nullptr);
    EXPECT_EQ(level.GetActiveMicroGame(), nullptr);
}

// A game whose station is not on the level's floor serves no one: the level's update closes it, even while paused,
// and the next unpaused update lets it go.
TEST_F(LevelOptionsTest, LetsGoOfARunningMicroGameThatServesNoOne)
{
    const std::unique_ptr<CLevelOptions> entry = ReadLevel("Location Playfield=Shop\r\n");
    CLevelOptions& level = *HoldLevelClone(GetCurrentLevelHolder(), *entry);
    CStation station;
    CCustomer customer;
    auto* const game = new CPlainMicroGame;
    game->Start(station, customer, 0, 0);
    level.SetActiveMicroGame(game);
    level.Update(1.0f / 60.0f, true);
    ASSERT_EQ(level.GetActiveMicroGame(), game) << "a paused update keeps it";
    EXPECT_TRUE(game->IsClosed());
    EXPECT_FLOAT_EQ(level.GetPlayStats().m_MicroGameSeconds, 1.0f / 60.0f);
    level.Update(1.0f / 60.0f, false);
    EXPECT_EQ(level.GetActiveMicroGame(), nullptr);
    CGameState::Get().ClearLevelValues();
}

TEST_F(LevelOptionsTest, CompletesThePlayerInteractionForScriptsAndStopsTheSong)
{
    const std::unique_ptr<CLevelOptions> entry = ReadLevel("Location Playfield=Shop\r\n");
    CLevelOptions& level = *HoldLevelClone(GetCurrentLevelHolder(), *entry);
    std::vector<std::string> heard;
    level.m_PlayfieldClone->FindSpriteByName("Counter")->AddAI(new CHearingAI(heard));
    class CSongStops final : public CNoMusic {
    public:
        void StopSong() override { ++m_Stops; }
        int m_Stops = 0;
    } music;
    const CServiceBinding<CMusicService> binding(GetMusicService(), music);

    EXPECT_FALSE(level.IsPlayerInteractionComplete());
    level.CompletePlayerInteraction();
    EXPECT_TRUE(level.IsPlayerInteractionComplete());
    EXPECT_EQ(heard, std::vector<std::string>{"PlayerInteractionComplete"});
    EXPECT_EQ(music.m_Stops, 1);
}

TEST_F(LevelOptionsTest, AnswersWhatTheRestOfTheGameAsksOfTheLevelBeingPlayed)
{
    const ProcessStatsScope statistics(m_Folder.Path());
    EXPECT_EQ(CLevelOptions::GetCurrent(), nullptr);
    EXPECT_EQ(GetCurrentPeriod(), nullptr);
    EXPECT_EQ(GetCurrentLevelFigures().m_LevelOptions, nullptr);

    const std::unique_ptr<CLevelOptions> entry =
        ReadLevel("Period=1950\r\nCustomers=9\r\nRequired Revenue=640\r\nMaster Goal=2000\r\n"
                  "Location Playfield=Shop\r\n");
    CLevelOptions& level = *HoldLevelClone(GetCurrentLevelHolder(), *entry);
    CLevelSetDouble levelSet;
    levelSet.m_CurrentLevel = 4;
    level.m_CustomersSpawned = 5;
    level.m_NumCustomersLost = 1;
    level.AddToRevenueCountUp(12.5f);
    COutfit worn;
    worn.Append(Item("Crown"));
    worn.RecordDiscoveries();

    EXPECT_EQ(CLevelOptions::GetCurrent(), &level);
    EXPECT_EQ(Entries(level.m_DiscoveredItemsThisLevel), std::vector<int32_t>{Item("Crown")});
    EXPECT_EQ(GetCurrentPeriod(), GetPeriodArray()->GetAt(GetPeriodArray()->Find("1950", -1)));
    EXPECT_EQ(GetCurrentPlayfield(), level.m_PlayfieldClone);
    SendTutorialMessage(CJString("Disable Customers"));
    EXPECT_TRUE(level.m_CustomerSpawningDisabled) << "a tutorial's message reaches the level";
    EXPECT_EQ(level.GetMicroGamePlayfield(), nullptr);

    const CLevelFigures figures = GetCurrentLevelFigures();
    EXPECT_EQ(figures.m_LevelOptions, &level);
    EXPECT_EQ(figures.m_LevelIndex, 4);
    EXPECT_FLOAT_EQ(figures.m_RequiredRevenue, 640.0f);
    EXPECT_FLOAT_EQ(figures.m_ExpertGoal, 99990.0f);
    EXPECT_FLOAT_EQ(figures.m_MasterGoal, 2000.0f);
    EXPECT_FLOAT_EQ(figures.m_RevenueToCountUp, 12.5f);
    EXPECT_EQ(figures.m_Customers, 9);
    EXPECT_EQ(figures.m_CustomersSpawned, 5);
    EXPECT_EQ(figures.m_CustomersLost, 1);
    EXPECT_EQ(figures.m_NewItems, 1);
    EXPECT_FALSE(figures.m_FirstReturnRewardAchieved || figures.m_SecondReturnRewardAchieved);

    // The returns rewards are the run's: the first line alone, then both.
    level.GetRun().SetFirstReturnRewardAchieved();
    EXPECT_TRUE(GetCurrentLevelFigures().m_FirstReturnRewardAchieved);
    EXPECT_FALSE(GetCurrentLevelFigures().m_SecondReturnRewardAchieved);
    level.GetRun().SetSecondReturnRewardAchieved();
    EXPECT_TRUE(GetCurrentLevelFigures().m_SecondReturnRewardAchieved);
}

TEST_F(LevelOptionsTest, GivesThePlayerAndStatsTokens)
{
    CLevelOptions level;
    level.m_DisplayName = "Busy Saturday";
    level.m_SecondsPlayed = 90.5f;
    struct Expected {
        const char* token;
        const char* text;
    };
    const auto check = [](const CTextSubstitutionList& list, std::initializer_list<Expected> expected) {
        for (const Expected& e : expected)
            EXPECT_EQ(std::string(list.Apply(CJString(e.token)).GetText()), e.text) << e.token;
    };

    // Without a player or any measured frame, everything reads as nothing.
    CLevelSetDouble levelSet;
    CTextSubstitutionList empty;
    level.AddPlayerSubstitutions(empty);
    level.AddTextSubstitutions(empty);
    check(empty, {{"Previously Completed", "0"},
                  {"First Time Player", "0"},
                  {"Difficulty", "Kids"},
                  {"Level Name", "Busy Saturday"},
                  {"Seconds", "90"},
                  {"P_FPS", "0"},
                  {"A_FPS", "0"},
                  {"Return Clicks", "0"},
                  {"Advice", ""}});

    levelSet.m_HasPlayer = true;
    levelSet.m_PlayerFigures.m_TimesCompleted = 2;
    levelSet.m_PlayerFigures.m_TimesFailed = 3;
    levelSet.m_PlayerFigures.m_BuildNumberCreatedWith = 24;
    levelSet.m_PlayerFigures.m_IsFirstTimePlaying = true;
    levelSet.m_PlayerFigures.m_Difficulty = 1;
    class CHireHelp final : public CNoAdvice {
    public:
        CJString GetNextAdviceText() const override { return CJString("Hire Help"); }
    } advice;
    const CServiceBinding<CAdviceService> adviceBinding(GetAdviceService(), advice);
    CLevelPlayStats& stats = level.GetPlayStats();
    stats.m_FrameCount = 4;
    stats.m_PresentRateSum = 240.0f;
    stats.m_AverageRateSum = 200.0f;
    stats.m_ReturnClicks = 7;
    stats.m_MaxQueueDepth = 3;
    C3DViewSettings& view = Get3DViewSettings();
    const C3DViewSettings before = view;
    view.m_DisplayWidth = 1280;
    view.m_DisplayHeight = 1024;
    CTextSubstitutionList list;
    level.AddPlayerSubstitutions(list);
    level.AddTextSubstitutions(list);
    view = before;
    EXPECT_EQ(levelSet.m_FiguresAskedFor, &level) << "the level set is asked for this level's figures";
    check(list, {{"Previously Completed", "2"},
                 {"Previously Failed", "3"},
                 {"Build Player Created With", "24"},
                 {"First Time Player", "1"},
                 {"Difficulty", "Standard"},
                 {"P_FPS", "60"},
                 {"A_FPS", "50"},
                 {"FullScreen", GetScreenFrame().IsFullScreen() ? "1" : "0"},
                 {"Screen Width", "1280"},
                 {"Screen Height", "1024"},
                 {"Screen AspectRatio", "1.250"},
                 {"Return Clicks", "7"},
                 {"Max Queue Depth", "3"},
                 {"Pacifierused", "0"},
                 {"Advice", "Hire Help"}});
    // The frame count and the two sums have no names, so no token stands for them.
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        if (const CTextSubstitution* const entry = list.GetAt(i)) {
            EXPECT_FALSE(entry->m_Token.IsEmpty()) << "entry " << i;
        }
    }
}

namespace {

// The sample font "Plain White 12" as the customer options' level time font, beside the sample customer content
// that the customer options' defaults name.
class LevelSpawnTextTest : public FontFixture {
protected:
    LevelSpawnTextTest()
    {
        for (const char* name : {"Fonts/Plain White 12.FONT.TXT", "-Heart Full.TGA", "-Heart Empty.TGA",
                                 "-Heart Empty Warning.TGA", "!None.Audio.txt", "Customer Mad Flashing.Audio.txt",
                                 "Move In Baloon.FOO"})
            m_Folder.Write(std::string("Resources/") + name,
                           ReadWholeFile(SourcePath(std::string("data/Resources/") + name)));
        // Entry 0 of the font list stands for no font.
        m_Folder.Write("Resources/Fonts/!Blank.FONT.TXT", "CFont\r\n{\r\n}\r\n");
        m_Folder.Write("Resources/Customer Options.Object.txt",
                       "CCustomerOptions\r\n{\r\nLevel Time Font=Plain White 12\r\n}\r\n");
        GetSequenceList().Open(nullptr, "Resources", 0);
        GetAudioList()->Open(nullptr, "Resources", 0);
        GetFrameOverlayOptionsList().Open(nullptr, "Resources", 0);
        GetFontList().Open("Fonts", "Resources|Fonts", 0);
        GetGeneralObjectArray()->Open("General Objects", "Resources", 0);
    }
    ~LevelSpawnTextTest() override
    {
        GetGeneralObjectArray()->Clear();
        GetFontList().ClearEntries();
        GetFrameOverlayOptionsList().ClearEntries();
        GetAudioList()->ClearEntries();
        GetSequenceList().ClearEntries();
    }
};

} // namespace

TEST_F(LevelSpawnTextTest, ShowsTheSecondsPlayedOverTheLineLimit)
{
    CLevelOptions level;
    level.m_SecondsPlayed = 74.5f;
    CFrame target;
    ASSERT_NE(target.Create(120, 60, 32), 0);
    CGetBoundsProxyFrame drawn(&target);
    level.DrawSpawnLimitingText(drawn);

    CFont* const font = GetFontList().GetAt(GetFontList().Find("Plain White 12", -1));
    ASSERT_NE(font, nullptr);
    CGetBoundsProxyFrame expected(&target);
    font->DrawNumber(expected, 10, 10, 74);
    font->DrawNumber(expected, 10, 10 + font->GetSize(), 3);
    const CRect& bounds = drawn.GetBounds();
    EXPECT_EQ(bounds.m_Left, expected.GetBounds().m_Left);
    EXPECT_EQ(bounds.m_Top, expected.GetBounds().m_Top);
    EXPECT_EQ(bounds.m_Right, expected.GetBounds().m_Right);
    EXPECT_EQ(bounds.m_Bottom, expected.GetBounds().m_Bottom);
    EXPECT_GE(bounds.m_Left, 10);
    EXPECT_GT(bounds.m_Bottom, 10 + font->GetSize()) << "the limit stands on the second line";
}

TEST_F(LevelOptionsTest, ScriptsReadTheLevelsNumberAndSendItControlMessages)
{
    const std::unique_ptr<CLevelOptions> entry = ReadLevel("Location Playfield=Shop\r\n");
    CLevelOptions& level = *HoldLevelClone(GetCurrentLevelHolder(), *entry);
    CLevelSetDouble levelSet;
    levelSet.m_CurrentLevel = 2;
    CLevelExpression number;
    const CExpressionContext context;
    CExpressionValue value;
    number.Evaluate(context, value);
    EXPECT_EQ(value.GetType(), CExpressionValue::kInteger);
    EXPECT_EQ(value.AsInt(), 3) << "the third level of the set";
    level.m_IsTutorialLevel = true;
    number.Evaluate(context, value);
    EXPECT_EQ(value.AsInt(), 0) << "tutorial levels count as level 0";

    CSprite* const counter = level.m_PlayfieldClone->FindSpriteByName("Counter");
    auto* const broadcast = new CBroadcastMessageSpritePlugIn;
    broadcast->m_MessageToSend = "Disable Customers";
    counter->AddPlugIn(broadcast);
    std::vector<std::string> heard;
    counter->AddAI(new CHearingAI(heard));
    level.m_PlayfieldClone->Update(1.0f / 60.0f);
    EXPECT_TRUE(level.m_CustomerSpawningDisabled);
    EXPECT_EQ(heard, std::vector<std::string>{"Disable Customers"}) << "and then the playfield hears it";
}

// Each goal's effect is spawned once, in the step whose count-up reaches the goal: a display landing exactly on a
// goal has reached it, and one a cent short has not; the player's record keeps the expert and master goals reached.
// The rules give the goals the effect sequences 1, 2 and 3.
TEST_F(LevelOptionsTest, CelebratesEachGoalOnceWhenTheCountedRevenueReachesItExactly)
{
    const ProcessStatsScope statistics(m_Folder.Path());
    const RulesInMemory rules;
    rules.Get().m_GoalAchievedSequence = 1;
    rules.Get().m_ExpertGoalAchievedSequence = 2;
    rules.Get().m_MasterGoalAchievedSequence = 3;
    const std::unique_ptr<CLevelOptions> entry = ReadLevel(
        "Location Playfield=Shop\r\nCustomers=4\r\nRequired Revenue=300\r\nExpert Goal=450\r\nMaster Goal=600\r\n");
    const struct Case {
        // Payments, each counted up in full before the next.
        std::vector<float> payments;
        std::vector<int32_t> effects;
    } cases[] = {
        {{299.99f}, {}},
        {{300.0f}, {1}},
        {{449.99f}, {1}},
        {{450.0f}, {1, 2}},
        {{600.0f}, {1, 2, 3}},
        {{300.0f, 150.0f, 150.0f}, {1, 2, 3}},
        {{250.0f, 50.0f, 149.99f, 0.01f}, {1, 2}},
    };
    for (const Case& c : cases) {
        CLevelOptions& level = *HoldLevelClone(GetCurrentLevelHolder(), *entry);
        CGameState::Get().ClearLevelValues();
        CPlayerStatsForLevel* const record = CStats::Get().GetCurrentLevelStats();
        ASSERT_NE(record, nullptr);
        record->m_ExpertGoalAchieved = false;
        record->m_MasterGoalAchieved = false;
        for (const float payment : c.payments) {
            CGameState::Get().AddRevenue(payment);
            level.AddToRevenueCountUp(payment);
            // Steps of a frame, as the game counts up, until the display shows all of it.
            for (int step = 0; step < 10000 && level.GetRevenueToCountUp() > 0.0f; ++step)
                level.Update(1.0f / 60.0f, true);
        }
        std::vector<int32_t> effects;
        const CSpriteList& spawned = level.m_PlayfieldClone->GetOrCreateLayer("Effects")->GetSprites();
        for (int32_t i = 0; i < spawned.GetCount(); ++i)
            effects.push_back(spawned.At(i)->GetSequenceId());
        std::sort(effects.begin(), effects.end());
        const auto reached = [&](int32_t goal) { return std::count(c.effects.begin(), c.effects.end(), goal) > 0; };
        EXPECT_EQ(effects, c.effects) << "payments from " << c.payments.front() << " (" << c.payments.size() << ")";
        EXPECT_EQ(record->IsExpertGoalAchieved(), reached(2)) << "payments from " << c.payments.front();
        EXPECT_EQ(record->IsMasterGoalAchieved(), reached(3)) << "payments from " << c.payments.front();
    }
    CGameState::Get().ClearLevelValues();
}
