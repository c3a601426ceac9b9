/*
 * Runs a coin lying in the bin, which ages, flashes and then vanishes as missed, or pays out when
 * clicked. The settings live here while the age lives in the tile, and UpdateTile and GetFrame
 * compare that same age with the same duration, so picture and time-out stay in step. Activate
 * pays into the game state and the level's statistics; it does not empty the cell, which is left
 * to ClickCell.
 */
#include "game/shop/tiles/CoinPowerUpTile.h"

#include "core/input/MouseState.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "text/overlays/TextSubstitutionList.h"
#include "sound/audio/AudioList.h"
#include "game/framework/ContentChoice.h"
#include "game/framework/display/ScoreBalloonAI.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/floor/FloorEvents.h"
#include "game/shop/level/LevelPlayStats.h"
#include "game/shop/returns/ReturnsGame.h"
#include "game/shop/tiles/Tile.h"
#include "game/progression/state/GameState.h"

#include <memory>

namespace {

CFloatProperty* NewCoinSeconds(const char* name, int32_t offset, int32_t size, float value)
{
    return new CFloatProperty(name, "seconds", offset, size, kPropertyListed, value, nullptr, 0.0f, 0.0f, 0.5f);
}

void RegisterCoinPowerUpTile(CClassInfo* classInfo)
{
    using C = CCoinPowerUpTile;
    classInfo->AddProperty(
        new CFloatProperty("Value", TATTERLY_MEMBER(C, m_Value), kPropertyListed, 5.0f, nullptr, 0.0f, 0.0f, 1.0f));
    classInfo->AddProperty(NewCoinSeconds("Score Balloon", TATTERLY_MEMBER(C, m_ScoreBalloon), 1.0f));
    classInfo->AddProperty(NewLayoutChoice("Score Balloon FOO", TATTERLY_MEMBER(C, m_ScoreBalloonFoo)));
    classInfo->AddProperty(NewCoinSeconds("Coin Duration", TATTERLY_MEMBER(C, m_CoinDuration), 8.0f));
    // The name ends in a blank in every file that sets it.
    classInfo->AddProperty(NewCoinSeconds("Coin Flashing ", TATTERLY_MEMBER(C, m_CoinFlashing), 1.0f));
    classInfo->AddProperty(NewSequenceChoice("Almost Gone Sequence", TATTERLY_MEMBER(C, m_AlmostGoneSequence)));
    classInfo->AddProperty(CAudioList::NewAudioChoice("Disappeared Audio", TATTERLY_MEMBER(C, m_DisappearedAudio)));
}

bool CoinsTimeOut()
{
    // Without a returns game coins do time out; it takes a returns game that says otherwise to
    // keep them.
    const CReturnsGame* const returns = FindReturnsGame();
    return !returns || !returns->IsCoinTimeOutDisabled();
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CCoinPowerUpTile, CPowerUpTile, 1.0f, &RegisterCoinPowerUpTile)

void CCoinPowerUpTile::UpdateTile(CTile& tile, float)
{
    // An age equal to the duration is already too old: at 8 seconds a default coin goes.
    if (!(m_CoinDuration <= tile.m_Age) || !CoinsTimeOut())
        return;
    // Missed: the cell empties without counting as a removal, so the washer does not run for it.
    tile.m_TileStyle = 0;
    PlayFloorAudio(m_DisappearedAudio);
    if (CLevelPlayStats* const stats = CLevelPlayStats::GetCurrent())
        ++stats->m_ReturnMissedCoins;
}

CFrame* CCoinPowerUpTile::GetFrame(const CTile& tile)
{
    // With the defaults of 8 and 1 the picture changes once the age passes 7. A coin that cannot
    // time out must not flash either, hence the second test.
    if (m_CoinDuration - m_CoinFlashing < tile.m_Age && CoinsTimeOut())
        return FrameOfSequenceNow(m_AlmostGoneSequence);
    return FrameOfSequenceNow(m_Appearance);
}

void CCoinPowerUpTile::Activate(CGridGameBoard&, int32_t, int32_t)
{
    BroadcastOnFloor("Return Coin Clicked");
    CGameState& state = CGameState::Get();
    state.AddBonus(m_Value);
    state.AddRevenue(m_Value);
    // The game state gets the value as it is, the balloon and the statistics whole dollars: a
    // value of 2.6 is added as 2.6 but shown and counted as 3.
    const int32_t dollars = RoundFloatToInt(m_Value);
    if (m_ScoreBalloonFoo > 0) {
        // Just the balloon depends on a layout and a playfield; the payment above and the
        // statistics below happen without them.
        if (CPlayfield* const playfield = GetCurrentPlayfield()) {
            int32_t x = 0;
            int32_t y = 0;
            GetMouseState().GetPosition(x, y);
            auto substitutions = std::make_unique<CTextSubstitutionList>();
            substitutions->AddInt("%s[Revenue]", dollars);
            ShowScoreBalloon(*playfield, "Lot", CFPoint{static_cast<float>(x), static_cast<float>(y)},
                             std::move(substitutions), m_ScoreBalloonFoo, m_ScoreBalloon);
        }
    }
    if (CLevelPlayStats* const stats = CLevelPlayStats::GetCurrent())
        stats->m_ReturnCoinRevenue += dollars;
}
