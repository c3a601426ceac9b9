/*
 * Copies the current profile's stored values and computed totals into a plain struct, so a caller
 * needs none of the profile classes.
 */
#include "game/progression/profiles/PlayerFigures.h"

#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"

CPlayerFigures GetCurrentPlayerFigures()
{
    CPlayerFigures figures;
    const CPlayerStats* const player = CStats::Get().GetCurrentPlayer();
    if (!player)
        return figures;
    figures.m_Name = player->m_Name;
    figures.m_ID = static_cast<int32_t>(player->m_ID);
    figures.m_Difficulty = static_cast<int32_t>(player->m_Difficulty);
    figures.m_SecondsPlaying = player->m_SecondsPlaying;
    figures.m_SecondsProgramRunning = player->m_SecondsProgramRunning;
    // Stars, gold rewards and net worth are worked out from the level records at this call; the
    // struct does not follow later changes.
    figures.m_Stars = player->CountStars();
    figures.m_GoldRewards = player->CountGoldRewards();
    figures.m_NetWorth = player->GetNetWorth();
    figures.m_DiscoveredItems = player->m_DiscoveredItems.GetCount();
    return figures;
}
