#include "game/shop/tiles/GridGameBoard.h"

#include "core/math/Random.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/level/LevelRun.h"
#include "game/shop/tiles/GridGameOptions.h"
#include "game/shop/tiles/PowerUpDeck.h"
#include "game/shop/tiles/Tile.h"
#include "game/progression/state/GameState.h"

#include "ReturnsBin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

TEST_F(ReturnsBinTest, ANewBinFillsItsLastCellsWithNormalStyles)
{
    CGridGameBoard board;
    board.ResetToDefaults();
    board.m_BoardIsFull = true;
    board.Reset(7, 12);
    ASSERT_EQ(board.m_Tiles.GetCount(), 84);
    for (int32_t i = 0; i < 84; ++i) {
        const int32_t style = board.m_Tiles[i]->m_TileStyle;
        if (i < 84 - 35)
            EXPECT_EQ(style, 0) << i;
        else
            EXPECT_TRUE(style == Style("Cape") || style == Style("Gown") || style == Style("Hat")) << i;
    }
    EXPECT_FALSE(board.m_BoardIsFull);
    EXPECT_EQ(board.GetTile(7, 0), nullptr);
    EXPECT_EQ(board.GetTile(0, 12), nullptr);
    EXPECT_EQ(board.GetTile(-1, 0), nullptr);
}

TEST_F(ReturnsBinTest, ADropIntoAFullTopRowFillsTheBinAndAFallOrARemovalEmptiesIt)
{
    CGridGameBoard& board = MakeBoard(3, 3, {"CGH", "GHC", "HCG"});
    board.SpawnTile(-1);
    EXPECT_TRUE(board.m_BoardIsFull);
    EXPECT_EQ(CountTiles(board), 9);

    board.GetTile(1, 2)->m_TileStyle = 0;
    board.Update(kStep, true, false);
    EXPECT_FALSE(board.m_BoardIsFull) << "the tile above the hole fell into it";

    board.SpawnTile(Style("Cape"));
    ASSERT_EQ(board.GetTile(1, 0)->m_TileStyle, Style("Cape"));
    EXPECT_EQ(board.GetTile(1, 0)->m_Offset[1], -50.0f) << "a new tile starts one cell above its cell";
    board.SpawnTile(-1);
    ASSERT_TRUE(board.m_BoardIsFull);
    board.RemoveStyle(Style("Hat"));
    EXPECT_FALSE(board.m_BoardIsFull);
    EXPECT_EQ(board.m_SecondsSinceTileRemoved, 0.0f);
}

TEST_F(ReturnsBinTest, AClickOnAPairCountsAClickAndAnInvalidClickAndRemovesNothing)
{
    CGridGameBoard& board = MakeBoard(4, 2, {"CCGH", "GHHC"});
    board.ClickCell(0, 0);
    EXPECT_EQ(PlayStats().m_ReturnClicks, 1);
    EXPECT_EQ(PlayStats().m_ReturnInvalidClicks, 1);
    EXPECT_EQ(Marks(board), (Rows{"CCGH", "GHHC"}));
    EXPECT_EQ(board.CountMarked(), 0);

    // Three of a kind around a corner go.
    board.GetTile(1, 1)->m_TileStyle = Style("Cape");
    board.ClickCell(1, 1);
    EXPECT_EQ(PlayStats().m_ReturnClicks, 2);
    EXPECT_EQ(PlayStats().m_ReturnInvalidClicks, 1);
    EXPECT_EQ(Marks(board), (Rows{"..GH", "G.HC"}));
    EXPECT_EQ(board.m_SecondsSinceTileRemoved, 0.0f);
}

TEST_F(ReturnsBinTest, AClickOnTheRightOrBottomEdgeOfTheBinCountsAsInvalid)
{
    CGridGameBoard& board = MakeBoard(2, 2, {"CC", "CC"});
    board.SetOrigin(10.7f, 20.2f);
    struct Case {
        int32_t x, y;
        bool inBin;
        int32_t invalid;
    } const cases[] = {
        {9, 30, false, 0},   // left of the origin (truncated to 10)
        {10, 19, false, 0},  // above it
        {111, 60, false, 0}, // past the right edge
        {110, 60, true, 1},  // on the right edge: a click outside the cells
        {50, 120, true, 2},  // on the bottom edge
    };
    for (const Case& c : cases) {
        EXPECT_EQ(board.ClickAtPoint(c.x, c.y), c.inBin) << c.x << "," << c.y;
        EXPECT_EQ(PlayStats().m_ReturnInvalidClicks, c.invalid) << c.x << "," << c.y;
    }
    EXPECT_EQ(CountTiles(board), 4);
    EXPECT_TRUE(board.ClickAtPoint(10, 20));
    EXPECT_EQ(CountTiles(board), 0);

    // Cells without size cannot be clicked.
    GetGridGameOptions()->m_TileSize[0] = 0;
    EXPECT_FALSE(board.ClickAtPoint(20, 30));
}

TEST_F(ReturnsBinTest, AFullBinWithoutAGroupOfThreeIsShuffledInTheSameUpdate)
{
    CGridGameBoard& board = MakeBoard(3, 3, {"CGH", "GHC", "HCG"});
    board.SpawnTile(-1);
    ASSERT_TRUE(board.m_BoardIsFull);
    ASSERT_FALSE(board.HasMove(false));
    const Rows before = Marks(board);
    GetLogicRandom().Seed(7);
    board.Update(kStep, true, false);
    EXPECT_NE(Marks(board), before);
    EXPECT_EQ(CountTiles(board), 9);
    // Shuffled tiles keep their place on screen and slide to their new cells.
    bool sliding = false;
    for (int32_t i = 0; i < 9; ++i)
        sliding = sliding || board.m_Tiles[i]->m_Offset[0] != 0.0f || board.m_Tiles[i]->m_Offset[1] != 0.0f;
    EXPECT_TRUE(sliding);
}

TEST_F(ReturnsBinTest, AFullBinThatNoShuffleCanHelpStillEndsEachUpdate)
{
    // Power-ups only: no group of three can ever form, so every update shuffles again; the game goes on.
    CGridGameBoard& board = MakeBoard(2, 2, {"SO", "OS"});
    board.SpawnTile(-1);
    ASSERT_TRUE(board.m_BoardIsFull);
    for (int32_t i = 0; i < 600; ++i)
        board.Update(kStep, false, true);
    EXPECT_TRUE(board.m_BoardIsFull);
    EXPECT_TRUE(board.WasFullAtLastUpdate());
    EXPECT_EQ(CountTiles(board), 4);
    EXPECT_EQ(PlayStats().m_ReturnTimesFull, 1);
    EXPECT_GT(PlayStats().m_ReturnLongestFull, 9.0f);
    EXPECT_GT(board.GetSecondsFull(), 9.0f);
}

TEST_F(ReturnsBinTest, TilesFallThroughEveryEmptyCellBelowThemInOneUpdate)
{
    CGridGameBoard& board = MakeBoard(1, 6, {"C", "G", ".", ".", "H", "."});
    board.Update(kStep, true, false);
    EXPECT_EQ(Marks(board), (Rows{".", ".", ".", "C", "G", "H"}));
    // Each keeps its place on screen and falls from there.
    EXPECT_LT(board.GetTile(0, 3)->m_Offset[1], -100.0f);
}

TEST_F(ReturnsBinTest, EmptyColumnsCloseTowardTheMiddleColumn)
{
    CGridGameBoard& board = MakeBoard(5, 1, {"C.H.G"});
    board.Update(kStep, true, false);
    EXPECT_EQ(Marks(board), (Rows{".CHG."}));
}

TEST_F(ReturnsBinTest, TheTutorialFlagStopsDropsAtEightyPercent)
{
    CGridGameBoard& board = MakeBoard(5, 5, {"CGHCG", "HCGHC", "GHCGH", "CGHCG"});
    board.SetDropRate(3.0f, 4);
    Level().m_ReturnBinFullDisabled = true;
    for (int32_t i = 0; i < 60 * 20; ++i)
        board.Update(kStep, false, false);
    EXPECT_EQ(CountTiles(board), 20);

    Level().m_ReturnBinFullDisabled = false;
    for (int32_t i = 0; i < 60 * 4; ++i)
        board.Update(kStep, false, false);
    EXPECT_GT(CountTiles(board), 20);
}

TEST_F(ReturnsBinTest, AGroupAsLargeAsTheBinIsMarkedWhole)
{
    CGridGameBoard& board = MakeBoard(0, 0);
    board.Reset(200, 200);
    for (int32_t i = 0; i < board.m_Tiles.GetCount(); ++i)
        board.m_Tiles[i]->m_TileStyle = Style("Gown");
    board.MarkGroup(0, 0, Style("Gown"));
    EXPECT_EQ(board.CountMarked(), 200 * 200);
    // A size from data past any bin is cut down.
    board.Reset(100000, 3);
    EXPECT_EQ(board.GetWidth(), 256);
}

TEST_F(ReturnsBinTest, ASpawnedTileAcceleratesToItsTopSpeedLandsAndHopsBack)
{
    CGridGameBoard& board = MakeBoard(1, 2);
    board.SpawnTile(Style("Cape"));
    CTile& tile = *board.GetTile(0, 0);
    const float topSpeed = kStep * 10.0f * 50.0f;
    float fastest = 0.0f;
    bool hopped = false;
    for (int32_t i = 0; i < 120; ++i) {
        board.Update(kStep, true, false);
        fastest = std::max(fastest, tile.m_Velocity[1]);
        hopped = hopped || (tile.m_Offset[1] < 0.0f && tile.m_Velocity[1] < 0.0f);
        EXPECT_LE(tile.m_Offset[1], 0.0f);
    }
    EXPECT_FLOAT_EQ(fastest, topSpeed);
    EXPECT_TRUE(hopped);
    EXPECT_EQ(tile.m_Offset[1], 0.0f);
    EXPECT_EQ(tile.m_Velocity[1], 0.0f);
    EXPECT_NEAR(tile.m_Age, 2.0f, 0.001f);
}

TEST_F(ReturnsBinTest, ACoinLeftInTheBinFlashesThenVanishesAsMissed)
{
    CGridGameBoard& board = MakeBoard(1, 1, {"$"});
    CTile& coin = *board.GetTile(0, 0);
    CTileStyleSheet& style = *coin.GetStyleSheet();
    const int32_t fading = GetSequenceList().Find("WashingMachineAnim", -1);
    ASSERT_GT(fading, 0);
    coin.m_Age = 6.9f;
    EXPECT_EQ(style.GetFrame(coin), nullptr) << "the coin has no appearance of its own";
    coin.m_Age = 7.1f;
    EXPECT_EQ(style.GetFrame(coin), CTileStyleSheet::FrameOfSequenceNow(fading));
    EXPECT_NE(style.GetFrame(coin), nullptr);
    for (int32_t i = 0; i < 60 && coin.HasStyle(); ++i)
        board.Update(kStep, true, false);
    EXPECT_FALSE(coin.HasStyle());
    EXPECT_EQ(PlayStats().m_ReturnMissedCoins, 1);
    EXPECT_GT(board.m_SecondsSinceTileRemoved, 1.0f) << "a missed coin is no removal";
}

TEST_F(ReturnsBinTest, CoinsWaitWhileTheStationHasTimeOutsOff)
{
    CReturnsGame& returns = AddReturnsStation(1, 1);
    returns.SetCoinTimeOutDisabled(true);
    CGridGameBoard& board = MakeBoard(1, 1, {"$"});
    board.GetTile(0, 0)->m_Age = 7.5f;
    EXPECT_EQ(board.GetTile(0, 0)->GetStyleSheet()->GetFrame(*board.GetTile(0, 0)), nullptr);
    for (int32_t i = 0; i < 120; ++i)
        board.Update(kStep, true, false);
    EXPECT_TRUE(board.GetTile(0, 0)->HasStyle());
    EXPECT_EQ(PlayStats().m_ReturnMissedCoins, 0);
}

TEST_F(ReturnsBinTest, AClickedCoinPaysItsValueAndEmptiesItsCell)
{
    CGridGameBoard& board = MakeBoard(2, 1, {"$C"});
    const float revenue = CGameState::Get().m_Revenue;
    const float bonus = CGameState::Get().GetBonusTotal();
    board.ClickCell(0, 0);
    EXPECT_EQ(CGameState::Get().m_Revenue, revenue + 5.0f);
    EXPECT_EQ(CGameState::Get().GetBonusTotal(), bonus + 5.0f);
    EXPECT_EQ(PlayStats().m_ReturnCoinRevenue, 5);
    EXPECT_EQ(Marks(board), (Rows{".C"}));
    EXPECT_EQ(PlayStats().m_ReturnInvalidClicks, 0);
}

TEST_F(ReturnsBinTest, AnAreaBombTakesItsNeighboursAndALargeOneEveryNormalTile)
{
    CGridGameBoard& small = MakeBoard(3, 3, {"CGH", "HBC", "$GH"});
    small.ClickCell(1, 1);
    EXPECT_EQ(Marks(small), (Rows{"C.H", "...", "$.H"}));

    CGridGameBoard& large = MakeBoard(3, 3, {"CGH", "HXC", "$GS"});
    large.ClickCell(1, 1);
    EXPECT_EQ(Marks(large), (Rows{"...", "...", "$.S"})) << "power-ups in the area stay";
}

TEST_F(ReturnsBinTest, AClearPowerUpTakesEveryTileOfItsStyle)
{
    CGridGameBoard& board = MakeBoard(4, 2, {"CGC*", "HCGC"});
    board.ClickCell(3, 0);
    EXPECT_EQ(Marks(board), (Rows{".G..", "H.G."}));
    EXPECT_EQ(board.GetWashingOverlay(), 0) << "the cape style has no overlay of its own";
}

TEST_F(ReturnsBinTest, ASortPowerUpPutsTheStylesInReadingOrderAndEmptiesItsOwnTile)
{
    CGridGameBoard& board = MakeBoard(3, 3, {"HGC", "GOH", "CHG"});
    GetLogicRandom().Seed(3);
    board.ClickCell(1, 1);
    EXPECT_EQ(CountTiles(board), 8);
    EXPECT_EQ(board.CountPowerUps(), 0) << "the sort's own tile is emptied wherever the sort moved it";
    std::vector<int32_t> styles;
    for (int32_t i = 0; i < 9; ++i)
        if (board.m_Tiles[i]->HasStyle())
            styles.push_back(board.m_Tiles[i]->m_TileStyle);
    EXPECT_TRUE(std::is_sorted(styles.begin(), styles.end()));
}

TEST_F(ReturnsBinTest, TheFirstTwoPowerUpsOfADeckOfACoinAndAShuffleAreOneOfEach)
{
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        Level().GetRun().GetPowerUpDeck().Clear();
        GetLogicRandom().Seed(seed);
        const int32_t first = DrawPowerUpStyle();
        const int32_t second = DrawPowerUpStyle();
        EXPECT_NE(first, second) << seed;
        EXPECT_TRUE(first == Style("Coin") || first == Style("Shuffle")) << seed;
        EXPECT_TRUE(second == Style("Coin") || second == Style("Shuffle")) << seed;
    }
}

TEST_F(ReturnsBinTest, TheDeckDealsTheKindThatBringsTheCoinsPaidBackToItsAverage)
{
    // One coin in three: after a coin the next deal is a shuffle, after a shuffle it is the coin.
    const auto* const list = static_cast<const CPropertyArrayProperty*>(
        GetGridGameOptions()->GetClassInfo()->FindProperty("PowerUp Tiles List"));
    list->SetCount(GetGridGameOptions(), 3, -1, true);
    GetGridGameOptions()->m_PowerUpTiles[0] = Style("Coin");
    GetGridGameOptions()->m_PowerUpTiles[1] = Style("Shuffle");
    GetGridGameOptions()->m_PowerUpTiles[2] = Style("Shuffle");
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        CPowerUpDeck deck;
        GetLogicRandom().Seed(seed);
        const bool firstIsCoin = deck.Draw() == Style("Coin");
        const bool secondIsCoin = deck.Draw() == Style("Coin");
        EXPECT_NE(firstIsCoin, secondIsCoin) << seed;
        EXPECT_EQ(deck.GetDrawnCount(), 2u);
    }
}

TEST_F(ReturnsBinTest, AnEmptyPowerUpListGivesNoPowerUp)
{
    const auto* const list = static_cast<const CPropertyArrayProperty*>(
        GetGridGameOptions()->GetClassInfo()->FindProperty("PowerUp Tiles List"));
    list->SetCount(GetGridGameOptions(), 0);
    CGridGameBoard& board = MakeBoard(2, 2);
    EXPECT_EQ(DrawPowerUpStyle(), 0);
    board.SpawnPowerUp(-1);
    EXPECT_EQ(CountTiles(board), 0);
    EXPECT_FALSE(board.m_BoardIsFull);
}

TEST_F(ReturnsBinTest, APowerUpWithoutRoomIsOwedUntilTheNextUpdate)
{
    CGridGameBoard& board = MakeBoard(2, 2, {"CG", "GC"});
    board.SpawnPowerUp(Style("Shuffle"));
    EXPECT_EQ(board.m_PowerupsToSpawnASAP, 1u);
    EXPECT_TRUE(board.m_BoardIsFull);
    board.GetTile(0, 0)->m_TileStyle = 0;
    board.Update(kStep, true, false);
    EXPECT_EQ(board.m_PowerupsToSpawnASAP, 0u);
    EXPECT_EQ(board.CountPowerUps(), 1);
    // A style that is no power-up is not dropped as one.
    board.SpawnPowerUp(Style("Cape"));
    EXPECT_EQ(board.m_PowerupsToSpawnASAP, 0u);
}

TEST_F(ReturnsBinTest, TheFlapOpensJustBeforeAndAfterEachDrop)
{
    CGridGameBoard& board = MakeBoard(2, 2);
    board.SetDropRate(3.0f, 1);
    board.m_SecondsSinceTileAdded = 1.0f;
    EXPECT_FALSE(board.IsFlapOpen());
    board.m_SecondsSinceTileAdded = 2.7f;
    EXPECT_TRUE(board.IsFlapOpen());
    board.m_SecondsSinceTileAdded = 0.1f;
    EXPECT_TRUE(board.IsFlapOpen());
    board.m_SecondsSinceTileAdded = 1.0f;
    board.m_BoardIsFull = true;
    EXPECT_TRUE(board.IsFlapOpen());
}

TEST_F(ReturnsBinTest, TheLaundryAssistantsGroupRemovalFindsAGroupOrGivesUp)
{
    CGridGameBoard& board = MakeBoard(3, 3, {"CCC", "CCC", "CCC"});
    EXPECT_TRUE(board.RemoveRandomGroup());
    EXPECT_EQ(CountTiles(board), 0);
    CGridGameBoard& none = MakeBoard(2, 2, {"CG", "GC"});
    EXPECT_FALSE(none.RemoveRandomGroup());
    EXPECT_EQ(none.CountMarked(), 0);
}

} // namespace
