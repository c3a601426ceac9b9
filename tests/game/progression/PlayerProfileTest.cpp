#include "game/progression/profiles/PlayerStats.h"

#include "PlayerProfileTestContent.h"

#include "game/LevelSetDouble.h"

#include "game/progression/profiles/PlayerStatsForLevel.h"
#include "game/progression/profiles/ProfileValueBounds.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/state/GameState.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Content = PlayerProfileContent;

std::vector<int32_t> Values(const CPropertyArray<int32_t>& list)
{
    std::vector<int32_t> values;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        values.push_back(list[i]);
    return values;
}

class PlayerProfileTest : public testing::Test {
protected:
    static CPlayerStats* NewProfile(const char* name, const char* channel = "Corvane")
    {
        auto* const player = new CPlayerStats;
        player->m_Name = name;
        player->m_Channel = channel;
        return player;
    }

    // The names of the profiles, in order.
    static std::string Names(const CStats& stats)
    {
        std::string names;
        for (int32_t i = 0; i < stats.GetPlayerCount(); ++i)
            names += std::string(i ? "," : "") + stats.GetPlayer(i)->m_Name.GetText();
        return names;
    }

    // Statistics whose changed flag is clear.
    void Clean(CStats& stats) const { ASSERT_TRUE(stats.Save()) << stats.GetPath().GetText(); }

    Content m_Content;
    CStats m_Stats{m_Content.PathOf("Stats.dat").c_str()};
};

TEST_F(PlayerProfileTest, ANewProfileIsOfTheRunningChannelWithItsMannequinDefaults)
{
    CPlayerStats* const player = m_Stats.CreatePlayer();
    ASSERT_EQ(m_Stats.GetCurrentPlayer(), player);
    EXPECT_TRUE(m_Stats.IsDirty());
    EXPECT_STREQ(player->m_Channel.GetText(), "Corvane") << "the channel of an installation without a channel file";
    EXPECT_TRUE(player->m_Name.IsEmpty());
    EXPECT_LT(player->m_ID, 2000000u);
    EXPECT_EQ(player->m_BuildNumberCreatedWith, 24u);
    EXPECT_EQ(player->m_Difficulty, 2u);
    EXPECT_EQ(player->m_Mannequin1Customer, Content::Customer("Male_Mannequin"));
    EXPECT_EQ(player->m_Mannequin2Customer, Content::Customer("Female_Mannequin"));
    EXPECT_EQ(player->m_Mannequin3Customer, Content::Customer("Male_Mannequin"));
    EXPECT_EQ(player->m_Mannequin4Customer, Content::Customer("Female_Mannequin"));

    // Names the item library lacks are left out; each mannequin item is discovered right after it is worn.
    const int32_t maleHula = Content::Item("Male_Hula");
    const int32_t noseBone = Content::Item("NoseBone");
    const int32_t femaleHula = Content::Item("Female_Hula");
    EXPECT_EQ(Values(player->m_Mannequin1Items), (std::vector<int32_t>{maleHula, noseBone}));
    EXPECT_EQ(Values(player->m_Mannequin2Items), (std::vector<int32_t>{femaleHula}));
    EXPECT_TRUE(Values(player->m_Mannequin3Items).empty());
    EXPECT_TRUE(Values(player->m_Mannequin4Items).empty());
    EXPECT_EQ(Values(player->m_DiscoveredItems),
              (std::vector<int32_t>{maleHula, noseBone, femaleHula, Content::Item("Male_TShirtJeans")}));

    // Applied once per profile, whatever the lists hold by then.
    player->ApplyMannequinDefaults();
    EXPECT_EQ(player->m_DiscoveredItems.GetCount(), 4);

    // Every profile draws its own identity.
    CPlayerStats* const second = m_Stats.CreatePlayer();
    EXPECT_EQ(m_Stats.GetCurrentPlayerIndex(), 1);
    EXPECT_LT(second->m_ID, 2000000u);
}

TEST_F(PlayerProfileTest, AnAddedProfileGoesInFrontOfTheLastAndBecomesCurrent)
{
    struct Step {
        const char* name;
        const char* order;
        int32_t current;
    } const steps[] = {
        {"Ann", "Ann", 0},
        {"Bob", "Bob,Ann", 0},
        {"Cy", "Bob,Cy,Ann", 1},
        {"Di", "Bob,Cy,Di,Ann", 2},
    };
    for (const Step& step : steps) {
        Clean(m_Stats);
        m_Stats.AddPlayer(NewProfile(step.name));
        EXPECT_EQ(Names(m_Stats), step.order);
        EXPECT_EQ(m_Stats.GetCurrentPlayerIndex(), step.current) << step.name;
        EXPECT_TRUE(m_Stats.IsDirty());
    }
}

TEST_F(PlayerProfileTest, DeletingAProfileKeepsACurrentProfileOfTheChannel)
{
    struct Case {
        std::vector<const char*> channels;
        int32_t current;
        int32_t deleted;
        int32_t expected;
    } const cases[] = {
        {{"Corvane", "Corvane", "Corvane"}, 1, 1, 0},
        {{"Corvane", "Corvane", "Corvane"}, 2, 0, 1},
        {{"Corvane", "Corvane", "Corvane"}, 0, 2, 0},
        {{"Other", "Corvane", "Corvane"}, 2, 2, 1},
        {{"Other", "Corvane"}, 1, 1, -1},
        {{"Corvane"}, 0, 0, -1},
        // An index outside the list deletes nothing.
        {{"Corvane", "Corvane"}, 1, 5, 1},
    };
    for (const Case& c : cases) {
        CStats stats(m_Content.PathOf("Stats.dat").c_str());
        // Each later profile goes in front of the first one added, so the last is added first.
        stats.AddPlayer(NewProfile("P", c.channels.back()));
        for (size_t i = 0; i + 1 < c.channels.size(); ++i)
            stats.AddPlayer(NewProfile("P", c.channels[i]));
        stats.m_CurrentPlayer = static_cast<uint32_t>(c.current);
        stats.DeletePlayer(c.deleted);
        const auto count = static_cast<int32_t>(c.channels.size());
        EXPECT_EQ(stats.GetPlayerCount(), c.deleted < count ? count - 1 : count);
        EXPECT_EQ(stats.GetCurrentPlayerIndex(), c.expected) << "current " << c.current << ", deleted " << c.deleted;
        if (c.expected < 0) {
            EXPECT_EQ(stats.GetCurrentPlayer(), nullptr);
        }
    }
}

TEST_F(PlayerProfileTest, ANameIsTakenByAnotherProfileOfTheChannelWhateverItsCase)
{
    m_Stats.AddPlayer(NewProfile("Ann"));
    m_Stats.AddPlayer(NewProfile("Bob", "Other"));
    CPlayerStats* const ann = m_Stats.GetPlayer(m_Stats.FindPlayerOfChannel(CJString("Corvane")));
    struct Case {
        const char* name;
        const CPlayerStats* ignore;
        bool taken;
    } const cases[] = {
        {"Ann", nullptr, true}, {"aNN", nullptr, true}, {"Ann", ann, false}, {"Bob", nullptr, false},
        {"An", nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_Stats.IsNameTaken(CJString(c.name), c.ignore), c.taken) << c.name;
    // Channels compare with case.
    EXPECT_EQ(m_Stats.FindPlayerOfChannel(CJString("Other")), 0);
    EXPECT_EQ(m_Stats.FindPlayerOfChannel(CJString("other")), -1);
}

TEST_F(PlayerProfileTest, LevelRecordsGrowOnDemandAndMarkTheStatisticsChanged)
{
    CPlayerStats* const player = m_Stats.CreatePlayer();
    EXPECT_EQ(player->GetLevelStats(-1), nullptr);
    CPlayerStatsForLevel* const third = m_Stats.GetLevelStats(2);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(player->GetLevelStatsCount(), 3);
    EXPECT_EQ(player->GetLevelStats(2), third);
    EXPECT_FALSE(third->HasBeenPlayed());
    EXPECT_EQ(third->GetStartGameState(), nullptr);

    // The current level of the level set picks the record.
    CLevelSetDouble levelSet;
    levelSet.m_CurrentLevel = 2;
    EXPECT_EQ(m_Stats.GetCurrentLevelStats(), third);

    // Setting a flag that is set already changes nothing.
    Clean(m_Stats);
    EXPECT_EQ(third->TakeStartGameState(), nullptr);
    EXPECT_TRUE(third->HasBeenPlayed());
    EXPECT_TRUE(m_Stats.IsDirty());
    Clean(m_Stats);
    third->MarkPlayed();
    EXPECT_FALSE(m_Stats.IsDirty());
    third->MarkOnWorldMap();
    EXPECT_TRUE(third->IsMarkedOnWorldMap());
    EXPECT_TRUE(m_Stats.IsDirty());
    Clean(m_Stats);
    third->MarkOnWorldMap();
    EXPECT_FALSE(m_Stats.IsDirty());
    third->RecordFailure();
    third->RecordFailure();
    EXPECT_EQ(third->m_TimesFailed, 2u);
    EXPECT_TRUE(m_Stats.IsDirty());
}

// The first completion hands its state on to the next level; every completion after it (a level played again, or
// one the level editor moved the player past) adds its savings to the start states the later levels have, which keep
// their purchases, so that nothing the end of a level told goes missing.
TEST_F(PlayerProfileTest, CompletingALevelHandsItsStateOnAndItsSavingsToEveryLaterLevel)
{
    CPlayerStats* const player = m_Stats.CreatePlayer();
    CGameState state;
    state.ResetToDefaults();
    state.m_SpendableMoney = 100.0f;
    player->RecordLevelCompleted(0, state, 60.0f);
    const CPlayerStatsForLevel* const first = player->GetLevelStats(0);
    EXPECT_TRUE(first->HasBeenCompleted());
    ASSERT_NE(player->GetLevelStats(1)->GetStartGameState(), nullptr);
    EXPECT_FLOAT_EQ(player->GetLevelStats(1)->GetStartGameState()->m_SpendableMoney, 100.0f);
    EXPECT_NE(player->GetLevelStats(1)->GetStartGameState(), &state) << "a clone";

    // Played again, before the next level or after it, the level adds what it saved.
    state.m_SpendableMoney = 300.0f;
    player->RecordLevelCompleted(0, state, 70.0f);
    EXPECT_FLOAT_EQ(player->GetLevelStats(1)->GetStartGameState()->m_SpendableMoney, 170.0f);
    player->GetLevelStats(1)->TakeStartGameState();
    player->RecordLevelCompleted(0, state, 80.0f);
    EXPECT_EQ(first->m_TimesCompleted, 3u);
    EXPECT_FLOAT_EQ(player->GetLevelStats(1)->GetStartGameState()->m_SpendableMoney, 250.0f);

    // A level the editor moved the player to was played from no start state of its own, past a level not won yet:
    // that level's win hands the next one its state, and its savings reach the levels beyond, up to the bound of
    // the money a profile keeps.
    CPlayerStats* const moved = m_Stats.CreatePlayer();
    state.m_SpendableMoney = 10.0f;
    moved->GetLevelStats(1)->SetStartGameState(state);
    state.m_SpendableMoney = 40.0f;
    moved->GetLevelStats(3)->TakeStartGameState();
    moved->RecordLevelCompleted(3, state, 40.0f);
    moved->GetLevelStats(5)->SetStartGameState(state);
    moved->GetLevelStats(5)->GetStartGameState()->m_SpendableMoney = kMostProfileMoney - 1.0f;
    state.m_SpendableMoney = 25.0f;
    moved->RecordLevelCompleted(2, state, 25.0f);
    struct Case { int32_t level; float money; } const later[] = {{3, 25.0f}, {4, 65.0f}, {5, kMostProfileMoney}};
    for (const Case& c : later) {
        ASSERT_NE(moved->GetLevelStats(c.level)->GetStartGameState(), nullptr) << c.level;
        EXPECT_FLOAT_EQ(moved->GetLevelStats(c.level)->GetStartGameState()->m_SpendableMoney, c.money) << c.level;
    }
    EXPECT_FLOAT_EQ(moved->GetLevelStats(1)->GetStartGameState()->m_SpendableMoney, 10.0f) << "an earlier level";

    // A tutorial after the standard levels is marked on the map at once; one that leads the campaign is left for
    // the map to mark, as a day is. Neither hands a state on.
    CLevelSetDouble levelSet;
    levelSet.m_FirstTutorialLevel = 4;
    Clean(m_Stats);
    player->RecordTutorialLevelCompleted(4);
    const CPlayerStatsForLevel* const tutorial = player->GetLevelStats(4);
    EXPECT_TRUE(tutorial->HasBeenCompleted());
    EXPECT_TRUE(tutorial->IsMarkedOnWorldMap());
    EXPECT_EQ(tutorial->m_TimesCompleted, 1u);
    EXPECT_EQ(player->GetLevelStats(5)->GetStartGameState(), nullptr);
    EXPECT_TRUE(m_Stats.IsDirty());
    levelSet.m_FirstTutorialLevel = -1;
    player->RecordTutorialLevelCompleted(6);
    EXPECT_TRUE(player->GetLevelStats(6)->HasBeenCompleted());
    EXPECT_FALSE(player->GetLevelStats(6)->IsMarkedOnWorldMap());
    EXPECT_EQ(player->GetLevelStats(7)->GetStartGameState(), nullptr);
}

TEST_F(PlayerProfileTest, TheLastCompletedLevelEndsAtTheFirstGapOrTutorialLevel)
{
    struct Case {
        std::vector<bool> completed;
        int32_t firstTutorial;
        int32_t expected;
    } const cases[] = {
        {{}, -1, -1},
        {{true, true, false}, -1, 1},
        {{true, true, true}, -1, 2},
        {{false, true}, -1, -1},
        {{true, false, true}, -1, 0},
        {{true, true, true}, 2, 1},
        {{true, true, true}, 0, -1},
    };
    CLevelSetDouble levelSet;
    for (const Case& c : cases) {
        CPlayerStats player;
        for (size_t i = 0; i < c.completed.size(); ++i)
            player.GetLevelStats(static_cast<int32_t>(i))->m_HasBeenCompleted = c.completed[i];
        levelSet.m_FirstTutorialLevel = c.firstTutorial;
        EXPECT_EQ(player.GetLastCompletedLevel(), c.expected)
            << c.completed.size() << " records, first tutorial " << c.firstTutorial;
    }
}

TEST_F(PlayerProfileTest, NetWorthIsThatOfTheStartStateAfterTheLastCompletedLevel)
{
    CPlayerStats player;
    EXPECT_FLOAT_EQ(player.GetNetWorth(), 0.0f);
    player.GetLevelStats(0)->m_HasBeenCompleted = true;
    player.GetLevelStats(1)->m_HasBeenCompleted = true;
    EXPECT_FLOAT_EQ(player.GetNetWorth(), 0.0f) << "no record of level 2";
    player.GetLevelStats(2);
    EXPECT_FLOAT_EQ(player.GetNetWorth(), 0.0f) << "no start state";
    CGameState state;
    state.ResetToDefaults();
    state.m_SpendableMoney = 250.0f;
    player.GetLevelStats(2)->SetStartGameState(state);
    player.GetLevelStats(1)->SetStartGameState(CGameState());
    EXPECT_FLOAT_EQ(player.GetNetWorth(), 250.0f);
}

TEST_F(PlayerProfileTest, StarsAndGoldRewardsCountTheRecordsFlags)
{
    CPlayerStats player;
    CPlayerStatsForLevel& master = *player.GetLevelStats(0);
    master.m_HasBeenCompleted = true;
    master.m_ExpertGoalAchieved = true;
    master.SetMasterGoalAchieved();
    master.SetSecondReturnRewardAchieved();
    player.GetLevelStats(1)->m_HasBeenCompleted = true;
    player.GetLevelStats(2)->SetFirstReturnRewardAchieved();
    player.GetLevelStats(4)->SetSecondReturnRewardAchieved();
    EXPECT_EQ(player.CountStars(), 4);
    EXPECT_EQ(player.CountGoldRewards(), 2);
}

TEST_F(PlayerProfileTest, PerfectingTheStandardLevelsNeedsEveryMasterGoalAndGoldReward)
{
    struct Level {
        bool master;
        bool gold;
        bool returns;
        bool lastStandard;
    };
    struct Case {
        const char* what;
        std::vector<Level> levels;
        // Records the profile has, from level 0.
        size_t records;
        bool perfected;
    } const cases[] = {
        {"empty level set", {}, 0, true},
        {"all master goals", {{true, false, false, false}, {true, false, false, false}}, 2, true},
        {"a master goal missing", {{true, false, false, false}, {false, false, false, false}}, 2, false},
        {"a record missing", {{true, false, false, false}, {true, false, false, false}}, 1, false},
        {"returns without gold", {{true, false, true, false}}, 1, false},
        {"returns with gold", {{true, true, true, false}}, 1, true},
        {"levels after the last standard one", {{true, false, false, true}, {false, false, false, false}}, 1, true},
    };
    CLevelSetDouble levelSet;
    for (const Case& c : cases) {
        levelSet.m_Levels.clear();
        for (const Level& level : c.levels)
            levelSet.m_Levels.push_back({level.returns, level.lastStandard});
        CPlayerStats player;
        for (size_t i = 0; i < c.records; ++i) {
            CPlayerStatsForLevel& record = *player.GetLevelStats(static_cast<int32_t>(i));
            record.m_MasterGoalAchieved = c.levels[i].master;
            record.m_SecondReturnRewardAchieved = c.levels[i].gold;
        }
        EXPECT_EQ(player.HasPerfectedStandardLevels(), c.perfected) << c.what;
    }
}

TEST_F(PlayerProfileTest, DiscoveringAllItemsListsEveryItemFromTheHighestIndexDown)
{
    CPlayerStats player;
    player.ApplyMannequinDefaults();
    player.DiscoverAllItems();
    const auto count = static_cast<int32_t>(std::size(Content::kItems));
    std::vector<int32_t> expected;
    for (int32_t item = count - 1; item >= 0; --item)
        expected.push_back(item);
    EXPECT_EQ(Values(player.m_DiscoveredItems), expected);
}

TEST_F(PlayerProfileTest, TheEasiestDifficultyIsNamedKids)
{
    CPlayerStats player;
    for (const uint32_t difficulty : {0u, 1u, 2u, 7u}) {
        player.m_Difficulty = difficulty;
        EXPECT_STREQ(player.GetDifficultyName().GetText(), difficulty == 0 ? "Kids" : "Standard") << difficulty;
    }
}

} // namespace
