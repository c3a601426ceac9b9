/*
 * Takes a snapshot of the current level's goals, counters and rewards as plain numbers, so that
 * readers need not know CLevelOptions. The numbers do not follow the level afterwards, while the
 * level pointer in them stays valid only as long as that level lives.
 */
#include "game/shop/level/LevelFigures.h"

#include "game/shop/level/LevelOptions.h"
#include "game/shop/level/LevelRun.h"
#include "game/shop/services/LevelSetService.h"

#include <algorithm>
#include <cstdint>

CLevelFigures GetCurrentLevelFigures()
{
    CLevelFigures figures;
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    if (!level)
        return figures;
    figures.m_LevelOptions = level;
    figures.m_LevelIndex = GetLevelSetService().Get().GetCurrentLevelIndex();
    figures.m_RequiredRevenue = level->m_RequiredRevenue;
    figures.m_ExpertGoal = level->m_ExpertGoal;
    figures.m_MasterGoal = level->m_MasterGoal;
    figures.m_RevenueToCountUp = level->GetRevenueToCountUp();
    // The level counts customers unsigned. The cap keeps a value such as 3000000000 from turning
    // negative in the signed field; it becomes 2147483647.
    figures.m_Customers = static_cast<int32_t>(std::min<uint32_t>(level->m_Customers, INT32_MAX));
    figures.m_CustomersSpawned = level->m_CustomersSpawned;
    figures.m_CustomersServedOrLost = level->m_CustomersServedOrLost.GetCount();
    figures.m_CustomersLost = level->m_NumCustomersLost;
    // Without a run both rewards keep their default, false.
    if (const CLevelRun* const run = level->FindRun()) {
        figures.m_FirstReturnRewardAchieved = run->IsFirstReturnRewardAchieved();
        figures.m_SecondReturnRewardAchieved = run->IsSecondReturnRewardAchieved();
    }
    figures.m_NewItems = level->m_DiscoveredItemsThisLevel.GetCount();
    return figures;
}
