/*
 * Gives the game state and the shop functions that read the rules anew on each call, so a changed
 * rule takes effect at once. The game state's hooks are copied, altered and set back, which keeps
 * its other hooks; the shop's are altered in place.
 */
#include "game/progression/rules/RulesHooksInstall.h"

#include "text/overlays/FrameOverlayOptionsList.h"
#include "game/shop/ShopHooks.h"
#include "game/progression/rules/Rules.h"
#include "game/progression/state/GameStateHooks.h"

namespace {

float GetSpendableProfit()
{
    return GetRules().m_SpendableProfit;
}

CFrameOverlayOptions* GetLevelSelectLayout()
{
    CFrameOverlayOptionsList& layouts = GetFrameOverlayOptionsList();
    const int32_t layout = GetRules().m_LevelSelectMenuFrameOverlay;
    if (layout < 0 || static_cast<uint32_t>(layout) >= layouts.GetCount())
        return nullptr;
    return layouts.GetAt(layout);
}

} // namespace

void InstallRulesHooks()
{
    CGameStateHooks hooks = GetGameStateHooks();
    hooks.m_GetSpendableProfit = &GetSpendableProfit;
    SetGameStateHooks(hooks);
    GetShopHooks().m_GetLevelSelectLayout = &GetLevelSelectLayout;
}
