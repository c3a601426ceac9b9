// The returns bin over time: its update step and its drawing.
#include "game/shop/tiles/GridGameBoard.h"

#include "core/math/Random.h"
#include "core/messages/Message.h"
#include "core/system/SystemServices.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "game/shop/floor/FloorEvents.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/level/LevelPlayStats.h"
#include "game/shop/tiles/GridGameOptions.h"
#include "game/shop/tiles/Tile.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/tutorials/ShowTutorial.h"

#include <algorithm>

namespace {

// While the tutorial keeps the bin from filling, drops stop at this fullness.
constexpr float kTutorialFullness = 0.8f;
// While that limit holds, the drop timer is put back to this in each update with drops running, so
// an interval longer than 0.25 seconds does not come due.
constexpr float kTutorialDropTimer = 0.25f;
// Seconds a micro-game waits less before the bin-full tutorial shows in it.
constexpr float kMicroGameTutorialHeadStart = 4.0f;
constexpr int32_t kShakePixels = 2;

} // namespace

// Spawning comes first, then tile motion, then moves between cells, and the full-state bookkeeping
// last, so that it sees a full flag cleared by ApplyGravity in the same step. Pausing drops stops
// only the drop timer and its clumps; owed power-ups, falling and settling go on.
void CGridGameBoard::Update(float dt, bool dropsPaused, bool countFullTime)
{
    m_SecondsSinceTileRemoved += dt;
    const CGridGameOptions& options = *GetGridGameOptions();
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    if (!dropsPaused) {
        m_SecondsSinceTileAdded += dt;
        if (level && level->m_ReturnBinFullDisabled && GetFullness() >= kTutorialFullness)
            m_SecondsSinceTileAdded = kTutorialDropTimer;
        // With 8 columns, 20 tiles per drop become 9 and a negative setting becomes 0. Taking the
        // width as at least 0 keeps the clamp's upper bound above its lower one.
        if (m_SecondsBetweenDrops <= m_SecondsSinceTileAdded) {
            // A clump of more than the top row holds could only find the bin full.
            const int32_t clump = std::clamp(m_TilesPerDrop, 0, std::max(m_Size[0], 0) + 1);
            for (int32_t i = 0; i < clump; ++i)
                SpawnTile(-1);
            // Time past the interval is dropped, not carried over, so a long step still yields a
            // single clump.
            m_SecondsSinceTileAdded = 0.0f;
        }
    }
    // Owed power-ups come one per update, even while drops are paused.
    if (m_PowerupsToSpawnASAP > 0) {
        --m_PowerupsToSpawnASAP;
        SpawnPowerUp(-1);
    }
    // Pixels per step: a dt of 0.02 with 10 cells per second and 50-pixel rows gives 10.
    const float topSpeed = dt * options.m_FallTilesPerSecond * static_cast<float>(options.m_TileSize[1]);
    for (int32_t i = 0; i < m_Tiles.GetCount(); ++i)
        if (m_Tiles[i])
            m_Tiles[i]->Update(dt, topSpeed);
    // Gravity runs before the collapse so that columns are judged once their tiles have dropped.
    ApplyGravity();
    CollapseColumns();
    if (m_BoardIsFull && !HasMove(false))
        Shuffle();
    UpdateFullState(dt, countFullTime);
}

// Row 0 is the top. With tiles in rows 0 and 1 of five, the first pass carries the tile of row 1
// down to row 4, the second carries the other to row 3, and the third moves nothing and ends the
// loop.
void CGridGameBoard::ApplyGravity()
{
    // One pass from the top down lets the lowest tile of a column fall through every empty cell below it; the
    // passes repeat for the tiles stacked on it, at most once per row, so a settling bin always ends its update.
    for (int32_t pass = 0; pass < m_Size[1]; ++pass) {
        bool moved = false;
        for (int32_t row = 1; row < m_Size[1]; ++row)
            for (int32_t column = 0; column < m_Size[0]; ++column) {
                const CTile* const below = GetTile(column, row);
                const CTile* const above = GetTile(column, row - 1);
                if (below && above && !below->HasStyle() && above->HasStyle()) {
                    SwapCells(column, row, column, row - 1);
                    // The swap leaves an empty cell above the fallen tile, so the bin cannot be
                    // full.
                    m_BoardIsFull = false;
                    moved = true;
                }
            }
        if (!moved)
            break;
    }
}

void CGridGameBoard::SwapColumns(int32_t a, int32_t b)
{
    for (int32_t row = 0; row < m_Size[1]; ++row)
        SwapCells(a, row, b, row);
}

void CGridGameBoard::CollapseColumns()
{
    // Empty columns close toward the middle column.
    const int32_t middle = m_Size[0] / 2;
    // Walking outward lets one gap travel to the edge in a single pass: with column 3 of 7 empty,
    // columns 2, 1 and 0 each shift right by one. A gap two columns wide closes by one column per
    // update.
    for (int32_t a = middle; a >= 1; --a)
        if (IsColumnEmpty(a) && !IsColumnEmpty(a - 1))
            SwapColumns(a, a - 1);
    // Starting right of the middle means that the middle column is refilled from the left side
    // only.
    for (int32_t i = middle + 1; i < m_Size[0] - 1; ++i)
        if (IsColumnEmpty(i) && !IsColumnEmpty(i + 1))
            SwapColumns(i, i + 1);
}

void CGridGameBoard::UpdateFullState(float dt, bool countFullTime)
{
    if (m_BoardIsFull && !m_TutorialShown)
        MaybeShowBinFullTutorial(false);
    // Undoes what MaybeShowBinFullTutorial set, once the bin has room again, and lets the tutorial
    // show in a later full period.
    if (m_TutorialShown && !m_BoardIsFull) {
        BroadcastOnFloor("Bin No Longer Full");
        if (CLevelOptions* const level = CLevelOptions::GetCurrent())
            level->m_CustomerHeartRateDisabled = false;
        m_TutorialShown = false;
    }
    // Counts the change from not full to full, so a bin that stays full counts once.
    if (m_BoardIsFull && !m_FullAtLastUpdate)
        if (CLevelPlayStats* const stats = CLevelPlayStats::GetCurrent())
            ++stats->m_ReturnTimesFull;
    m_FullAtLastUpdate = m_BoardIsFull;
    if (m_BoardIsFull) {
        // Only the tutorial's clock can be held by the caller; the length of the full period
        // always runs on for the level's statistics.
        if (countFullTime)
            m_SecondsFull += dt;
        m_FullPeriodSeconds += dt;
        if (CLevelPlayStats* const stats = CLevelPlayStats::GetCurrent())
            stats->m_ReturnLongestFull = std::max(stats->m_ReturnLongestFull, m_FullPeriodSeconds);
    } else {
        m_SecondsFull = 0.0f;
        m_FullPeriodSeconds = 0.0f;
    }
}

void CGridGameBoard::MaybeShowBinFullTutorial(bool inMicroGame)
{
    const CGridGameOptions& options = *GetGridGameOptions();
    // With a delay of 6 seconds, a micro-game shows the tutorial after 2 seconds of counted full
    // time.
    const float waited = m_SecondsFull + (inMicroGame ? kMicroGameTutorialHeadStart : 0.0f);
    if (!m_BoardIsFull || m_TutorialShown || options.m_BinFullTutorial <= 0 ||
        !(options.m_BinFullTutorialDelay <= waited))
        return;
    CStats& stats = CStats::Get();
    CPlayerStats* const player = stats.GetCurrentPlayer();
    if (!player || player->m_NumTimeSeenReturnBinFullTutorial >= options.m_NumTimesToShowBinFullTutorial)
        return;
    ShowTutorial(options.m_BinFullTutorial, false, inMicroGame);
    ++player->m_NumTimeSeenReturnBinFullTutorial;
    stats.SetDirty();
    if (CLevelOptions* const level = CLevelOptions::GetCurrent())
        level->m_CustomerHeartRateDisabled = true;
    // Blocks a repeat during this full period and tells UpdateFullState to turn the heart rates
    // back on afterwards.
    m_TutorialShown = true;
}

void CGridGameBoard::Draw(CFrameInterface& target, bool shake)
{
    const CGridGameOptions& options = *GetGridGameOptions();
    const bool shaking = m_BoardIsFull && shake && !IsTickFrozen();
    CRandom& random = GetTimingRandom();
    for (int32_t row = 0; row < m_Size[1]; ++row)
        for (int32_t column = 0; column < m_Size[0]; ++column) {
            const CTile* const tile = GetTile(column, row);
            if (!tile || !tile->HasStyle())
                continue;
            int32_t x = RoundFloatToInt(static_cast<float>(options.m_TileSize[0] * column) + m_Origin[0]);
            int32_t y = RoundFloatToInt(static_cast<float>(options.m_TileSize[1] * row) + m_Origin[1]);
            if (shaking) {
                // Each tile draws its own shift, so tiles jitter against one another; the tile's
                // stored offset is untouched.
                x += random.Range(-kShakePixels, kShakePixels);
                y += random.Range(-kShakePixels, kShakePixels);
            }
            tile->Draw(target, x, y);
        }
}
