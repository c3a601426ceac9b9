/*
 * Answers the upgrades service from the upgrade library and the live game state. It keeps no copy
 * of either: a purchase query asks the current game state on each call.
 */
#include "game/progression/upgrades/UpgradesForScripts.h"

#include "game/framework/services/UpgradesService.h"
#include "game/progression/state/GameState.h"
#include "game/progression/upgrades/Upgrade.h"

namespace {

class CUpgradesForScripts final : public CUpgradesService {
public:
    CVirtualArray& GetUpgradeLibrary() override { return *GetUpgradeArray(); }
    bool HasPurchase(int32_t upgrade, uint32_t instance) const override
    {
        return CGameState::Get().HasPurchase(upgrade, instance);
    }
};

} // namespace

CUpgradesService& GetUpgradesForScripts()
{
    static CUpgradesForScripts upgrades;
    return upgrades;
}
