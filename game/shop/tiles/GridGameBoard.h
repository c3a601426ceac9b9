#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"
#include "game/framework/sprites/FPoint.h"

#include <cstdint>

class CFrameInterface;
class CTile;
class CTileStyleSheet;

// The returns bin: a grid of cells, each holding one tile whose style is 0 while the cell is empty (tiles are never
// deleted while the board lives; emptying a cell takes its tile's style). Returned costumes drop in at the top row
// every few seconds, fall and pile up; a click on a group of three or more of one style washes them away, a click on
// a power-up runs it. When a drop finds no room in the top row the board is full. Row 0 is the top row; cell
// (column, row) is tile column + row x width.
class CGridGameBoard : public CObject {
    TATTERLY_DECLARE_CLASS(CGridGameBoard)

public:
    CGridGameBoard() { ConstructMembers(); }
    ~CGridGameBoard() override { DestroyMembers(); }

    // A new bin of width x height empty tiles, whose last "Items In Bin At Start" cells (the bottom rows) get a
    // random normal style (logic generator).
    void Reset(int32_t width, int32_t height);
    int32_t GetWidth() const { return m_Size[0]; }
    int32_t GetHeight() const { return m_Size[1]; }
    // Null outside the grid.
    CTile* GetTile(int32_t column, int32_t row) const;
    // Exchanges the two cells' tiles; a tile keeps its place on screen and then slides to its new cell.
    void SwapCells(int32_t column1, int32_t row1, int32_t column2, int32_t row2);
    // Occupied cells over all cells; 0 for a bin without cells.
    float GetFullness() const;

    // One tile dropped into a random empty cell of the top row, one cell above it; -1 draws a normal style (logic
    // generator). No room makes the board full.
    void SpawnTile(int32_t style);
    // A power-up dropped like a tile: -1 deals the next of the level's deck, another style is taken only when it is
    // a power-up. A coin keeps out of the first two columns while a laundry assistant works them. No room makes the
    // board full and keeps the power-up owed for the next update.
    void SpawnPowerUp(int32_t style);

    // The player's click on a cell (counted in the level's play statistics): a power-up runs, a group of three or
    // more of one style is washed away; anything else counts as an invalid click, and a return with too few alike
    // touching it shows the "Too Few To Wash Tutorial" once.
    void ClickCell(int32_t column, int32_t row);
    // A point in the returns station sprite's space: false when it lies outside the bin, else the cell under it is
    // clicked. A point on the right or bottom edge is a click outside the cells.
    bool ClickAtPoint(int32_t x, int32_t y);

    // Marks the 4-connected group of that style from the cell on.
    void MarkGroup(int32_t column, int32_t row, int32_t style);
    // Marks every tile whose cell lies within the radius (in cells) of the cell.
    void MarkCircle(int32_t column, int32_t row, float radius);
    void UnmarkPowerUps();
    int32_t CountMarked() const;
    void ClearMarks();
    // Empties the marked cells and unmarks them.
    void RemoveMarked();
    // Empties every cell of the style; the washer then plays that style's overlay.
    void RemoveStyle(int32_t style);
    void RemoveAll();
    // Empties the normal tiles within the radius of the cell; power-ups there stay.
    void RemoveArea(int32_t column, int32_t row, float radius);
    // What the laundry assistant does: up to 10 random cells (timing generator) are tried for a group of three or
    // more, which is then washed away. False when none was found.
    bool RemoveRandomGroup();
    // Whether a click could remove something: a normal tile in a group of three or more, or, when they count, any
    // power-up.
    bool HasMove(bool powerUpsCount);
    // Each occupied cell in reading order swapped with a random occupied cell (logic generator).
    void Shuffle();
    // The styles put in ascending order in reading order, by random swaps (logic generator).
    void SortByStyle();
    bool ColumnHasTiles(int32_t column) const;
    bool RowHasTiles(int32_t row) const;
    int32_t CountPowerUps() const;
    // The power-ups left in the bin become the level's "Return Unused Power Ups".
    void RecordUnusedPowerUps() const;
    // Whether the returns flap shows open: a drop is less than 0.33 s away or has just happened, or the bin is full.
    bool IsFlapOpen() const;
    // The bin-full tutorial, once the bin has been full long enough and the player has not seen it too often.
    void MaybeShowBinFullTutorial(bool inMicroGame);

    // The tiles in the sprite's space, each at its cell from the drawing origin; a full bin shakes when asked.
    void Draw(CFrameInterface& target, bool shake);
    // One step: drops (unless paused), owed power-ups, the tiles' fall, gravity, the closing of empty columns, the
    // shuffle of a full bin without moves, the bin-full tutorial and the full time. `countFullTime` counts the
    // seconds a full bin keeps someone waiting.
    void Update(float dt, bool dropsPaused, bool countFullTime);

    // Set by the returns station: where cell (0, 0) is drawn in its sprite's space, and the sprite's position on
    // the shop floor, from which effects are placed.
    void SetOrigin(float x, float y);
    void SetSpritePosition(const CFPoint& position) { m_SpritePosition = position; }
    void SetDropRate(float secondsBetweenDrops, int32_t tilesPerDrop);
    const float* GetOrigin() const { return m_Origin; }
    // Where the centre of the cell is on the shop floor.
    CFPoint GetCellCentreOnScreen(int32_t column, int32_t row) const;
    CFPoint GetBinCentreOnScreen() const;
    // The washer's overlay after the last removal by a match or a colour power-up; 0 after other removals.
    int32_t GetWashingOverlay() const { return m_WashingOverlay; }
    float GetSecondsFull() const { return m_SecondsFull; }
    // Whether the last update found the bin full: what the shop's stations, assistants and the fitting game ask
    // (drops and washes between two updates do not count until the next one).
    bool WasFullAtLastUpdate() const { return m_FullAtLastUpdate; }
    // Seconds of the current full period, counted whether anyone waits or not.
    float GetFullPeriodSeconds() const { return m_FullPeriodSeconds; }
    bool IsTutorialShown() const { return m_TutorialShown; }
    // The style sheet of a library index; null for 0 or an index the library lacks.
    static CTileStyleSheet* GetStyleSheetOf(int32_t style);

    // Owned; one per cell.
    CPropertyArray<CTile*> m_Tiles;
    // Columns and rows.
    int32_t m_Size[2] = {0, 0};
    // The drop timer.
    float m_SecondsSinceTileAdded = 0.25f;
    bool m_BoardIsFull = false;
    float m_SecondsSinceTileRemoved = 999.0f;
    // Power-ups owed because there was no room when they came.
    uint32_t m_PowerupsToSpawnASAP = 0;

private:
    bool IsOccupied(int32_t column, int32_t row) const;
    bool IsPowerUpAt(int32_t column, int32_t row) const;
    // The empty cells of the top row from the column on, shuffled; the last is taken. -1 when there is none.
    int32_t TakeEmptyTopCell(int32_t firstColumn);
    void DropInto(int32_t column, int32_t style);
    // "Seconds Since Tile Removed" starts again and the bin is no longer full.
    void NoteRemoval();
    void SpawnMatchEffects();
    // Up to 100 random indices (logic generator); -1 when none was occupied.
    int32_t RandomOccupiedCell() const;
    // Up to 10000 random indices at or after `from` (logic generator); -1 when none held the style.
    int32_t RandomCellOfStyle(int32_t style, int32_t from) const;
    void SwapIndices(int32_t a, int32_t b);
    void SwapColumns(int32_t a, int32_t b);
    bool IsColumnEmpty(int32_t column) const { return !ColumnHasTiles(column); }
    void ApplyGravity();
    void CollapseColumns();
    void UpdateFullState(float dt, bool countFullTime);

    float m_Origin[2] = {0.0f, 0.0f};
    CFPoint m_SpritePosition;
    float m_SecondsBetweenDrops = 3.0f;
    int32_t m_TilesPerDrop = 4;
    int32_t m_WashingOverlay = 0;
    bool m_TutorialShown = false;
    // Seconds of the current full period while someone waits for the bin: the bin-full tutorial's delay.
    float m_SecondsFull = 0.0f;
    bool m_FullAtLastUpdate = false;
    float m_FullPeriodSeconds = 0.0f;
};
