/*
 * Registers four power-ups that act on the bin and runs each one's effect when its tile is
 * clicked. CGridGameBoard::ClickCell calls Activate with the board and the clicked cell; the board
 * does the removing or reordering, and the classes here choose the call and place the effect
 * sprites. The clicked tile is still in the bin during Activate, since ClickCell empties it
 * afterwards.
 */
#include "game/shop/tiles/BoardPowerUpTiles.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/shop/tiles/GridGameBoard.h"
#include "game/shop/tiles/Tile.h"

namespace {

void RegisterRemoveColorPowerUpTile(CClassInfo* classInfo)
{
    auto* const style = new CListProperty("Remove Tile", TATTERLY_MEMBER(CRemoveColorPowerUpTile, m_RemoveTile),
                                          GetTileStyleSheetArray(), kPropertyListed, nullptr, nullptr);
    style->SetZeroMeansNone(true);
    classInfo->AddProperty(style);
}

void RegisterRemoveAreaPowerUpTile(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CFloatProperty("Radius", TATTERLY_MEMBER(CRemoveAreaPowerUpTile, m_Radius),
                                              kPropertyListed, 0.0f, nullptr, 0.0f, 0.0f, 0.5f));
}

// A bigger radius than this clears the whole bin, so its effect shows at the bin's centre.
constexpr float kWholeBinRadius = 50.0f;

void SpawnPowerUpEffect(int32_t sequence, const CFPoint& at)
{
    // A sequence of 0 shows nothing, so callers pass their setting on without checking it.
    if (sequence > 0)
        SpawnEffectSprite(sequence, at.m_X, at.m_Y, "Effects");
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CRemoveColorPowerUpTile, CPowerUpTile, 1.0f, &RegisterRemoveColorPowerUpTile)
TATTERLY_IMPLEMENT_CLASS(CRemoveAreaPowerUpTile, CPowerUpTile, 1.0f, &RegisterRemoveAreaPowerUpTile)
TATTERLY_IMPLEMENT_CLASS(CShufflePowerUpTile, CPowerUpTile, 1.0f, nullptr)
TATTERLY_IMPLEMENT_CLASS(CSortPowerUpTile, CPowerUpTile, 1.0f, nullptr)

void CRemoveColorPowerUpTile::Activate(CGridGameBoard& board, int32_t column, int32_t row)
{
    const CTileStyleSheet* const removed = board.GetStyleSheetOf(m_RemoveTile);
    // The effects find their cells by the style that RemoveStyle clears, so they have to spawn
    // first.
    if (removed && removed->m_RemovedByColorPowerupSequence > 0)
        for (int32_t r = 0; r < board.GetHeight(); ++r)
            for (int32_t c = 0; c < board.GetWidth(); ++c)
                if (const CTile* const tile = board.GetTile(c, r); tile && tile->m_TileStyle == m_RemoveTile)
                    SpawnPowerUpEffect(removed->m_RemovedByColorPowerupSequence, board.GetCellCentreOnScreen(c, r));
    SpawnPowerUpEffect(m_UsedEffectSequence, board.GetCellCentreOnScreen(column, row));
    if (m_RemoveTile > 0)
        board.RemoveStyle(m_RemoveTile);
}

void CRemoveAreaPowerUpTile::Activate(CGridGameBoard& board, int32_t column, int32_t row)
{
    // The clicked tile is a power-up, so RemoveArea leaves it standing for ClickCell to clear.
    board.RemoveArea(column, row, m_Radius);
    // The comparison is strict: a radius of exactly 50 still shows the effect at the clicked cell.
    SpawnPowerUpEffect(m_UsedEffectSequence, m_Radius > kWholeBinRadius ? board.GetBinCentreOnScreen()
                                                                        : board.GetCellCentreOnScreen(column, row));
}

void CShufflePowerUpTile::Activate(CGridGameBoard& board, int32_t, int32_t)
{
    // This may move the clicked tile too; ClickCell copes by holding the tile, not its cell.
    board.Shuffle();
}

void CSortPowerUpTile::Activate(CGridGameBoard& board, int32_t, int32_t)
{
    board.SortByStyle();
}
