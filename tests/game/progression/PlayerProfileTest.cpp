/*
 * Exercises CStats and the CPlayerStats profiles it lists: first how profiles are created,
 * inserted, deleted and looked up, then the records each profile keeps per level, then the figures
 * derived from those records. The fixture gives each test a fresh data folder with opened
 * libraries and a CStats on a file in it. A CLevelSetDouble is never passed to the code under
 * test; declaring one and setting its fields is enough to steer the results. The changed flag
 * stays set until a save, so a check of it counts only after Clean has cleared it.
 */
#include "game/progression/profiles/PlayerStats.h"

#include "PlayerProfileTestContent.h"

#include "game/LevelSetDouble.h"

#include "game/progression/profiles/PlayerStatsForLevel.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/state/GameState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Content = PlayerProfileContent;

// Copies the array into a vector so that one EXPECT_EQ compares length, order and values together.
// An empty array gives an empty vector.
std::vector<int32_t> Values(const CPropertyArray<int32_t>& list)
{
    std::vector<int32_t> values;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        values.push_back(list[i]);
    return values;
}

class PlayerProfileTest : public testing::Test {
protected:
    // The default channel is the one an installation without a channel file runs, so such a
    // profile belongs to the running channel. The tests hand the result straight to AddPlayer and
    // do not delete it.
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
        // The comma goes in front of each name but the first: two profiles give "Bob,Ann", and an
        // empty list gives an empty string.
        for (int32_t i = 0; i < stats.GetPlayerCount(); ++i)
            names += std::string(i ? "," : "") + stats.GetPlayer(i)->m_Name.GetText();
        return names;
    }

    // Statistics whose changed flag is clear.
    void Clean(CStats& stats) const { ASSERT_TRUE(stats.Save()) << stats.GetPath().GetText(); }

    // Has to stay declared before m_Stats, whose initializer calls PathOf on it. Members are
    // destroyed in reverse, so the statistics are gone before the libraries are emptied and the
    // folder goes.
    Content m_Content;
    CStats m_Stats{m_Content.PathOf("Stats.dat").c_str()};
};

TEST_F(PlayerProfileTest, ANewProfileIsOfTheRunningChannelWithItsMannequinDefaults)
{
    // The returned profile is already in the list and current; no AddPlayer call follows.
    CPlayerStats* const player = m_Stats.CreatePlayer();
    ASSERT_EQ(m_Stats.GetCurrentPlayer(), player);
    EXPECT_TRUE(m_Stats.IsDirty());
    EXPECT_STREQ(player->m_Channel.GetText(), "Corvane") << "the channel of an installation without a channel file";
    EXPECT_TRUE(player->m_Name.IsEmpty());
    // The number differs from run to run, so only its range can be checked: 0 to 1999999.
    EXPECT_LT(player->m_ID, 2000000u);
    EXPECT_EQ(player->m_BuildNumberCreatedWith, 24u);
    EXPECT_EQ(player->m_Difficulty, 2u);
    // Mannequins 3 and 4 use the same two customers as 1 and 2, but wear nothing here.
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
    // In library indices this is 1, 3, 0, 2: what the mannequins wear, in mannequin order, and
    // then an item that none of them wears.
    EXPECT_EQ(Values(player->m_DiscoveredItems),
              (std::vector<int32_t>{maleHula, noseBone, femaleHula, Content::Item("Male_TShirtJeans")}));

    // Applied once per profile, whatever the lists hold by then.
    player->ApplyMannequinDefaults();
    EXPECT_EQ(player->m_DiscoveredItems.GetCount(), 4);

    // Every profile draws its own identity.
    CPlayerStats* const second = m_Stats.CreatePlayer();
    // CreatePlayer places a second profile at index 1, unlike AddPlayer, which would place it at
    // 0, in front of the first.
    EXPECT_EQ(m_Stats.GetCurrentPlayerIndex(), 1);
    EXPECT_LT(second->m_ID, 2000000u);
}

// With n profiles listed, the new one lands at index n - 1, or at 0 in an empty list. The first
// profile added therefore stays last: Di, added to three, gets index 2 and Ann moves to 3.
TEST_F(PlayerProfileTest, AnAddedProfileGoesInFrontOfTheLastAndBecomesCurrent)
{
    // The steps build on one another in the same list, so their order matters; the second column
    // is the whole list after the step.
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
        // The step before left the changed flag set, so without this save the check at the end of
        // the loop would pass whatever AddPlayer did.
        Clean(m_Stats);
        m_Stats.AddPlayer(NewProfile(step.name));
        EXPECT_EQ(Names(m_Stats), step.order);
        EXPECT_EQ(m_Stats.GetCurrentPlayerIndex(), step.current) << step.name;
        EXPECT_TRUE(m_Stats.IsDirty());
    }
}

// Deleting in front of the current profile lowers its index by one, so the same profile stays
// current (2 becomes 1). Deleting behind it changes nothing. Deleting the current one picks
// another profile of the running channel, and -1 when only other channels' profiles, or none, are
// left.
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
        // Each case needs a list of its own, as the profiles of the case before would shift the
        // indices.
        CStats stats(m_Content.PathOf("Stats.dat").c_str());
        // Each later profile goes in front of the first one added, so the last is added first.
        stats.AddPlayer(NewProfile("P", c.channels.back()));
        // For channels A, B, C the calls add C, then A in front of it, then B in front of it,
        // which gives A, B, C. The bound i + 1 leaves out the last one, which is in the list
        // already.
        for (size_t i = 0; i + 1 < c.channels.size(); ++i)
            stats.AddPlayer(NewProfile("P", c.channels[i]));
        // Every AddPlayer moved the current index to the profile it added, so the case's own value
        // can be set only after the last of them.
        stats.m_CurrentPlayer = static_cast<uint32_t>(c.current);
        stats.DeletePlayer(c.deleted);
        const auto count = static_cast<int32_t>(c.channels.size());
        // Index 5 in a list of two is outside, so the count stays 2.
        EXPECT_EQ(stats.GetPlayerCount(), c.deleted < count ? count - 1 : count);
        EXPECT_EQ(stats.GetCurrentPlayerIndex(), c.expected) << "current " << c.current << ", deleted " << c.deleted;
        if (c.expected < 0) {
            EXPECT_EQ(stats.GetCurrentPlayer(), nullptr);
        }
    }
}

// Only profiles of the running channel count, and only whole names: "An" does not clash with
// "Ann". Passing a profile to ignore lets it keep its own name, as when it is renamed.
TEST_F(PlayerProfileTest, ANameIsTakenByAnotherProfileOfTheChannelWhateverItsCase)
{
    m_Stats.AddPlayer(NewProfile("Ann"));
    // Bob goes in front of Ann and becomes current, at index 0. His name still counts as free, so
    // the channel that matters is the running one, not that of the current profile.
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

// Asking for level n creates the records up to n that are not there yet, so asking for level 2 of
// a new profile leaves three. A negative level gives null and creates nothing.
TEST_F(PlayerProfileTest, LevelRecordsGrowOnDemandAndMarkTheStatisticsChanged)
{
    CPlayerStats* const player = m_Stats.CreatePlayer();
    EXPECT_EQ(player->GetLevelStats(-1), nullptr);
    // Asked through the statistics, the record comes from the current profile, which is why the
    // profile's own GetLevelStats(2) returns the same pointer below.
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
    // Taking the start state marks the level played even when there is no state to take.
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
    // Failures are counted rather than flagged, so a repeated call is a change again.
    third->RecordFailure();
    third->RecordFailure();
    EXPECT_EQ(third->m_TimesFailed, 2u);
    EXPECT_TRUE(m_Stats.IsDirty());
}

// A level's win hands the state it ended in on to the next level until that level is played: won again before, it
// puts its state there in place of the earlier win's; won again after, it leaves the next level's start as it was.
// What the win did for the savings the map counts comes back with it.
TEST_F(PlayerProfileTest, CompletingALevelHandsItsStateToTheNextLevelUntilThatIsPlayed)
{
    CPlayerStats* const player = m_Stats.CreatePlayer();
    CGameState state;
    state.ResetToDefaults();
    // The cases run in order on one profile, each starting from what the one before left. The 300
    // of the second win is still level 1's start after the wins with 900 and 700, because level 1
    // was played in between.
    struct Case {
        float money;
        bool nextPlayed;
        EDaySavings savings;
        float nextMoney;
    } const cases[] = {
        {100.0f, false, EDaySavings::Added, 100.0f},
        {300.0f, false, EDaySavings::InPlaceOfEarlier, 300.0f},
        {900.0f, true, EDaySavings::NotReached, 300.0f},
        {700.0f, true, EDaySavings::NotReached, 300.0f},
    };
    for (const Case& c : cases) {
        state.m_SpendableMoney = c.money;
        // Marks level 1 as played. The state stays in the record, so GetStartGameState still
        // returns it below.
        if (c.nextPlayed)
            player->GetLevelStats(1)->TakeStartGameState();
        Clean(m_Stats);
        EXPECT_EQ(player->RecordLevelCompleted(0, state), c.savings) << c.money;
        EXPECT_TRUE(m_Stats.IsDirty());
        const CGameState* const next = player->GetLevelStats(1)->GetStartGameState();
        ASSERT_NE(next, nullptr) << c.money;
        // The loop reuses the one state object with new money each time; a record pointing at it
        // would show 900 where 300 is expected.
        EXPECT_NE(next, &state) << "a clone";
        EXPECT_FLOAT_EQ(next->m_SpendableMoney, c.nextMoney) << c.money;
    }
    const CPlayerStatsForLevel* const first = player->GetLevelStats(0);
    EXPECT_TRUE(first->HasBeenCompleted());
    // All four wins count, also the two that handed nothing on.
    EXPECT_EQ(first->m_TimesCompleted, 4u);

    // The level editor's arrows won a level past two not won: a win behind it hands its state on to a next level not
    // played, but the map counts the state of the furthest level won, which it never reaches.
    CPlayerStats* const moved = m_Stats.CreatePlayer();
    state.m_SpendableMoney = 40.0f;
    // Marks level 3 played and creates the records of levels 0 to 2, which stay unplayed and not
    // won.
    moved->GetLevelStats(3)->TakeStartGameState();
    EXPECT_EQ(moved->RecordLevelCompleted(3, state), EDaySavings::Added);
    state.m_SpendableMoney = 25.0f;
    // Level 2 is unplayed and takes the 25, but level 3 is the furthest win, so the net worth
    // stays at the 40 that level 4 starts with.
    EXPECT_EQ(moved->RecordLevelCompleted(1, state), EDaySavings::NotReached);
    ASSERT_NE(moved->GetLevelStats(2)->GetStartGameState(), nullptr);
    EXPECT_FLOAT_EQ(moved->GetLevelStats(2)->GetStartGameState()->m_SpendableMoney, 25.0f);
    EXPECT_FLOAT_EQ(moved->GetLevelStats(4)->GetStartGameState()->m_SpendableMoney, 40.0f);
    EXPECT_FLOAT_EQ(moved->GetNetWorth(), 40.0f);

    // A tutorial after the standard levels is marked on the map at once; one that leads the campaign is left for
    // the map to mark, as a day is. Neither hands a state on.
    CLevelSetDouble levelSet;
    levelSet.m_FirstTutorialLevel = 4;
    // From here on the other profile is used again. It is no longer the current one, yet its
    // changes still mark the statistics changed.
    Clean(m_Stats);
    player->RecordTutorialLevelCompleted(4);
    const CPlayerStatsForLevel* const tutorial = player->GetLevelStats(4);
    EXPECT_TRUE(tutorial->HasBeenCompleted());
    EXPECT_TRUE(tutorial->IsMarkedOnWorldMap());
    EXPECT_EQ(tutorial->m_TimesCompleted, 1u);
    EXPECT_EQ(player->GetLevelStats(5)->GetStartGameState(), nullptr);
    EXPECT_TRUE(m_Stats.IsDirty());
    // With -1 no tutorial follows the standard levels, so completing level 6 leaves the map mark
    // unset.
    levelSet.m_FirstTutorialLevel = -1;
    player->RecordTutorialLevelCompleted(6);
    EXPECT_TRUE(player->GetLevelStats(6)->HasBeenCompleted());
    EXPECT_FALSE(player->GetLevelStats(6)->IsMarkedOnWorldMap());
    EXPECT_EQ(player->GetLevelStats(7)->GetStartGameState(), nullptr);
}

// Counts from level 0 while records are completed and stops at the first tutorial level:
// completed, not completed, completed gives 0, and three completed with the first tutorial at 2
// give 1. The result is -1 when level 0 already stops the count.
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
        // Asking for the record creates it, so a case without entries tests a profile with no
        // records at all.
        for (size_t i = 0; i < c.completed.size(); ++i)
            player.GetLevelStats(static_cast<int32_t>(i))->m_HasBeenCompleted = c.completed[i];
        levelSet.m_FirstTutorialLevel = c.firstTutorial;
        EXPECT_EQ(player.GetLastCompletedLevel(), c.expected)
            << c.completed.size() << " records, first tutorial " << c.firstTutorial;
    }
}

// With levels 0 and 1 won, the worth is read from the start state of level 2. It is 0 as long as
// that record or its state is absent.
TEST_F(PlayerProfileTest, NetWorthIsThatOfTheStartStateAfterTheFurthestCompletedLevel)
{
    CPlayerStats player;
    EXPECT_FLOAT_EQ(player.GetNetWorth(), 0.0f);
    player.GetLevelStats(0)->m_HasBeenCompleted = true;
    player.GetLevelStats(1)->m_HasBeenCompleted = true;
    EXPECT_FLOAT_EQ(player.GetNetWorth(), 0.0f) << "no record of level 2";
    // Called only for its effect: it creates the record of level 2, still without a start state.
    player.GetLevelStats(2);
    EXPECT_FLOAT_EQ(player.GetNetWorth(), 0.0f) << "no start state";
    CGameState state;
    state.ResetToDefaults();
    state.m_SpendableMoney = 250.0f;
    player.GetLevelStats(2)->SetStartGameState(state);
    // Gives level 1 a state as well, so the worth has to come from the right record and not just
    // from the only one with a state.
    player.GetLevelStats(1)->SetStartGameState(CGameState());
    EXPECT_FLOAT_EQ(player.GetNetWorth(), 250.0f);

    // A level won past one not won (the level editor's arrows lead there): the map counts the state after it, up to
    // the first tutorial level that follows the standard ones.
    state.m_SpendableMoney = 610.0f;
    player.GetLevelStats(4)->m_HasBeenCompleted = true;
    player.GetLevelStats(5)->SetStartGameState(state);
    // Level 4 is won and level 3 is not. Without a tutorial limit the worth is the 610 at the
    // start of level 5; a first tutorial at 4 or 2 shuts level 4 out, which leaves level 1 and the
    // 250 of level 2; at 0 no level counts.
    struct Case { int32_t firstTutorial; int32_t furthest; float worth; } const cases[] = {
        {-1, 4, 610.0f}, {4, 1, 250.0f}, {2, 1, 250.0f}, {0, -1, 0.0f},
    };
    CLevelSetDouble levelSet;
    for (const Case& c : cases) {
        levelSet.m_FirstTutorialLevel = c.firstTutorial;
        EXPECT_EQ(player.GetFurthestCompletedLevel(), c.furthest) << c.firstTutorial;
        EXPECT_FLOAT_EQ(player.GetNetWorth(), c.worth) << c.firstTutorial;
        // The gap at level 2 holds the unbroken run at 1, even where the furthest win is 4.
        EXPECT_EQ(player.GetLastCompletedLevel(), std::min(c.furthest, 1)) << c.firstTutorial;
    }
}

// Level 0 gives three stars for completion, expert goal and master goal, and level 1 gives one,
// four in all. The gold rewards are the second return rewards of levels 0 and 4. A first return
// reward adds to neither count.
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

// Levels are checked in order up to the one marked as last standard. Each needs a record with the
// master goal, and one that has returns needs the gold reward too. An empty level set passes, as
// nothing in it can fail.
TEST_F(PlayerProfileTest, PerfectingTheStandardLevelsNeedsEveryMasterGoalAndGoldReward)
{
    // Two fields describe the level (returns, lastStandard) and two what the profile achieved
    // there (master, gold); the loop below sends them to the level set double and to the record.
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
        // The loop index also reads c.levels, so a case must not ask for more records than it has
        // levels.
        for (size_t i = 0; i < c.records; ++i) {
            CPlayerStatsForLevel& record = *player.GetLevelStats(static_cast<int32_t>(i));
            record.m_MasterGoalAchieved = c.levels[i].master;
            record.m_SecondReturnRewardAchieved = c.levels[i].gold;
        }
        EXPECT_EQ(player.HasPerfectedStandardLevels(), c.perfected) << c.what;
    }
}

// The mannequin defaults have put four items in the list in another order, so the expected 4, 3,
// 2, 1, 0 shows that the list is replaced and not appended to.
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

// Only 0 has a name of its own; any other tested value, even 7, reads "Standard".
TEST_F(PlayerProfileTest, TheEasiestDifficultyIsNamedKids)
{
    CPlayerStats player;
    for (const uint32_t difficulty : {0u, 1u, 2u, 7u}) {
        player.m_Difficulty = difficulty;
        EXPECT_STREQ(player.GetDifficultyName().GetText(), difficulty == 0 ? "Kids" : "Standard") << difficulty;
    }
}

} // namespace
