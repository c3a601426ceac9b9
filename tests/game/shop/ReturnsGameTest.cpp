/*
 * Drives a returns station through the sprite that owns it, and checks its bin, the reward check
 * that ends a level and the plug-ins that scripts use on it. A test puts a station in the layer
 * "Lot" and steps it, since the board exists only after an update; it then sets tiles directly,
 * sends presses or broadcasts, and reads the outcome from the station, its board and the held
 * level. That level and the served playfield are shared state, which the station and plug-ins
 * reach without being handed either.
 */
#include "game/shop/returns/ReturnsGame.h"

#include "core/math/Random.h"
#include "core/messages/Message.h"
#include "game/framework/sprites/MouseMessages.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/level/LevelRun.h"
#include "game/shop/returns/ReturnsGamePlugIns.h"
#include "game/shop/returns/ReturnsUpgrade.h"
#include "game/shop/tiles/GridGameBoard.h"
#include "game/shop/tiles/Tile.h"
#include "game/progression/endoflevel/EndOfLevelOptions.h"
#include "game/progression/rules/Rules.h"
#include "game/progression/state/GameState.h"

#include "ReturnsBin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr float kReturnsStep = ReturnsBinTest::kStep;

// Steps the station's sprite like its layer does, once per 1/60 s.
void Step(CReturnsGame& returns, int32_t steps = 1)
{
    for (int32_t i = 0; i < steps; ++i)
        returns.GetOwner()->Update();
}

// Fills the bottom row of the bin from the marks (see MakeBoard) and empties every other cell.
void FillBottomRow(CGridGameBoard& board, const char* marks)
{
    // Offsets and velocities go to zero with the styles, so nothing left of the starting bin is
    // still falling when the marks are laid.
    for (int32_t i = 0; i < board.m_Tiles.GetCount(); ++i) {
        board.m_Tiles[i]->m_TileStyle = 0;
        board.m_Tiles[i]->m_Offset[0] = board.m_Tiles[i]->m_Offset[1] = 0.0f;
        board.m_Tiles[i]->m_Velocity[0] = board.m_Tiles[i]->m_Velocity[1] = 0.0f;
    }
    // A string shorter than the bin is wide leaves the remaining columns empty, as the loop stops
    // at its terminator.
    for (int32_t column = 0; column < board.GetWidth() && marks[column]; ++column)
        board.GetTile(column, board.GetHeight() - 1)->m_TileStyle = ReturnsBinTest::StyleOfMark(marks[column]);
}

// The seconds from the start of the countdown until the line reaches the first reward or the check ends without
// one; -1 past a minute. The check then runs to its end.
float TimeTheCheck(CReturnsGame& returns)
{
    // A station that cannot run the check may finish it inside this call; the loop below then
    // takes no step and the result is 0.
    returns.StartRewardCheckCountdown();
    int32_t steps = 0;
    // The comparison relies on the order of the reward states: those up to kChecking are still
    // undecided, those after it are outcomes. The cap of 3600 steps is 60 seconds.
    while (returns.GetRewardState() <= CReturnsGame::kChecking && steps < 3600) {
        Step(returns);
        ++steps;
    }
    // These steps are not counted. They let a check that has reached the first reward go on to the
    // second, so callers read the final state although the time returned is that of the first
    // line.
    for (int32_t more = 0; returns.IsRewardCheckRunning() && more < 3600; ++more)
        Step(returns);
    // For example 270 steps give 4.5 seconds. Callers allow two steps of slack for rounding at the
    // boundaries.
    return steps < 3600 ? static_cast<float>(steps) * kReturnsStep : -1.0f;
}

TEST_F(ReturnsBinTest, TheStationBuildsItsBinFromItsUpgradeAndTheLevelsDropRate)
{
    Level().m_SecondsBetweenReturns = 2.0f;
    CReturnsGame& returns = AddReturnsStation(7, 12);
    // The upgrade alone builds nothing; the board is made by the first update.
    EXPECT_EQ(returns.GetBoard(), nullptr);
    Step(returns);
    ASSERT_NE(returns.GetBoard(), nullptr);
    EXPECT_EQ(returns.GetBoard()->GetWidth(), 7);
    EXPECT_EQ(returns.GetBoard()->GetHeight(), 12);
    EXPECT_EQ(returns.GetBoard()->GetOrigin()[0], 10.0f);
    EXPECT_EQ(returns.GetBoard()->GetOrigin()[1], 20.0f);
    EXPECT_EQ(FindReturnsGame(), &returns);
    int32_t x = 0;
    int32_t y = 0;
    returns.GetBinCentre(x, y);
    // The centre is relative to the station and leaves out its position (100, 50): 10 + 7 * 50 / 2
    // = 185 across and 20 + 12 * 50 / 2 = 320 down.
    EXPECT_EQ(x, 185);
    EXPECT_EQ(y, 320);

    // The first drop comes after the level's "Seconds Between Returns", four returns at a time.
    const int32_t before = returns.GetBoard()->GetFullness() * 84 + 0.5f;
    // Fullness is a fraction of the 7 * 12 = 84 cells, so multiplying by 84 and rounding gives the
    // tile count. With the step that built the bin, 61 steps have passed here, short of the 2
    // seconds.
    Step(returns, 60);
    EXPECT_EQ(static_cast<int32_t>(returns.GetBoard()->GetFullness() * 84 + 0.5f), before);
    // Now 121 steps have passed, just over 2 seconds, so exactly one drop has fallen.
    Step(returns, 60);
    EXPECT_EQ(static_cast<int32_t>(returns.GetBoard()->GetFullness() * 84 + 0.5f), before + 4);
}

TEST_F(ReturnsBinTest, TheSameLevelAlwaysStartsWithTheSameBinAndABiggerBinStartsAfresh)
{
    CReturnsGame& first = AddReturnsStation(7, 12);
    Step(first);
    const std::vector<std::string> bin = Marks(*first.GetBoard());
    // Reseeding between the two stations shows that the starting bin does not depend on the state
    // the logic random numbers happen to be in.
    GetLogicRandom().Seed(12345);
    // The fixture holds a single upgrade, so this call destroys the one given to the first
    // station, which must not be stepped from here on.
    CReturnsGame& second = AddReturnsStation(7, 12);
    Step(second);
    EXPECT_EQ(Marks(*second.GetBoard()), bin);

    // m_Upgrade is the second station's by now. A new size takes effect at RefreshAppearance,
    // without a step, and the wider bin gets a starting fill of 35 tiles.
    m_Upgrade->m_BinSize[0] = 8;
    second.RefreshAppearance();
    EXPECT_EQ(second.GetBoard()->GetWidth(), 8);
    EXPECT_EQ(CountTiles(*second.GetBoard()), 35);
}

TEST_F(ReturnsBinTest, EachCheckOutDropsAPowerUpAndAScriptCanChooseTheNextOne)
{
    CReturnsGame& returns = AddReturnsStation(7, 12);
    Step(returns);
    CMessage checkedOut("Customer Checked Out");
    // The broadcast goes through the playfield, so it reaches the station only because its sprite
    // stands in a layer.
    m_Playfield.BroadcastMessage(checkedOut);
    EXPECT_EQ(returns.GetBoard()->CountPowerUps(), 1);

    auto* const next = new CPowerUpStyleForNextCustomerCheckedOutSpritePlugIn;
    next->m_TileStyle = Style("Big Bomb");
    CPlugInUpdateInfo info;
    next->Update(info);
    EXPECT_TRUE(info.m_Done);
    EXPECT_EQ(returns.GetNextPowerUpStyle(), Style("Big Bomb"));
    m_Playfield.BroadcastMessage(checkedOut);
    EXPECT_EQ(returns.GetBoard()->CountPowerUps(), 2);
    bool bomb = false;
    // No step has run since the drop, so the new tile is still in row 0, the top row, whatever its
    // column.
    for (int32_t column = 0; column < 7; ++column)
        bomb = bomb || returns.GetBoard()->GetTile(column, 0)->m_TileStyle == Style("Big Bomb");
    EXPECT_TRUE(bomb);
    // -1 means that no style is chosen. A choice serves one check-out and is then gone.
    EXPECT_EQ(returns.GetNextPowerUpStyle(), -1);
    delete next;
}

TEST_F(ReturnsBinTest, TheScriptsSwitchTheBinsDropsAndCoinTimeOutsAndDropATile)
{
    // Without a returns station each does nothing and is done.
    for (CSpritePlugIn* plugIn : std::vector<CSpritePlugIn*>{new CControlReturnGameBinFillingSpritePlugIn,
                                                            new CControlCoinTimeOutSpritePlugIn,
                                                            new CSpawnReturnGameItemSpritePlugIn}) {
        // These updates must come before a station is added, since the plug-ins look for it on the
        // current playfield.
        CPlugInUpdateInfo info;
        plugIn->Update(info);
        EXPECT_TRUE(info.m_Done);
        delete plugIn;
    }
    CReturnsGame& returns = AddReturnsStation(7, 12);
    Step(returns);
    CControlReturnGameBinFillingSpritePlugIn filling;
    CPlugInUpdateInfo info;
    filling.Update(info);
    EXPECT_TRUE(returns.IsBinFillingDisabled()) << "a control plug-in left at its default switches its feature off";
    const float fullness = returns.GetBoard()->GetFullness();
    // Ten seconds of updates, in which the fullness must not change by a single tile.
    Step(returns, 600);
    EXPECT_EQ(returns.GetBoard()->GetFullness(), fullness);
    filling.m_AllowBinToFill = true;
    filling.Update(info);
    EXPECT_FALSE(returns.IsBinFillingDisabled());

    CControlCoinTimeOutSpritePlugIn coins;
    coins.Update(info);
    EXPECT_TRUE(returns.IsCoinTimeOutDisabled());
    coins.m_EnableTimeOut = true;
    coins.Update(info);
    EXPECT_FALSE(returns.IsCoinTimeOutDisabled());

    CSpawnReturnGameItemSpritePlugIn drop;
    drop.m_TileStyle = Style("Coin");
    drop.Update(info);
    // No customer has checked out in this test, so the one power-up in the bin is the coin just
    // dropped.
    EXPECT_EQ(returns.GetBoard()->CountPowerUps(), 1);
}

TEST_F(ReturnsBinTest, APressOnTheBinClicksItsCellAndOtherPressesPassOn)
{
    CReturnsGame& returns = AddReturnsStation(3, 3, 100.0f, 50.0f);
    Step(returns);
    // Three tiles of one normal style side by side form a group, so one click on the middle cell
    // clears the whole row.
    FillBottomRow(*returns.GetBoard(), "CCC");
    // Cell (1, 2) lies at 100 + 10 + 50..100, 50 + 20 + 100..150 on the floor.
    CMouseDownMessage outside(90, 200, 1);
    returns.GetOwner()->OnMessage(outside);
    EXPECT_FALSE(outside.IsHandled());
    EXPECT_EQ(PlayStats().m_ReturnClicks, 0);
    // The cell spans 160 to 210 across and 170 to 220 down, so (175, 190) is inside it, while the
    // earlier press at x = 90 is left of the bin's edge at 110.
    CMouseDownMessage onCell(175, 190, 1);
    returns.GetOwner()->OnMessage(onCell);
    EXPECT_TRUE(onCell.IsHandled());
    EXPECT_EQ(CountTiles(*returns.GetBoard()), 0);
    EXPECT_EQ(PlayStats().m_ReturnClicks, 1);
    EXPECT_EQ(PlayStats().m_ReturnClicksAfterLastCustomer, 0);
}

TEST_F(ReturnsBinTest, ABinWithoutMovesReachesTheFirstRewardLineInHalfTheTime)
{
    // 12 rows of 50 pixels, 3 rows needed, fill speed 50: the first line is 450 pixels down.
    Level().m_PlayerInteractionComplete = true;
    CReturnsGame& stuck = AddReturnsStation(7, 12);
    Step(stuck);
    // No two neighbours share a style and no power-up is present, so there is no move left.
    FillBottomRow(*stuck.GetBoard(), "CGHCGHC");
    EXPECT_NEAR(TimeTheCheck(stuck), 4.5f, 2 * kReturnsStep) << "no moves: the check starts at once, at double speed";
    EXPECT_EQ(stuck.GetRewardState(), CReturnsGame::kFirstRewardReached);
    EXPECT_TRUE(stuck.HasFirstReward());
    EXPECT_FALSE(stuck.HasSecondReward());
    EXPECT_FALSE(stuck.AreClicksAllowed());
    EXPECT_GT(Level().m_SecondsUntilEndOfLevelScreenShows, 0.0f) << "the end of the level counts down";

    CSpriteList& lot = m_Playfield.FindLayer("Lot")->GetSprites();
    // The first station leaves the floor before the next one is added, which also replaces the
    // upgrade it uses. The reference stuck is dangling from here on.
    delete lot.At(0);
    lot.RemoveAt(0);
    CReturnsGame& playable = AddReturnsStation(7, 12);
    Step(playable);
    // The three capes side by side are the one move left, which keeps the line at its normal
    // speed: 450 pixels at 50 a second.
    FillBottomRow(*playable.GetBoard(), "CCCGHGH");
    // The countdown's 2 seconds, then 9 seconds to the line while a group is left to wash.
    EXPECT_NEAR(TimeTheCheck(playable), 11.0f, 2 * kReturnsStep);
    EXPECT_EQ(playable.GetRewardState(), CReturnsGame::kFirstRewardReached);
}

TEST_F(ReturnsBinTest, AnEmptyBinEarnsBothRewardsAndPaysThem)
{
    // Taken before the check, as the revenue belongs to the game state and need not start at zero.
    const float revenue = CGameState::Get().m_Revenue;
    CReturnsGame& returns = AddReturnsStation(7, 12);
    Step(returns);
    returns.EmptyBin();
    Level().m_PlayerInteractionComplete = true;
    // No moves: the first line 450 pixels down, at 100 pixels a second; the second reward at the bottom.
    EXPECT_NEAR(TimeTheCheck(returns), 4.5f, 2 * kReturnsStep);
    // The time above is that of the first line; the line then runs on to the bottom, 600 pixels
    // down, before the check ends.
    EXPECT_EQ(returns.GetRewardState(), CReturnsGame::kSecondRewardReached);
    EXPECT_TRUE(returns.HasFirstReward());
    EXPECT_TRUE(returns.HasSecondReward());
    ASSERT_NE(Level().FindRun(), nullptr);
    EXPECT_TRUE(Level().FindRun()->IsFirstReturnRewardAchieved()) << "the level's run keeps the rewards";
    EXPECT_TRUE(Level().FindRun()->IsSecondReturnRewardAchieved());
    // The two rewards pay 60 and 150 with the end-of-level options at their defaults, and both are
    // added.
    EXPECT_EQ(CGameState::Get().m_Revenue, revenue + 60.0f + 150.0f);
    EXPECT_EQ(PlayStats().m_ReturnUnusedPowerUps, 0);

    // Once checked, presses on the bin do nothing.
    returns.SpawnTile(Style("Cape"));
    CMouseDownMessage press(100 + 10 + 25, 50 + 20 + 25, 1);
    returns.GetOwner()->OnMessage(press);
    EXPECT_FALSE(press.IsHandled());
}

TEST_F(ReturnsBinTest, TilesNearTheTopEndTheCheckWithoutAReward)
{
    CReturnsGame& returns = AddReturnsStation(7, 12);
    Step(returns);
    Level().m_PlayerInteractionComplete = true;
    // Row 4 begins 4 * 50 = 200 pixels down, far above the first reward line at 450, so the line
    // meets a tile before it can earn anything.
    returns.GetBoard()->GetTile(3, 4)->m_TileStyle = Style("Gown");
    returns.GetBoard()->GetTile(4, 5)->m_TileStyle = Style("Shuffle");
    // Above zero rules out both a check that never ended (-1) and one that ended without a step
    // (0).
    ASSERT_GT(TimeTheCheck(returns), 0.0f);
    EXPECT_EQ(returns.GetRewardState(), CReturnsGame::kEndedWithoutReward);
    EXPECT_FALSE(returns.HasFirstReward());
    // The shuffle counts as unused; the gown, a normal style, does not.
    EXPECT_EQ(PlayStats().m_ReturnUnusedPowerUps, 1);
}

TEST_F(ReturnsBinTest, AStationWithoutItsUpgradeStaysIdleAndLetsTheLevelEnd)
{
    CReturnsGame& returns = AddReturnsStation(7, 12);
    returns.SetUpgrade(nullptr);
    Step(returns, 10);
    EXPECT_EQ(returns.GetBoard(), nullptr);
    // Without a bin the check ends inside this call, with no step needed, and still starts the
    // countdown to the end of the level. Otherwise a shop without the upgrade would wait for a
    // check that never finishes.
    returns.StartRewardCheckCountdown();
    EXPECT_EQ(returns.GetRewardState(), CReturnsGame::kEndedWithoutReward);
    EXPECT_GT(Level().m_SecondsUntilEndOfLevelScreenShows, 0.0f);
    EXPECT_FALSE(IsReturnsBinFull());
}

// The shop asks the bin of the returns station on its floor: another bin says nothing of it.
TEST_F(ReturnsBinTest, TheBinIsFullForTheShopOnlyWhenTheStationsOwnBinWasFoundFull)
{
    CGridGameBoard& loose = MakeBoard(1, 1, {"C"});
    // The single cell is taken, so this drop finds no room; the update after it is what makes
    // WasFullAtLastUpdate true.
    loose.SpawnTile(-1);
    loose.Update(kReturnsStep, true, false);
    ASSERT_TRUE(loose.WasFullAtLastUpdate());
    EXPECT_FALSE(IsReturnsBinFull()) << "no returns station stands on the floor";

    CReturnsGame& returns = AddReturnsStation(1, 1);
    EXPECT_FALSE(IsReturnsBinFull()) << "the station's own bin has not been found full";
    Step(returns, 1);
    // Set by hand so that the only cell is taken whatever the starting fill put there.
    returns.GetBoard()->GetTile(0, 0)->m_TileStyle = Style("Cape");
    returns.SpawnTile(-1);
    EXPECT_FALSE(IsReturnsBinFull()) << "a drop finds the bin full, but the shop hears of it at the bin's update";
    Step(returns, 1);
    EXPECT_TRUE(IsReturnsBinFull());
}

} // namespace
