/*
 * Connects other parts of the game to the level being played through plain function pointers. Each
 * function asks for the current level anew when it is called, so the hooks can be installed before
 * a level exists and keep working as levels change.
 */
#include "game/shop/level/LevelHooksInstall.h"

#include "game/shop/level/LevelHooks.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/ShopHooks.h"
#include "game/progression/state/GameStateHooks.h"
#include "game/progression/tutorials/TutorialHooks.h"

#include <algorithm>
#include <cstdint>

namespace {

CObject* CurrentLevelObject()
{
    return CLevelOptions::GetCurrent();
}

// Without a level the answer is 0, which a caller cannot tell from a level whose period is 0.
int32_t CurrentPeriodIndex()
{
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    return level ? level->m_Period : 0;
}

void HandleCurrentLevelControlMessage(CMessage& message)
{
    if (CLevelOptions* const level = CLevelOptions::GetCurrent())
        level->HandleControlMessage(message);
}

CPlayfield* CurrentMicroGamePlayfield()
{
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    return level ? level->GetMicroGamePlayfield() : nullptr;
}

// Without a level the answer is false and the caller's figures are left as they were.
bool FillLevelFigures(CLevelFigures& figures)
{
    CLevelOptions* const level = CLevelOptions::GetCurrent();
    if (!level)
        return false;
    figures.m_LevelOptions = level;
    const auto index = GetLevelHooks().m_GetCurrentLevelIndex;
    // The index hook is tested on each call because it may still be null; the index then reads 0.
    figures.m_LevelIndex = index ? index() : 0;
    figures.m_RequiredRevenue = level->m_RequiredRevenue;
    figures.m_ExpertGoal = level->m_ExpertGoal;
    figures.m_MasterGoal = level->m_MasterGoal;
    figures.m_RevenueToCountUp = level->GetRevenueToCountUp();
    figures.m_Customers = static_cast<int32_t>(std::min<uint32_t>(level->m_Customers, INT32_MAX));
    figures.m_CustomersSpawned = level->m_CustomersSpawned;
    figures.m_CustomersServedOrLost = level->m_CustomersServedOrLost.GetCount();
    figures.m_CustomersLost = level->m_NumCustomersLost;
    figures.m_NewItems = level->m_DiscoveredItemsThisLevel.GetCount();
    return true;
}

} // namespace

void InstallLevelOptionsHooks()
{
    GetShopHooks().m_GetCurrentLevel = &CurrentLevelObject;
    STutorialHooks& tutorials = GetTutorialHooks();
    tutorials.m_GetCurrentPeriodIndex = &CurrentPeriodIndex;
    tutorials.m_HandleControlMessage = &HandleCurrentLevelControlMessage;
    tutorials.m_GetMicroGamePlayfield = &CurrentMicroGamePlayfield;
    // This is a copy, unlike the tutorial hooks, which are changed in place through a reference.
    // Starting from the present hooks keeps those that others have set, and nothing takes effect
    // until SetGameStateHooks stores the copy.
    CGameStateHooks gameState = GetGameStateHooks();
    gameState.m_GetLevelFigures = &FillLevelFigures;
    SetGameStateHooks(gameState);
}
