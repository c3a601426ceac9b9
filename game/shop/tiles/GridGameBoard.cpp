/*
 * Keeps the returns bin as a flat array of tiles and does the dropping, marking, removing and
 * reordering on it. A match goes in steps: MarkGroup flags the tiles, CountMarked decides,
 * SpawnMatchEffects reads the flags while the styles still stand, and RemoveMarked empties the
 * cells. The m_Marked flags are scratch state shared by these searches, so a search must find them
 * clear and leave them clear. A drop without room raises m_BoardIsFull, and NoteRemoval or Reset
 * lowers it.
 */
#include "game/shop/tiles/GridGameBoard.h"

#include "core/math/MathTables.h"
#include "core/math/Random.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/PointProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "object/properties/UintProperty.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/shop/floor/FloorEvents.h"
#include "game/shop/level/LevelPlayStats.h"
#include "game/shop/tiles/GridGameOptions.h"
#include "game/shop/tiles/PowerUpDeck.h"
#include "game/shop/tiles/PowerUpTile.h"
#include "game/shop/tiles/Tile.h"
#include "game/shop/tiles/TileStyleSheet.h"
#include "game/progression/state/GameState.h"
#include "game/progression/tutorials/ShowTutorial.h"
#include "game/progression/tutorials/TutorialPopUpSpriteAI.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Set when the class registers. Reset resizes m_Tiles through it, so registration has to come
// before the first Reset.
const CPropertyArrayProperty* g_TilesProperty = nullptr;

// A bin's side from data: a size past this is bad data, and would only make the bin allocate without need.
constexpr int32_t kMaxBinSide = 256;
// Clicks, the random group and HasMove share this limit, so they agree on what can be washed.
constexpr int32_t kGroupToRemove = 3;
constexpr int32_t kRandomGroupTries = 10;
// Random probing might never hit a fitting cell, so this and the next limit bound the loops.
constexpr int32_t kRandomOccupiedTries = 100;
constexpr int32_t kRandomStyleTries = 10000;

// A click on a return with too few alike touching it washes nothing, so the player is told once what it takes. Hints
// stand on the floor one at a time: while another stands, this one is neither shown nor counted as seen, and comes at
// such a click once the floor is clear.
void TellTooFewToWash()
{
    const CPlayfield* const floor = GetCurrentPlayfield();
    if (!floor || IsTutorialPopUpShowing(*floor))
        return;
    ShowTutorial(GetGridGameOptions()->m_TooFewToWashTutorial, true, false);
}

void RegisterGridGameBoard(CClassInfo* classInfo)
{
    using B = CGridGameBoard;
    auto* const tile = new CPObjectProperty("Tiles", 0, static_cast<int32_t>(sizeof(CTile*)), CTile::SGetClassInfo(),
                                            kPropertyListed, CTile::SGetClassInfo(), nullptr);
    auto* const tiles =
        new CPropertyArrayProperty("Tiles List", TATTERLY_MEMBER(B, m_Tiles), "m_Tiles", true, tile, kPropertyListed);
    g_TilesProperty = tiles;
    classInfo->AddProperty(tiles);
    classInfo->AddProperty(new CPointProperty("Size", TATTERLY_MEMBER(B, m_Size), kPropertyListed, 0, 0, nullptr));
    classInfo->AddProperty(new CFloatProperty("Seconds Since Tile Added", TATTERLY_MEMBER(B, m_SecondsSinceTileAdded),
                                              kPropertyListed, 0.25f, nullptr, 0.0f, 0.0f, 0.1f));
    classInfo->AddProperty(
        new CBoolProperty("Board Is Full", TATTERLY_MEMBER(B, m_BoardIsFull), kPropertyListed, false, nullptr));
    classInfo->AddProperty(new CFloatProperty("Seconds Since Tile Removed",
                                              TATTERLY_MEMBER(B, m_SecondsSinceTileRemoved), kPropertyListed, 999.0f,
                                              nullptr, 0.0f, 0.0f, 0.1f));
    classInfo->AddProperty(new CUintProperty("Powerups To Spawn ASAP", TATTERLY_MEMBER(B, m_PowerupsToSpawnASAP),
                                             kPropertyHidden, 0, nullptr, 0, 0));
}

int32_t RandomNormalStyle()
{
    // Gives 0 when the options list no normal tiles. Reset then leaves the cell empty and
    // SpawnTile drops nothing.
    const CGridGameOptions& options = *GetGridGameOptions();
    const int32_t count = options.m_NormalTiles.GetCount();
    if (count <= 0)
        return 0;
    return options.m_NormalTiles[static_cast<int32_t>(GetLogicRandom().Next(static_cast<uint32_t>(count)))];
}

// Each position in turn swapped with a random position.
void ShuffleCells(std::vector<int32_t>& cells, CRandom& random)
{
    // One draw for each position, and a position may draw itself and stay. An empty list draws
    // nothing.
    const auto count = static_cast<uint32_t>(cells.size());
    for (uint32_t i = 0; i < count; ++i)
        std::swap(cells[i], cells[random.Next(count)]);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CGridGameBoard, CObject, 1.0f, &RegisterGridGameBoard)

CTileStyleSheet* CGridGameBoard::GetStyleSheetOf(int32_t style)
{
    CObjectArrayTemplate<CTileStyleSheet>& styles = *GetTileStyleSheetArray();
    // The test for 0 and below comes first, so the cast to unsigned never sees a negative index.
    if (style <= 0 || static_cast<uint32_t>(style) >= styles.GetCount())
        return nullptr;
    return styles.GetAt(style);
}

void CGridGameBoard::Reset(int32_t width, int32_t height)
{
    // The clamp also keeps width times height small: at most 256 x 256 = 65536 cells.
    width = std::clamp(width, 0, kMaxBinSide);
    height = std::clamp(height, 0, kMaxBinSide);
    m_Size[0] = width;
    m_Size[1] = height;
    g_TilesProperty->SetCount(this, 0);
    g_TilesProperty->SetCount(this, width * height, -1, true);
    const int32_t cells = m_Tiles.GetCount();
    const uint32_t atStart = GetGridGameOptions()->m_ItemsInBinAtStart;
    // A start count above the number of cells fills the whole bin. With 8 columns, 10 rows and 30
    // items, indices 50 to 79 are filled: the last six cells of row 6 and all of rows 7 to 9.
    const auto filled = static_cast<int32_t>(std::min<uint32_t>(atStart, static_cast<uint32_t>(cells)));
    for (int32_t i = 0; i < cells; ++i) {
        CTile* const tile = m_Tiles[i];
        if (!tile)
            continue;
        tile->ResetToDefaults();
        tile->m_Age = 0.0f;
        if (i >= cells - filled)
            tile->m_TileStyle = RandomNormalStyle();
    }
    // A new bin is not full, and no full period runs on from the old one.
    m_BoardIsFull = false;
    m_FullAtLastUpdate = false;
    m_FullPeriodSeconds = 0.0f;
    m_SecondsFull = 0.0f;
}

CTile* CGridGameBoard::GetTile(int32_t column, int32_t row) const
{
    // Column and row are tested one by one because a bad column can still give a valid index: in a
    // bin 8 wide, column 8 of row 0 would be index 8, the first cell of row 1.
    if (column < 0 || row < 0 || column >= m_Size[0] || row >= m_Size[1])
        return nullptr;
    const int32_t index = column + row * m_Size[0];
    // The size and the tile list are separate properties and may disagree, so the index is checked
    // against the list as well.
    return index < m_Tiles.GetCount() ? m_Tiles[index] : nullptr;
}

bool CGridGameBoard::IsOccupied(int32_t column, int32_t row) const
{
    const CTile* const tile = GetTile(column, row);
    return tile && tile->HasStyle();
}

bool CGridGameBoard::IsPowerUpAt(int32_t column, int32_t row) const
{
    const CTile* const tile = GetTile(column, row);
    return tile && FindPowerUpTile(tile->m_TileStyle) != nullptr;
}

void CGridGameBoard::SwapCells(int32_t column1, int32_t row1, int32_t column2, int32_t row2)
{
    CTile* const first = GetTile(column1, row1);
    CTile* const second = GetTile(column2, row2);
    // A cell outside the grid, or a cell swapped with itself, changes nothing.
    if (!first || !second || first == second)
        return;
    const CGridGameOptions& options = *GetGridGameOptions();
    // With tiles 40 wide, a swap of columns 1 and 4 gives dx = (1 - 4) x 40 = -120. The first tile
    // now belongs at 160 and is drawn at 160 - 120 = 40, where it stood; the second gets +120.
    const auto dx = static_cast<float>((column1 - column2) * options.m_TileSize[0]);
    const auto dy = static_cast<float>((row1 - row2) * options.m_TileSize[1]);
    // Each tile keeps its place on screen: its offset takes up the distance to its new cell.
    if (first->HasStyle()) {
        // Added rather than set, so a tile swapped again while it is still sliding does not jump.
        first->m_Offset[0] += dx;
        first->m_Offset[1] += dy;
    }
    if (second->HasStyle()) {
        second->m_Offset[0] -= dx;
        second->m_Offset[1] -= dy;
    }
    // The pointers change places, not the contents, so style, age, velocity and mark travel with
    // the tile, and a caller's tile pointer still means the same tile.
    std::swap(m_Tiles[column1 + row1 * m_Size[0]], m_Tiles[column2 + row2 * m_Size[0]]);
}

void CGridGameBoard::SwapIndices(int32_t a, int32_t b)
{
    // Guards the divisions below. In a bin 5 wide, index 13 is column 3 of row 2.
    if (m_Size[0] <= 0)
        return;
    SwapCells(a % m_Size[0], a / m_Size[0], b % m_Size[0], b / m_Size[0]);
}

float CGridGameBoard::GetFullness() const
{
    const int32_t cells = m_Tiles.GetCount();
    if (cells == 0)
        return 0.0f;
    int32_t occupied = 0;
    // A null entry counts as a cell but not as an occupied one.
    for (int32_t i = 0; i < cells; ++i)
        if (m_Tiles[i] && m_Tiles[i]->HasStyle())
            ++occupied;
    return static_cast<float>(occupied) / static_cast<float>(cells);
}

// The cell is chosen, not reserved: until DropInto gives it a style, another call may choose it
// again.
int32_t CGridGameBoard::TakeEmptyTopCell(int32_t firstColumn)
{
    std::vector<int32_t> empty;
    for (int32_t column = std::max(firstColumn, 0); column < m_Size[0]; ++column)
        if (GetTile(column, 0) && !IsOccupied(column, 0))
            empty.push_back(column);
    // A full row returns before the shuffle and so uses up no random numbers.
    if (empty.empty())
        return -1;
    ShuffleCells(empty, GetLogicRandom());
    return empty.back();
}

void CGridGameBoard::DropInto(int32_t column, int32_t style)
{
    CTile* const tile = GetTile(column, 0);
    if (!tile)
        return;
    // The tile object is reused, so offset, velocity, mark and age left by its last style must all
    // be reset here. The age in particular starts a coin's time-out at its drop.
    tile->m_TileStyle = style;
    tile->m_Offset[0] = 0.0f;
    // One cell above its cell, from rest.
    tile->m_Offset[1] = -static_cast<float>(GetGridGameOptions()->m_TileSize[1]);
    tile->m_Velocity[0] = 0.0f;
    tile->m_Velocity[1] = 0.0f;
    tile->m_Marked = false;
    tile->m_Age = 0.0f;
}

void CGridGameBoard::SpawnTile(int32_t style)
{
    // The column is looked for before a style is drawn, so a drop without room draws neither. That
    // failed drop is what marks the bin full; filling the last free top cell does not.
    const int32_t column = TakeEmptyTopCell(0);
    if (column < 0) {
        m_BoardIsFull = true;
        return;
    }
    const int32_t chosen = style == -1 ? RandomNormalStyle() : style;
    // With no normal style to give, nothing drops.
    if (chosen > 0)
        DropInto(column, chosen);
}

void CGridGameBoard::SpawnPowerUp(int32_t style)
{
    // The style is settled before room is looked for, because whether it is a coin decides which
    // columns may be used.
    int32_t chosen = style == -1 ? DrawPowerUpStyle() : (FindPowerUpTile(style) ? style : 0);
    const CPowerUpTile* const powerUp = FindPowerUpTile(chosen);
    if (!powerUp)
        return;
    // The laundry assistant stands at the first two columns: coins keep out of its way.
    const int32_t firstColumn = powerUp->GetCoinValue() > 0.0f && CGameState::Get().HasLaundryAssistant() ? 2 : 0;
    const int32_t column = TakeEmptyTopCell(firstColumn);
    if (column < 0) {
        // What is kept is how many power-ups are owed, not the style that found no room. For a
        // coin kept out of columns 0 and 1, free cells there do not count as room.
        ++m_PowerupsToSpawnASAP;
        m_BoardIsFull = true;
        return;
    }
    DropInto(column, chosen);
}

void CGridGameBoard::NoteRemoval()
{
    // Called when normal tiles have been removed. A power-up's own tile going after a click does
    // not come through here, so using a shuffle by itself leaves a full bin marked full.
    m_SecondsSinceTileRemoved = 0.0f;
    m_BoardIsFull = false;
}

CFPoint CGridGameBoard::GetCellCentreOnScreen(int32_t column, int32_t row) const
{
    const CGridGameOptions& options = *GetGridGameOptions();
    // The half moves from the cell's corner to its centre. With the sprite at 100, the origin at
    // 20 and tiles 40 wide, column 2 is at 100 + 20 + 2.5 x 40 = 220.
    const float x = m_SpritePosition.m_X + m_Origin[0] +
                    (static_cast<float>(column) + 0.5f) * static_cast<float>(options.m_TileSize[0]);
    const float y = m_SpritePosition.m_Y + m_Origin[1] +
                    (static_cast<float>(row) + 0.5f) * static_cast<float>(options.m_TileSize[1]);
    return {static_cast<float>(RoundFloatToInt(x)), static_cast<float>(RoundFloatToInt(y))};
}

CFPoint CGridGameBoard::GetBinCentreOnScreen() const
{
    const CGridGameOptions& options = *GetGridGameOptions();
    return {m_SpritePosition.m_X + m_Origin[0] + static_cast<float>(m_Size[0] * options.m_TileSize[0]) / 2.0f,
            m_SpritePosition.m_Y + m_Origin[1] + static_cast<float>(m_Size[1] * options.m_TileSize[1]) / 2.0f};
}

void CGridGameBoard::SpawnMatchEffects()
{
    for (int32_t row = 0; row < m_Size[1]; ++row)
        for (int32_t column = 0; column < m_Size[0]; ++column) {
            const CTile* const tile = GetTile(column, row);
            // Needs both the mark and the style, so it has to run before RemoveMarked, which
            // clears the two together.
            const CTileStyleSheet* const style = tile && tile->m_Marked ? tile->GetStyleSheet() : nullptr;
            if (style && style->m_RemovedByMatchSequence > 0) {
                const CFPoint at = GetCellCentreOnScreen(column, row);
                SpawnEffectSprite(style->m_RemovedByMatchSequence, at.m_X, at.m_Y, "Effects");
            }
        }
}

void CGridGameBoard::ClickCell(int32_t column, int32_t row)
{
    CLevelPlayStats* const stats = CLevelPlayStats::GetCurrent();
    // Each click counts here, whatever it hits, so the invalid clicks counted further down are a
    // part of this number.
    if (stats)
        ++stats->m_ReturnClicks;
    CTile* const tile = GetTile(column, row);
    // Null means a cell outside the grid, which ClickAtPoint can pass for a point on the far edge.
    if (!tile || !tile->HasStyle()) {
        if (stats)
            ++stats->m_ReturnInvalidClicks;
        return;
    }
    // Power-ups are handled before any group search, so touching tiles of the same power-up style
    // are never washed as a group.
    if (CPowerUpTile* const powerUp = FindPowerUpTile(tile->m_TileStyle)) {
        powerUp->Activate(*this, column, row);
        PlayFloorAudio(powerUp->m_UsedAudio);
        // The tile itself, wherever a shuffle or a sort has just moved it.
        tile->m_TileStyle = 0;
        tile->m_Marked = false;
        ClearMarks();
        return;
    }
    // Kept aside because RemoveMarked sets the tile's style to 0, and the washer's overlay is
    // looked up after that.
    const int32_t style = tile->m_TileStyle;
    MarkGroup(column, row, style);
    if (CountMarked() < kGroupToRemove) {
        if (stats)
            ++stats->m_ReturnInvalidClicks;
        TellTooFewToWash();
    } else {
        SpawnMatchEffects();
        RemoveMarked();
        NoteRemoval();
        const CTileStyleSheet* const sheet = GetStyleSheetOf(style);
        m_WashingOverlay = sheet ? sheet->m_WashingOverlaySequence : 0;
        BroadcastOnFloor("Return Tiles Matched");
    }
    // After a wash the marks are already down, but a group that was too small still has them. Left
    // standing, they would stop the next MarkGroup and be added to its count.
    ClearMarks();
}

bool CGridGameBoard::ClickAtPoint(int32_t x, int32_t y)
{
    const CGridGameOptions& options = *GetGridGameOptions();
    const int32_t tileWidth = options.m_TileSize[0];
    const int32_t tileHeight = options.m_TileSize[1];
    // A bin of cells without size has nowhere to be clicked.
    if (tileWidth <= 0 || tileHeight <= 0)
        return false;
    // Worked out in 64 bits, so that neither the subtraction nor the size products below can
    // overflow for extreme points or tile sizes.
    const int64_t localX = int64_t{x} - TruncateToInt(m_Origin[0]);
    const int64_t localY = int64_t{y} - TruncateToInt(m_Origin[1]);
    // The far edges are let through: with 10 columns of 40, a local x of 400 becomes column 10,
    // which ClickCell counts as an invalid click.
    if (localX < 0 || localY < 0 || localX > int64_t{m_Size[0]} * tileWidth ||
        localY > int64_t{m_Size[1]} * tileHeight)
        return false;
    ClickCell(static_cast<int32_t>(localX / tileWidth), static_cast<int32_t>(localY / tileHeight));
    return true;
}

void CGridGameBoard::MarkGroup(int32_t column, int32_t row, int32_t style)
{
    // The cells still to look at; a stack rather than recursion, so no bin can run the stack out.
    std::vector<std::pair<int32_t, int32_t>> pending{{column, row}};
    while (!pending.empty()) {
        const auto [c, r] = pending.back();
        pending.pop_back();
        CTile* const tile = GetTile(c, r);
        // Cells outside the grid, tiles already marked and other styles end the search in that
        // direction. As a marked tile is not entered again, each adds its four neighbours once and
        // the loop must end. A style of 0 marks nothing, so empty cells never form a group.
        if (!tile || tile->m_Marked || tile->m_TileStyle != style || style <= 0)
            continue;
        tile->m_Marked = true;
        pending.push_back({c, r - 1});
        pending.push_back({c, r + 1});
        pending.push_back({c - 1, r});
        pending.push_back({c + 1, r});
    }
}

void CGridGameBoard::MarkCircle(int32_t column, int32_t row, float radius)
{
    // Squared distances are compared, which avoids a root. Radius 0 marks just the cell itself, 1
    // adds its four direct neighbours, and 1.5 (limit 2.25) takes in the diagonals at 2 as well,
    // nine cells in all. Empty cells are marked too.
    const float limit = radius * radius;
    for (int32_t r = 0; r < m_Size[1]; ++r)
        for (int32_t c = 0; c < m_Size[0]; ++c) {
            const int64_t dc = c - column;
            const int64_t dr = r - row;
            if (static_cast<float>(dc * dc + dr * dr) <= limit)
                if (CTile* const tile = GetTile(c, r))
                    tile->m_Marked = true;
        }
}

void CGridGameBoard::UnmarkPowerUps()
{
    // Meant to follow MarkCircle, which marks tiles whatever their style.
    for (int32_t i = 0; i < m_Tiles.GetCount(); ++i)
        if (m_Tiles[i] && FindPowerUpTile(m_Tiles[i]->m_TileStyle))
            m_Tiles[i]->m_Marked = false;
}

int32_t CGridGameBoard::CountMarked() const
{
    int32_t marked = 0;
    for (int32_t i = 0; i < m_Tiles.GetCount(); ++i)
        if (m_Tiles[i] && m_Tiles[i]->m_Marked)
            ++marked;
    return marked;
}

void CGridGameBoard::ClearMarks()
{
    for (int32_t i = 0; i < m_Tiles.GetCount(); ++i)
        if (m_Tiles[i])
            m_Tiles[i]->m_Marked = false;
}

// Changes nothing but the tiles: the removal timer, the full flag and the overlay are left to the
// caller, which knows whether anything real was removed.
void CGridGameBoard::RemoveMarked()
{
    for (int32_t i = 0; i < m_Tiles.GetCount(); ++i)
        if (m_Tiles[i] && m_Tiles[i]->m_Marked) {
            m_Tiles[i]->m_TileStyle = 0;
            m_Tiles[i]->m_Marked = false;
        }
}

void CGridGameBoard::RemoveStyle(int32_t style)
{
    bool any = false;
    // Works on the styles directly and neither reads nor sets marks, so it needs no cleaning up.
    for (int32_t i = 0; i < m_Tiles.GetCount(); ++i)
        if (m_Tiles[i] && style > 0 && m_Tiles[i]->m_TileStyle == style) {
            m_Tiles[i]->m_TileStyle = 0;
            any = true;
        }
    // With no tile of the style in the bin, the timer, the full flag and the washer's overlay stay
    // as they were.
    if (!any)
        return;
    NoteRemoval();
    const CTileStyleSheet* const sheet = GetStyleSheetOf(style);
    m_WashingOverlay = sheet ? sheet->m_WashingOverlaySequence : 0;
}

void CGridGameBoard::RemoveAll()
{
    bool any = false;
    for (int32_t i = 0; i < m_Tiles.GetCount(); ++i)
        if (m_Tiles[i] && m_Tiles[i]->HasStyle()) {
            m_Tiles[i]->m_TileStyle = 0;
            any = true;
        }
    if (any) {
        NoteRemoval();
        // The tiles may have been of several styles, so no single style's overlay applies.
        m_WashingOverlay = 0;
    }
}

void CGridGameBoard::RemoveArea(int32_t column, int32_t row, float radius)
{
    MarkCircle(column, row, radius);
    UnmarkPowerUps();
    bool any = false;
    // The circle also marks empty cells, so a mark alone does not prove that something goes. This
    // has to be asked before RemoveMarked clears marks and styles.
    for (int32_t i = 0; i < m_Tiles.GetCount(); ++i)
        if (m_Tiles[i] && m_Tiles[i]->m_Marked && m_Tiles[i]->HasStyle())
            any = true;
    RemoveMarked();
    if (any) {
        NoteRemoval();
        m_WashingOverlay = 0;
    }
}

bool CGridGameBoard::RemoveRandomGroup()
{
    if (m_Size[0] <= 0 || m_Size[1] <= 0)
        return false;
    // Taken from the timing generator, so these tries do not use up numbers of the logic generator
    // that drops and shuffles draw from.
    CRandom& random = GetTimingRandom();
    for (int32_t attempt = 0; attempt < kRandomGroupTries; ++attempt) {
        const auto column = static_cast<int32_t>(random.Next(static_cast<uint32_t>(m_Size[0])));
        const auto row = static_cast<int32_t>(random.Next(static_cast<uint32_t>(m_Size[1])));
        const CTile* const tile = GetTile(column, row);
        // A miss on an empty cell or a power-up uses up a try as well, so a sparse bin can give
        // false although it holds a group.
        if (!tile || !tile->HasStyle() || IsPowerUpAt(column, row))
            continue;
        const int32_t style = tile->m_TileStyle;
        MarkGroup(column, row, style);
        if (CountMarked() < kGroupToRemove) {
            // The marks of a group too small must go before the next try, or they would count
            // towards it.
            ClearMarks();
            continue;
        }
        // The same steps as a matching click, in the same order, but without the click statistics
        // and the floor event.
        SpawnMatchEffects();
        RemoveMarked();
        NoteRemoval();
        const CTileStyleSheet* const sheet = GetStyleSheetOf(style);
        m_WashingOverlay = sheet ? sheet->m_WashingOverlaySequence : 0;
        return true;
    }
    return false;
}

bool CGridGameBoard::HasMove(bool powerUpsCount)
{
    for (int32_t row = 0; row < m_Size[1]; ++row)
        for (int32_t column = 0; column < m_Size[0]; ++column) {
            const CTile* const tile = GetTile(column, row);
            if (!tile || !tile->HasStyle())
                continue;
            if (IsPowerUpAt(column, row)) {
                if (powerUpsCount)
                    return true;
                continue;
            }
            // Borrows the shared marks to measure the group and clears them before either way out,
            // so the bin is left unchanged. A caller must not hold marks of its own across this
            // call.
            MarkGroup(column, row, tile->m_TileStyle);
            const bool group = CountMarked() >= kGroupToRemove;
            ClearMarks();
            if (group)
                return true;
        }
    return false;
}

int32_t CGridGameBoard::RandomOccupiedCell() const
{
    const int32_t cells = m_Tiles.GetCount();
    if (cells <= 0)
        return -1;
    // -1 does not prove that the bin is empty: with one tile in 80 cells, all 100 tries miss about
    // 28 times in 100.
    for (int32_t attempt = 0; attempt < kRandomOccupiedTries; ++attempt) {
        const auto index = static_cast<int32_t>(GetLogicRandom().Next(static_cast<uint32_t>(cells)));
        if (m_Tiles[index] && m_Tiles[index]->HasStyle())
            return index;
    }
    return -1;
}

int32_t CGridGameBoard::RandomCellOfStyle(int32_t style, int32_t from) const
{
    const int32_t cells = m_Tiles.GetCount();
    if (from < 0 || from >= cells)
        return -1;
    for (int32_t attempt = 0; attempt < kRandomStyleTries; ++attempt) {
        // The draw covers `from` to the last cell: with 80 cells and `from` 70, it is 70 plus 0 to
        // 9.
        const int32_t index = from + static_cast<int32_t>(GetLogicRandom().Next(static_cast<uint32_t>(cells - from)));
        if (m_Tiles[index] && m_Tiles[index]->m_TileStyle == style)
            return index;
    }
    return -1;
}

void CGridGameBoard::Shuffle()
{
    for (int32_t i = 0; i < m_Tiles.GetCount(); ++i) {
        if (!m_Tiles[i] || !m_Tiles[i]->HasStyle())
            continue;
        // Both cells are occupied, so the shape of the pile stays the same and just the tiles in
        // it change places. A cell may draw itself, which does nothing, and a tile may be moved
        // more than once.
        const int32_t other = RandomOccupiedCell();
        if (other >= 0)
            SwapIndices(i, other);
    }
}

void CGridGameBoard::SortByStyle()
{
    std::vector<int32_t> styles;
    for (int32_t i = 0; i < m_Tiles.GetCount(); ++i)
        if (m_Tiles[i] && m_Tiles[i]->HasStyle())
            styles.push_back(m_Tiles[i]->m_TileStyle);
    // Descending, so that the smallest remaining style is always the last.
    std::sort(styles.begin(), styles.end(), std::greater<int32_t>());
    for (int32_t i = 0; i < m_Tiles.GetCount() && !styles.empty(); ++i) {
        if (!m_Tiles[i] || !m_Tiles[i]->HasStyle())
            continue;
        // Takes the style that belongs in this cell. For styles 5, 2, 5, 1 the first cell is due 1
        // and swaps with the last, giving 1, 2, 5, 5, and the other cells already fit.
        const int32_t style = styles.back();
        styles.pop_back();
        if (m_Tiles[i]->m_TileStyle == style)
            continue;
        // Searching from this cell on leaves the cells already put in order untouched. If the
        // tries run out, the cell keeps its tile and the sort goes on.
        const int32_t other = RandomCellOfStyle(style, i);
        if (other >= 0)
            SwapIndices(i, other);
    }
}

bool CGridGameBoard::ColumnHasTiles(int32_t column) const
{
    // A column outside the grid has no occupied cells, so it counts as empty.
    for (int32_t row = 0; row < m_Size[1]; ++row)
        if (IsOccupied(column, row))
            return true;
    return false;
}

bool CGridGameBoard::RowHasTiles(int32_t row) const
{
    for (int32_t column = 0; column < m_Size[0]; ++column)
        if (IsOccupied(column, row))
            return true;
    return false;
}

int32_t CGridGameBoard::CountPowerUps() const
{
    int32_t count = 0;
    for (int32_t row = 0; row < m_Size[1]; ++row)
        for (int32_t column = 0; column < m_Size[0]; ++column)
            if (IsPowerUpAt(column, row))
                ++count;
    return count;
}

void CGridGameBoard::RecordUnusedPowerUps() const
{
    // Sets the number rather than adding to it, so a later call replaces an earlier one.
    if (CLevelPlayStats* const stats = CLevelPlayStats::GetCurrent())
        stats->m_ReturnUnusedPowerUps = CountPowerUps();
}

bool CGridGameBoard::IsFlapOpen() const
{
    // With 3 seconds between drops the flap opens 2.67 seconds after the last drop and stays open
    // until 0.15 seconds after the next.
    return m_SecondsBetweenDrops <= m_SecondsSinceTileAdded + 0.33f || m_BoardIsFull ||
           m_SecondsSinceTileAdded < 0.15f;
}

void CGridGameBoard::SetOrigin(float x, float y)
{
    m_Origin[0] = x;
    m_Origin[1] = y;
}

void CGridGameBoard::SetDropRate(float secondsBetweenDrops, int32_t tilesPerDrop)
{
    // The drop timer is left running, so a new interval is measured from the last drop and not
    // from this call.
    m_SecondsBetweenDrops = secondsBetweenDrops;
    m_TilesPerDrop = tilesPerDrop;
}
