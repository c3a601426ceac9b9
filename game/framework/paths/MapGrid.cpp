/*
 * Keeps a floor of tiles in row order and finds walking routes over it with an A* search that
 * steps in four directions and charges more for turns. The pixel entry point converts points to
 * tile indices, runs the search and converts the tile path back to tile centres. Search state
 * lives in the tiles and in the grid's own members, so one grid can run only one search at a time.
 * Searches, pixel lookups and drawing call EnsureTiles first, since the size fields can change
 * without the tile array following.
 */
#include "game/framework/paths/MapGrid.h"

#include "core/math/MathTables.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/PointProperty.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/frame/Rect.h"
#include "game/framework/paths/MapGridTile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The estimate of the start tile, which is taken first whatever it is.
constexpr float kStartEstimate = 99999.0f;
// Two steps of a path whose unit directions differ by no more than this in each component run straight on.
constexpr float kStraightTolerance = 0.05f;

void RegisterMapGrid(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CPointProperty("Size In Tiles", TATTERLY_MEMBER(CMapGrid, m_SizeInTiles),
                                              kPropertyListed, 64, 48, nullptr));
    auto* const tile = new CPObjectProperty("Tiles", 0, static_cast<int32_t>(sizeof(CMapGridTile*)),
                                            CMapGridTile::SGetClassInfo(), kPropertyListed,
                                            CMapGridTile::SGetClassInfo(), nullptr);
    classInfo->AddProperty(new CPropertyArrayProperty("Tiles List", TATTERLY_MEMBER(CMapGrid, m_Tiles), "m_Tiles",
                                                      true, tile, kPropertyListed));
    classInfo->AddProperty(new CPointProperty("Size Of Tile", TATTERLY_MEMBER(CMapGrid, m_SizeOfTile),
                                              kPropertyListed, 16, 16, nullptr));
}

// Looks the property up by its registered name, so this string and the one in RegisterMapGrid must
// stay the same.
const CPropertyArrayProperty& TilesProperty()
{
    return *static_cast<const CPropertyArrayProperty*>(CMapGrid::SGetClassInfo()->FindProperty("Tiles List"));
}

// The unit direction from one tile to another, in tiles; the zero vector stays as it is.
CFPoint UnitDirection(int32_t fromColumn, int32_t fromRow, int32_t toColumn, int32_t toRow)
{
    const float dx = static_cast<float>(toColumn - fromColumn);
    const float dy = static_cast<float>(toRow - fromRow);
    const float length = std::sqrt(dx * dx + dy * dy);
    // Both tiles are the same; dividing would give no number.
    if (length == 0.0f)
        return {dx, dy};
    return {dx / length, dy / length};
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CMapGrid, CObject, 1.0f, &RegisterMapGrid)

bool CMapGrid::HasValidSize() const
{
    // Widened before multiplying: 65536 by 65536 would wrap to 0 in 32 bits and pass the limit.
    const int64_t width = m_SizeInTiles[0];
    const int64_t height = m_SizeInTiles[1];
    return width >= 0 && height >= 0 && width * height <= kMostTiles;
}

void CMapGrid::EnsureTiles()
{
    // An invalid size asks for no tiles, so the grid is emptied instead of allocating a huge
    // array.
    const int32_t wanted = HasValidSize() ? m_SizeInTiles[0] * m_SizeInTiles[1] : 0;
    // SetCount releases the surplus tiles (the element property owns them) and leaves the new slots empty.
    if (m_Tiles.GetCount() != wanted)
        TilesProperty().SetCount(this, wanted);
    // New slots, and slots a damaged file left empty, get a passable tile.
    for (int32_t i = 0; i < m_Tiles.GetCount(); ++i) {
        if (m_Tiles[i])
            continue;
        auto* const tile = new CMapGridTile;
        tile->ResetToDefaults();
        m_Tiles[i] = tile;
    }
}

// Tiles keep their index, not their place: when 4 columns become 5, the tile at column 0, row 1
// (index 4) moves to column 4, row 0.
void CMapGrid::SetSizeInTiles(int32_t width, int32_t height)
{
    m_SizeInTiles[0] = width;
    m_SizeInTiles[1] = height;
    EnsureTiles();
}

void CMapGrid::SetSizeOfTile(int32_t width, int32_t height)
{
    m_SizeOfTile[0] = width;
    m_SizeOfTile[1] = height;
}

CMapGridTile* CMapGrid::GetTile(int32_t index) const
{
    return index >= 0 && index < m_Tiles.GetCount() ? m_Tiles[index] : nullptr;
}

CMapGridTile* CMapGrid::GetTile(int32_t column, int32_t row) const
{
    // Each coordinate is tested by itself, because column 4 of a grid 4 wide would otherwise land
    // on index 4, the first tile of the next row.
    if (column < 0 || row < 0 || column >= GetWidth() || row >= GetHeight())
        return nullptr;
    return GetTile(column + row * GetWidth());
}

CMapGridTile* CMapGrid::GetTileAtPixel(int32_t x, int32_t y)
{
    EnsureTiles();
    if (GetTileWidth() <= 0 || GetTileHeight() <= 0)
        return nullptr;
    return GetTile(x / GetTileWidth(), y / GetTileHeight());
}

int32_t CMapGrid::GetTileIndexAtPoint(float x, float y)
{
    EnsureTiles();
    if (GetTileWidth() <= 0 || GetTileHeight() <= 0)
        return -1;
    const float column = std::trunc(x / static_cast<float>(GetTileWidth()));
    const float row = std::trunc(y / static_cast<float>(GetTileHeight()));
    // Tested as floats: points far off the floor (or not numbers) would not convert to an int.
    if (!(column >= 0.0f && column < static_cast<float>(GetWidth()) && row >= 0.0f &&
          row < static_cast<float>(GetHeight())))
        return -1;
    // With 16-pixel tiles and 64 columns, the point (40, 20) is column 2, row 1, so index 66.
    const int32_t index = static_cast<int32_t>(column) + static_cast<int32_t>(row) * GetWidth();
    // A grid of invalid size still has a width and height but holds no tiles, so the bounds test
    // alone is not enough.
    return GetTile(index) ? index : -1;
}

// Costs 1 to keep the direction in which the path entered `from` and 2 to turn, which favours
// routes with few corners. The start tile has no parent, so a first step costs 1 whichever way it
// goes.
float CMapGrid::GetStepCost(int32_t from, int32_t to) const
{
    const CMapGridTile* const tile = GetTile(from);
    if (!tile || tile->m_Parent < 0 || GetWidth() <= 0)
        return 1.0f;
    const int32_t width = GetWidth();
    const int32_t parent = tile->m_Parent;
    // In a grid 10 wide with parent 11 and `from` 12, going to 13 repeats the step (1, 0) and
    // costs 1; going to 22 changes it to (0, 1) and costs 2.
    const bool sameColumnStep = (from % width - parent % width) == (to % width - from % width);
    const bool sameRowStep = (from / width - parent / width) == (to / width - from / width);
    return sameColumnStep && sameRowStep ? 1.0f : 2.0f;
}

// Keeps the open list sorted from the greatest total at the front to the smallest at the back,
// where the search takes its next tile. The tile's total must be set before the call.
void CMapGrid::InsertOpen(int32_t index)
{
    CMapGridTile& tile = *m_Tiles[index];
    // From the end toward the front while the new total is strictly greater: among equal totals the tile inserted
    // last sits nearer the end and is taken first.
    size_t position = m_OpenList.size();
    while (position > 0 && tile.m_Total > m_Tiles[m_OpenList[position - 1]]->m_Total)
        --position;
    // Inserting a 7 into totals 9, 7, 5 gives 9, 7, 7, 5, with the new tile behind the old 7.
    m_OpenList.insert(m_OpenList.begin() + static_cast<std::ptrdiff_t>(position), index);
    tile.m_Open = true;
}

void CMapGrid::RemoveOpen(int32_t index)
{
    // Searched by index, not by total, because the caller has already changed the tile's total and
    // the list is out of order at that moment.
    const auto found = std::find(m_OpenList.begin(), m_OpenList.end(), index);
    if (found != m_OpenList.end())
        m_OpenList.erase(found);
    m_Tiles[index]->m_Open = false;
}

// Returns true when the goal was reached from a neighbour. A start or goal without a tile, or a
// blocked goal, returns false and leaves `out` untouched. A search that runs dry also returns
// false, but `out` then holds just the start and the goal. The start itself may be blocked, so a
// walker standing on such a tile can still leave it.
bool CMapGrid::FindPath(int32_t start, int32_t goal, std::vector<int32_t>& out)
{
    EnsureTiles();
    m_OpenList.clear();
    for (int32_t i = 0; i < m_Tiles.GetCount(); ++i)
        m_Tiles[i]->ClearSearchState();
    if (!GetTile(start) || !GetTile(goal) || !GetTile(goal)->m_Passable)
        return false;

    const int32_t width = GetWidth();
    const int32_t height = GetHeight();
    m_GoalIndex = goal;
    m_StartIndex = start;
    m_GoalColumn = goal % width;
    m_GoalRow = goal / width;
    CMapGridTile& first = *m_Tiles[start];
    first.m_CostSoFar = 0.0f;
    first.m_Estimate = kStartEstimate;
    first.m_Total = kStartEstimate;
    InsertOpen(start);

    while (!m_OpenList.empty()) {
        const int32_t current = m_OpenList.back();
        m_OpenList.pop_back();
        CMapGridTile& tile = *m_Tiles[current];
        tile.m_Open = false;
        // Tested when the goal is taken, not when it is first seen, so a cheaper way in can still
        // replace its parent until then.
        if (current == goal)
            break;
        tile.m_Closed = true;

        const int32_t column = current % width;
        const int32_t row = current / width;
        int32_t neighbours[4];
        int32_t neighbourCount = 0;
        const auto collect = [&](int32_t c, int32_t r) {
            if (c >= 0 && r >= 0 && c < width && r < height && m_Tiles[c + r * width]->m_Passable)
                neighbours[neighbourCount++] = c + r * width;
        };
        collect(column - 1, row);
        collect(column + 1, row);
        collect(column, row - 1);
        collect(column, row + 1);

        // Walked backwards, so the left neighbour is inserted last. Since the last of equal totals
        // is taken first, ties go to left, then right, up and down.
        for (int32_t n = neighbourCount - 1; n >= 0; --n) {
            const int32_t index = neighbours[n];
            CMapGridTile& neighbour = *m_Tiles[index];
            // A closed tile keeps its cost and parent, which keeps the chain of parents free of
            // loops.
            if (neighbour.m_Closed)
                continue;
            const float candidate = tile.m_CostSoFar + GetStepCost(current, index);
            if (!neighbour.m_Open) {
                neighbour.m_CostSoFar = candidate;
                // Column distance plus row distance: from (3, 1) to a goal at (5, 2) it is 3. A
                // step costs at least 1, so this never exceeds the real remaining cost.
                neighbour.m_Estimate =
                    static_cast<float>(std::abs(index % width - m_GoalColumn) + std::abs(index / width - m_GoalRow));
                neighbour.m_Total = neighbour.m_CostSoFar + neighbour.m_Estimate;
                neighbour.m_Parent = current;
                InsertOpen(index);
            } else if (neighbour.m_CostSoFar > candidate) {
                // The estimate depends only on the tile's place, so it is reused.
                neighbour.m_CostSoFar = candidate;
                neighbour.m_Total = neighbour.m_Estimate + neighbour.m_CostSoFar;
                neighbour.m_Parent = current;
                // The lower total moves the tile's place in the sorted list; inserting without
                // removing would list it twice.
                RemoveOpen(index);
                InsertOpen(index);
            }
        }
    }

    BuildPath(start, goal, out);
    StraightenPath(out);
    return m_Tiles[goal]->m_Parent != -1;
}

void CMapGrid::BuildPath(int32_t start, int32_t goal, std::vector<int32_t>& out) const
{
    out.clear();
    // Parents always lead to tiles closed earlier, so the walk ends; the bound only keeps a damaged state finite.
    int32_t steps = 0;
    for (int32_t index = goal; index != -1 && index != start && steps <= m_Tiles.GetCount(); ++steps) {
        // Inserted at the front because the walk runs from the goal back to the start.
        out.insert(out.begin(), index);
        index = m_Tiles[index]->m_Parent;
    }
    out.insert(out.begin(), start);
}

// Drops the middle tile of each straight run, leaving the ends and the corners. In a grid 10 wide,
// 11, 12, 13, 23 becomes 11, 13, 23. Unit directions let a leg of several tiles compare equal to a
// single step.
void CMapGrid::StraightenPath(std::vector<int32_t>& path) const
{
    const int32_t width = GetWidth();
    size_t i = 1;
    while (i + 1 < path.size()) {
        const int32_t previous = path[i - 1];
        const int32_t current = path[i];
        const int32_t next = path[i + 1];
        const CFPoint in = UnitDirection(previous % width, previous / width, current % width, current / width);
        const CFPoint on = UnitDirection(current % width, current / width, next % width, next / width);
        // After an erase `i` stays, so the tile that moved into the slot is tested against the
        // same previous one.
        if (std::fabs(in.m_X - on.m_X) <= kStraightTolerance && std::fabs(in.m_Y - on.m_Y) <= kStraightTolerance)
            path.erase(path.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

// Appends to `out` without clearing it. A point off the floor becomes index -1, which FindPath
// refuses, so nothing is added.
bool CMapGrid::FindPathPixels(float fromX, float fromY, float toX, float toY, std::vector<CFPoint>& out)
{
    const int32_t start = GetTileIndexAtPoint(fromX, fromY);
    const int32_t goal = GetTileIndexAtPoint(toX, toY);
    std::vector<int32_t> path;
    const bool reached = FindPath(start, goal, path);
    const int64_t width = GetWidth();
    const int64_t tileWidth = GetTileWidth();
    const int64_t tileHeight = GetTileHeight();
    for (const int32_t index : path) {
        // Tile 66 in a grid of 64 columns and 16-pixel tiles gives (40, 24), the centre of column
        // 2, row 1.
        out.push_back({static_cast<float>(index % width * tileWidth + tileWidth / 2),
                       static_cast<float>(index / width * tileHeight + tileHeight / 2)});
    }
    return reached;
}

void CMapGrid::DrawGrid(CFrameInterface& frame)
{
    EnsureTiles();
    // The empty test also covers a grid of invalid size, whose tiles the loops below would read
    // without a null check.
    if (GetTileWidth() <= 0 || GetTileHeight() <= 0 || m_Tiles.GetCount() == 0)
        return;
    CColor line;
    line.Set(100, 255, 100, 100);
    CColor blocked;
    blocked.Set(100, 255, 100, 200);
    const int64_t tileWidth = GetTileWidth();
    const int64_t tileHeight = GetTileHeight();
    // Multiplied in 64 bits and then clamped, so huge tile sizes cannot wrap to coordinates on the
    // wrong side.
    const int32_t gridWidth = SaturateToInt32(GetWidth() * tileWidth);
    const int32_t gridHeight = SaturateToInt32(GetHeight() * tileHeight);
    for (int32_t row = 0; row < GetHeight(); ++row) {
        const int32_t top = SaturateToInt32(row * tileHeight);
        frame.DrawLine(0, top, gridWidth, top, line);
        for (int32_t column = 0; column < GetWidth(); ++column) {
            if (GetTile(column, row)->m_Passable)
                continue;
            const CRect rect{SaturateToInt32(column * tileWidth), top, SaturateToInt32((column + 1) * tileWidth),
                             SaturateToInt32((row + 1) * tileHeight)};
            frame.FillRect(rect, blocked);
        }
    }
    // Drawn after the fills, so the column lines lie over the blocked tiles.
    for (int32_t column = 0; column < GetWidth(); ++column) {
        const int32_t left = SaturateToInt32(column * tileWidth);
        frame.DrawLine(left, 0, left, gridHeight, line);
    }
}
