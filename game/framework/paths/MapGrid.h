#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"
#include "game/framework/sprites/FPoint.h"

#include <cstdint>
#include <vector>

class CFrameInterface;
class CMapGridTile;

// A playfield's path grid: the floor cut into square tiles, row by row, each passable or not. Walkers find their way
// with an A* search over the passable tiles; code asks for the tile under a pixel.
//
// The grid's size comes from files, so every operation works on what EnsureTiles made: a size that is negative, or
// so large that the tiles would not cover a sane floor, gives a grid of no tiles, and a tile size below one pixel
// gives no tile under any pixel. Such grids find no path.
class CMapGrid : public CObject {
    TATTERLY_DECLARE_CLASS(CMapGrid)

public:
    // The most tiles a grid holds: one-pixel tiles over a 1024 x 1024 floor.
    static constexpr int64_t kMostTiles = 1024 * 1024;

    CMapGrid() { ConstructMembers(); }
    ~CMapGrid() override { DestroyMembers(); }

    // Makes the tile count width x height: surplus tiles at the end go, missing ones are appended passable.
    void EnsureTiles();

    int32_t GetWidth() const { return m_SizeInTiles[0]; }
    int32_t GetHeight() const { return m_SizeInTiles[1]; }
    int32_t GetTileWidth() const { return m_SizeOfTile[0]; }
    int32_t GetTileHeight() const { return m_SizeOfTile[1]; }
    void SetSizeInTiles(int32_t width, int32_t height);
    void SetSizeOfTile(int32_t width, int32_t height);
    int32_t GetTileCount() const { return m_Tiles.GetCount(); }
    // Null outside the tiles.
    CMapGridTile* GetTile(int32_t index) const;
    CMapGridTile* GetTile(int32_t column, int32_t row) const;

    // The tile under the pixel (column x / tile width and row y / tile height, truncated toward zero); null outside
    // the grid.
    CMapGridTile* GetTileAtPixel(int32_t x, int32_t y);
    // The index of the tile under a point of the floor; -1 outside the grid.
    int32_t GetTileIndexAtPoint(float x, float y);

    // 1 for a step from a tile the search reached without a parent or in the direction it was reached from, 2 for
    // a step that turns.
    float GetStepCost(int32_t from, int32_t to) const;

    // The search from the start tile to the goal tile over passable tiles; see the source for the order in which
    // tiles are tried, which decides among paths of equal cost. `out` becomes the corners of the path (start and
    // goal included), or the start and the goal when the goal was not reached. True when it was. An index of -1 or
    // outside the grid, or a goal that cannot be crossed, fails at once and leaves `out` as it was.
    bool FindPath(int32_t start, int32_t goal, std::vector<int32_t>& out);
    // The same between the tiles under two points of the floor; the centre of every tile of the path is appended to
    // `out`.
    bool FindPathPixels(float fromX, float fromY, float toX, float toY, std::vector<CFPoint>& out);

    // The grid lines at each row's top and each column's left edge, with the tiles that cannot be crossed filled; for
    // the level editor.
    void DrawGrid(CFrameInterface& frame);

    int32_t m_SizeInTiles[2] = {64, 48};   // "Size In Tiles"
    CPropertyArray<CMapGridTile*> m_Tiles; // "Tiles List", owned, row by row (index = x + y * width)
    int32_t m_SizeOfTile[2] = {16, 16};    // "Size Of Tile", pixels

private:
    // Whether the size gives a grid of tiles at all.
    bool HasValidSize() const;
    // Keeps the open list in descending order of total cost, so that the cheapest is at the end.
    void InsertOpen(int32_t index);
    void RemoveOpen(int32_t index);
    void BuildPath(int32_t start, int32_t goal, std::vector<int32_t>& out) const;
    void StraightenPath(std::vector<int32_t>& path) const;

    // The search state; not saved.
    std::vector<int32_t> m_OpenList;
    int32_t m_StartIndex = -1;
    int32_t m_GoalIndex = -1;
    int32_t m_GoalColumn = -1;
    int32_t m_GoalRow = -1;
};
