/*
 * Checks a grid of passable and blocked tiles: finding the tile under a pixel, searching for
 * paths, surviving a trip through text and drawing itself. Most floors are drawn as rows of text
 * that MakeGrid turns into tile flags. Tiles are numbered row by row, so IndexOf and CellsOf
 * translate between those numbers and column and row pairs, and both need the width of the grid
 * that was searched. A path is a list of its start, its corners and its goal, given as tile
 * numbers or as the pixel centres of those tiles.
 */
#include "game/framework/paths/MapGrid.h"

#include "object/classes/ClassInfo.h"
#include "graphics/frames/frame/Frame.h"
#include "game/framework/paths/MapGridTile.h"
#include "game/framework/playfield/Playfield.h"

#include "ExpressionTestSupport.h"
#include "SpriteTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Cell = std::pair<int32_t, int32_t>; // column, row

// A grid drawn as rows of text: '#' cannot be crossed, anything else can.
void MakeGrid(CMapGrid& grid, const std::vector<std::string>& rows)
{
    // The size comes first, because it creates the tiles whose flags are set below. The width is
    // taken from the first row, so there must be at least one row and the others must be as long
    // as it.
    grid.SetSizeInTiles(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()));
    for (int32_t row = 0; row < grid.GetHeight(); ++row)
        for (int32_t column = 0; column < grid.GetWidth(); ++column)
            grid.GetTile(column, row)->m_Passable = rows[static_cast<size_t>(row)][static_cast<size_t>(column)] != '#';
}

// Column 2 of row 1 in a grid five wide is 2 + 1 x 5 = 7.
int32_t IndexOf(const CMapGrid& grid, Cell cell)
{
    return cell.first + cell.second * grid.GetWidth();
}

// The reverse of IndexOf: in a grid five wide, 7 gives column 7 % 5 = 2 and row 7 / 5 = 1.
std::vector<Cell> CellsOf(const CMapGrid& grid, const std::vector<int32_t>& path)
{
    std::vector<Cell> cells;
    for (const int32_t index : path)
        cells.emplace_back(index % grid.GetWidth(), index / grid.GetWidth());
    return cells;
}

} // namespace

TEST(MapGrid, RegistersItsPropertiesWithDefaultsThatCoverTheScreen)
{
    CClassInfo* const info = CMapGrid::SGetClassInfo();
    // Inherited properties are numbered first, so this is the index of the grid's own first
    // property.
    const int32_t first = info->GetInheritedCount();
    ASSERT_EQ(info->GetPropertyCount() - first, 3);
    EXPECT_STREQ(info->GetProperty(first)->GetName(), "Size In Tiles");
    EXPECT_STREQ(info->GetProperty(first + 1)->GetName(), "Tiles List");
    EXPECT_STREQ(info->GetProperty(first + 2)->GetName(), "Size Of Tile");
    EXPECT_EQ(CPlayfield::SGetClassInfo()->FindProperty("MapGrid")->GetVisibility(), kPropertyHidden);

    CMapGrid grid;
    grid.ResetToDefaults();
    // The defaults set a size but make no tiles; EnsureTiles creates them. SetSizeInTiles below
    // needs no such call and has its six tiles at once.
    EXPECT_EQ(grid.GetTileCount(), 0);
    grid.EnsureTiles();
    EXPECT_EQ(grid.GetTileCount(), 64 * 48);
    EXPECT_TRUE(grid.GetTile(0)->m_Passable);
    grid.SetSizeInTiles(3, 2);
    EXPECT_EQ(grid.GetTileCount(), 6);
}

TEST(MapGrid, FindsTheTileUnderAPixelByTruncatingDivision)
{
    CMapGrid grid;
    grid.EnsureTiles();
    struct Case {
        int32_t x;
        int32_t y;
        // With the default tiles of 16 pixels, 1023 / 16 = 63 and 767 / 16 = 47, the last column
        // and row. A coordinate of -16 gives -1 and so no tile, while -15 to -1 still fall on
        // column or row 0.
        int32_t index; // -1: no tile
    } const cases[] = {
        {0, 0, 0},       {15, 15, 0},       {16, 0, 1},    {-5, 0, 0}, // -5 / 16 truncates to column 0
        {-16, 0, -1},    {0, -16, -1},      {1023, 767, 63 + 47 * 64}, {1024, 0, -1},
        {0, 768, -1},
    };
    for (const Case& c : cases) {
        CMapGridTile* const tile = grid.GetTileAtPixel(c.x, c.y);
        EXPECT_EQ(tile, c.index < 0 ? nullptr : grid.GetTile(c.index)) << c.x << "," << c.y;
    }
}

// Steps go along rows and columns, not diagonally: in the L case a diagonal step past the corner
// would be shorter than the expected route through column 2 of row 0.
TEST(MapGrid, FindsPathsAndKeepsOnlyTheirCorners)
{
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        Cell start;
        Cell goal;
        // False does not mean an empty list. A goal that is cut off still yields the start and the
        // goal, and a start equal to the goal yields that one tile, so a caller has to look at the
        // result and not at the list.
        bool reached;
        std::vector<Cell> path;
    } const cases[] = {
        {"a straight corridor keeps its two ends", {"....."}, {0, 0}, {4, 0}, true, {{0, 0}, {4, 0}}},
        {"an L keeps its corner", {"...", "##.", "##."}, {0, 0}, {2, 2}, true, {{0, 0}, {2, 0}, {2, 2}}},
        {"a wall is gone around",
         {".....", ".###.", "....."},
         {2, 0},
         {2, 2},
         true,
         {{2, 0}, {4, 0}, {4, 2}, {2, 2}}},
        {"the start tile need not be passable", {"#.."}, {0, 0}, {2, 0}, true, {{0, 0}, {2, 0}}},
        {"a goal cut off gives the start and the goal", {"..#."}, {0, 0}, {3, 0}, false, {{0, 0}, {3, 0}}},
        {"a path to the start itself is not found", {"..."}, {1, 0}, {1, 0}, false, {{1, 0}}},
    };
    // The wall case has a mirror route down the left side with the same length and the same two
    // turns, so it also pins which of two equal routes is chosen.
    for (const Case& c : cases) {
        CMapGrid grid;
        MakeGrid(grid, c.rows);
        std::vector<int32_t> path;
        EXPECT_EQ(grid.FindPath(IndexOf(grid, c.start), IndexOf(grid, c.goal), path), c.reached) << c.what;
        EXPECT_EQ(CellsOf(grid, path), c.path) << c.what;
    }
}

TEST(MapGrid, PrefersTheFewestTurnsAmongPathsOfTheSameLength)
{
    // Across an open floor every path to the far corner has six steps; a turn costs an extra step, so the search
    // takes one of the two paths with a single turn rather than a staircase, and only its corner remains.
    CMapGrid grid;
    MakeGrid(grid, {"....", "....", "....", "...."});
    std::vector<int32_t> path;
    ASSERT_TRUE(grid.FindPath(IndexOf(grid, {0, 0}), IndexOf(grid, {3, 3}), path));
    const std::vector<Cell> cells = CellsOf(grid, path);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells.front(), Cell(0, 0));
    // Either corner is accepted, because both routes have six steps and one turn and the choice
    // between them is left open here.
    EXPECT_TRUE(cells[1] == Cell(3, 0) || cells[1] == Cell(0, 3)) << cells[1].first << "," << cells[1].second;
    EXPECT_EQ(cells.back(), Cell(3, 3));
}

// These requests are refused before any path is written, unlike a goal that is merely cut off,
// where the start and the goal are still listed.
TEST(MapGrid, FailsCleanlyWithoutARouteOrAGrid)
{
    struct Case {
        const char* what;
        int32_t width;
        int32_t height;
        int32_t start;
        int32_t goal;
    } const cases[] = {
        {"a start of -1", 3, 1, -1, 2},
        {"a goal of -1", 3, 1, 0, -1},
        {"a goal past the grid", 3, 1, 0, 3},
        {"a start past the grid", 3, 1, 7, 2},
        {"an impassable goal", 3, 1, 0, 1},
        {"a grid of negative size", -3, 5, 0, 1},
        {"a grid too large to make", 100000, 100000, 0, 1},
        {"a grid of no tiles", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CMapGrid grid;
        // 100000 x 100000 is 10,000,000,000 tiles, more than an int32_t can count, so the size
        // itself has to be refused rather than multiplied out in 32 bits.
        grid.SetSizeInTiles(c.width, c.height);
        // The unusable sizes may leave no tile 1 to block. In the grids of 3 x 1 this blocks the
        // middle tile, which is the goal of the impassable case.
        if (grid.GetTileCount() > 1)
            grid.GetTile(1)->m_Passable = false;
        // The 42 is a marker: an emptied, extended or overwritten list would no longer match.
        std::vector<int32_t> path{42};
        EXPECT_FALSE(grid.FindPath(c.start, c.goal, path)) << c.what;
        EXPECT_EQ(path, std::vector<int32_t>{42}) << c.what << ": the list is left as it was";
    }
}

TEST(MapGrid, FindsPathsBetweenPointsAsTileCentres)
{
    CMapGrid grid;
    MakeGrid(grid, {"...", "##.", "##."});
    // Tiles 10 wide and 20 high put (3, 19) in column 0, row 0 and (25, 59.5) in column 2, row 2.
    // The centre of the latter is (2 x 10 + 5, 2 x 20 + 10) = (25, 50), so the path ends there and
    // not at the point asked for.
    grid.SetSizeOfTile(10, 20);
    // The point already in the list must survive, since the path is appended behind it.
    std::vector<CFPoint> points{{-1.0f, -1.0f}};
    EXPECT_TRUE(grid.FindPathPixels(3.0f, 19.0f, 25.0f, 59.5f, points));
    ASSERT_EQ(points.size(), 4u);
    const float expected[][2] = {{-1.0f, -1.0f}, {5.0f, 10.0f}, {25.0f, 10.0f}, {25.0f, 50.0f}};
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].m_X, expected[i][0]) << i;
        EXPECT_EQ(points[i].m_Y, expected[i][1]) << i;
    }

    // Points off the grid, and tiles of no size, give no tile and no path.
    std::vector<CFPoint> none;
    EXPECT_FALSE(grid.FindPathPixels(-10.0f, 0.0f, 25.0f, 59.0f, none));
    // 1.0e30 does not fit an int32_t, and C++ leaves such a conversion undefined, so the range has
    // to be checked on the float.
    EXPECT_FALSE(grid.FindPathPixels(0.0f, 0.0f, 1.0e30f, 0.0f, none));
    EXPECT_TRUE(none.empty());
    // A width of zero would otherwise become a division by zero when the column is worked out.
    grid.SetSizeOfTile(0, 20);
    EXPECT_EQ(grid.GetTileAtPixel(5, 5), nullptr);
    EXPECT_FALSE(grid.FindPathPixels(3.0f, 19.0f, 25.0f, 59.5f, none));
    EXPECT_TRUE(none.empty());
}

TEST(MapGrid, TravelsWithItsPlayfieldThroughTheTextForm)
{
    CPlayfield playfield;
    playfield.ResetToDefaults();
    MakeGrid(playfield.GetMapGrid(), {"..#", "..."});
    const std::string text = WriteObjectText(playfield);
    std::string error;
    const std::unique_ptr<CObject> read = ReadObjectText(text, &error);
    ASSERT_TRUE(read) << error;
    CMapGrid& grid = static_cast<CPlayfield&>(*read).GetMapGrid();
    EXPECT_EQ(grid.GetWidth(), 3);
    EXPECT_EQ(grid.GetHeight(), 2);
    ASSERT_EQ(grid.GetTileCount(), 6);
    EXPECT_FALSE(grid.GetTile(2, 0)->m_Passable);
    EXPECT_TRUE(grid.GetTile(1, 0)->m_Passable);

    // A damaged grid: a list that does not fit the size is made to fit, and empty entries become passable tiles.
    const std::unique_ptr<CObject> damaged = ReadObjectText(
        "CMapGrid\r\n{\r\nSize In Tiles=2,2\r\nTiles List=Array\r\n{\r\nItem Count=3\r\nTiles=\r\n"
        "Tiles=CMapGridTile\r\n{\r\nPassable=0\r\n}\r\n}\r\n}\r\n",
        &error);
    ASSERT_TRUE(damaged) << error;
    CMapGrid& fixed = static_cast<CMapGrid&>(*damaged);
    // The mending is asked for here: three entries for a size of 2 x 2 become four tiles. The
    // empty entry 0 turns passable, entry 1 keeps its place and its blocked flag, and tile 3 is
    // new.
    fixed.EnsureTiles();
    ASSERT_EQ(fixed.GetTileCount(), 4);
    EXPECT_TRUE(fixed.GetTile(0)->m_Passable);
    EXPECT_FALSE(fixed.GetTile(1)->m_Passable);
    EXPECT_TRUE(fixed.GetTile(3)->m_Passable);
}

TEST(MapGrid, DrawsItsLinesAndBlockedTilesWithoutClosingLines)
{
    CMapGrid grid;
    MakeGrid(grid, {".#", ".."});
    grid.SetSizeOfTile(4, 4);
    CFrame canvas;
    // Two tiles of 4 pixels cover 0 to 7 each way, so a canvas of 12 leaves room to see whether
    // anything is drawn beyond the grid. The blocked tile is column 1 of row 0, pixels 4 to 7
    // across and 0 to 3 down.
    MakeCanvas(canvas, 12, 12);
    grid.DrawGrid(canvas);
    CColor color;
    canvas.GetPixelColor(0, 0, color); // a line
    EXPECT_GT(color.m_Alpha, 0);
    const int32_t lineAlpha = color.m_Alpha;
    canvas.GetPixelColor(6, 2, color); // inside the blocked tile, filled more densely than the lines
    EXPECT_GT(color.m_Alpha, lineAlpha);
    canvas.GetPixelColor(2, 6, color); // inside a passable tile
    EXPECT_EQ(color.m_Alpha, 0);
    canvas.GetPixelColor(9, 6, color); // past the grid: no closing line on the right
    EXPECT_EQ(color.m_Alpha, 0);
    canvas.GetPixelColor(2, 9, color); // nor at the bottom
    EXPECT_EQ(color.m_Alpha, 0);
}
