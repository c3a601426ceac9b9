#pragma once

// What the plays of the returns bin share: its tiles counted and grouped as the player sees them, and the player's
// click on a cell.
#include "game/shop/tiles/GridGameBoard.h"
#include "game/shop/tiles/PowerUpTile.h"
#include "game/shop/tiles/Tile.h"
#include "game/shop/tiles/TileStyleSheet.h"

#include "PlaySteps.h"

#include <cstdint>
#include <string>

struct CCell {
    int32_t column = -1;
    int32_t row = -1;
};

inline int32_t CountBinTiles(const CGridGameBoard& bin)
{
    int32_t count = 0;
    for (int32_t row = 0; row < bin.GetHeight(); ++row)
        for (int32_t column = 0; column < bin.GetWidth(); ++column)
            if (bin.GetTile(column, row)->HasStyle())
                ++count;
    return count;
}

// Whether every tile has come to rest in its cell.
inline bool IsBinSettled(const CGridGameBoard& bin)
{
    for (int32_t row = 0; row < bin.GetHeight(); ++row)
        for (int32_t column = 0; column < bin.GetWidth(); ++column) {
            const CTile* const tile = bin.GetTile(column, row);
            if (tile->HasStyle() && (tile->m_Offset[0] != 0.0f || tile->m_Offset[1] != 0.0f))
                return false;
        }
    return true;
}

// The first cell in reading order whose normal tile's group has at least `least` and at most `most` tiles; with
// `largest`, the cell of the largest such group.
inline CCell FindBinGroup(CGridGameBoard& bin, int32_t least, int32_t most, bool largest = false)
{
    CCell found;
    int32_t foundSize = 0;
    for (int32_t row = 0; row < bin.GetHeight(); ++row)
        for (int32_t column = 0; column < bin.GetWidth(); ++column) {
            const CTile* const tile = bin.GetTile(column, row);
            if (!tile->HasStyle() || FindPowerUpTile(tile->m_TileStyle))
                continue;
            bin.MarkGroup(column, row, tile->m_TileStyle);
            const int32_t size = bin.CountMarked();
            bin.ClearMarks();
            if (size < least || size > most || size <= foundSize)
                continue;
            found = {column, row};
            foundSize = size;
            if (!largest)
                return found;
        }
    return found;
}

inline CCell FindBinStyle(const CGridGameBoard& bin, int32_t style)
{
    for (int32_t row = 0; row < bin.GetHeight(); ++row)
        for (int32_t column = 0; column < bin.GetWidth(); ++column)
            if (bin.GetTile(column, row)->m_TileStyle == style)
                return {column, row};
    return {};
}

inline int32_t BinTileStyleNamed(const char* name)
{
    const int32_t index = GetTileStyleSheetArray()->Find(name, -1);
    if (index <= 0)
        FailGame(std::string("the content lacks the tile style ") + name);
    return index;
}

// Lays a resting tile in every cell of the bin, of the returned style the pattern answers for the cell (1 to 4: cape,
// gown, hat, boots), or none (0).
template <typename Pattern>
void LayBinTiles(CGridGameBoard& bin, const Pattern& styleAt)
{
    const int32_t styles[] = {0, BinTileStyleNamed("Returned Cape"), BinTileStyleNamed("Returned Gown"),
                              BinTileStyleNamed("Returned Hat"), BinTileStyleNamed("Returned Boots")};
    for (int32_t row = 0; row < bin.GetHeight(); ++row)
        for (int32_t column = 0; column < bin.GetWidth(); ++column) {
            CTile* const tile = bin.GetTile(column, row);
            tile->m_TileStyle = styles[styleAt(column, row)];
            tile->m_Offset[0] = tile->m_Offset[1] = 0.0f;
            tile->m_Velocity[0] = tile->m_Velocity[1] = 0.0f;
        }
}

// A press and a release of the player's mouse on the middle of the cell.
inline void QueueClickOnBinCell(const CGridGameBoard& bin, const CCell& cell)
{
    const CFPoint at = bin.GetCellCentreOnScreen(cell.column, cell.row);
    QueueGameClick(at.m_X, at.m_Y);
}
