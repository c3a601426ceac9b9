/*
 * Connects the game state, shop, story and tutorials to the statistics by giving their hook tables
 * the functions above InstallProfileHooks. Each function asks CStats for the current player or
 * level record when it is called, so a change of player needs no new installation.
 */
#include "game/progression/profiles/ProfileHooksInstall.h"

#include "game/shop/ShopHooks.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/PlayerStatsForLevel.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/state/GameState.h"
#include "game/progression/state/GameStateHooks.h"
#include "game/progression/story/StoryHooks.h"
#include "game/progression/tutorials/TutorialHooks.h"

#include <memory>

namespace {

CObject* GetCurrentProfile()
{
    return CStats::Get().GetCurrentPlayer();
}

bool GetPlayerFigures(CPlayerFigures& figures)
{
    const CPlayerStats* const player = CStats::Get().GetCurrentPlayer();
    // The caller's figures stay untouched when no player is current.
    if (!player)
        return false;
    figures.m_Name = player->m_Name;
    figures.m_ID = static_cast<int32_t>(player->m_ID);
    figures.m_Difficulty = static_cast<int32_t>(player->m_Difficulty);
    figures.m_SecondsPlaying = player->m_SecondsPlaying;
    figures.m_SecondsProgramRunning = player->m_SecondsProgramRunning;
    figures.m_Stars = player->CountStars();
    figures.m_GoldRewards = player->CountGoldRewards();
    figures.m_NetWorth = player->GetNetWorth();
    figures.m_DiscoveredItems = player->m_DiscoveredItems.GetCount();
    return true;
}

void StoreLevelStartState(CGameState* clone)
{
    // Owns the clone from the start, so that the early return below deletes it when no record
    // takes it.
    std::unique_ptr<CGameState> state(clone);
    CStats& stats = CStats::Get();
    CPlayerStatsForLevel* const record = stats.GetCurrentLevelStats();
    if (!record)
        return;
    record->AdoptStartGameState(state.release());
    // Sets the flag directly as well, since the record passes its change on only when it has an
    // owner.
    stats.SetDirty();
}

bool HasPerfectedStandardLevels()
{
    const CPlayerStats* const player = CStats::Get().GetCurrentPlayer();
    return player && player->HasPerfectedStandardLevels();
}

} // namespace

void InstallProfileHooks()
{
    // Changes two entries in a copy of the table and sets it back whole, so that the other game
    // state hooks keep their values.
    CGameStateHooks hooks = GetGameStateHooks();
    hooks.m_GetPlayerFigures = &GetPlayerFigures;
    hooks.m_StoreLevelStartState = &StoreLevelStartState;
    SetGameStateHooks(hooks);
    GetShopHooks().m_GetCurrentPlayer = &GetCurrentProfile;
    GetStoryHooks().m_HasPerfectedStandardLevels = &HasPerfectedStandardLevels;
    GetTutorialHooks().m_GetCurrentProfile = &GetCurrentProfile;
}
