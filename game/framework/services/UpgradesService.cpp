#include "game/framework/services/UpgradesService.h"

#include "core/lists/CodeTableList.h"

namespace {

const CCodeTableRow kNoUpgrades[] = {{0, nullptr, nullptr}};

// What the game does while nothing stands behind the service: no upgrades to choose, none bought.
class CNoUpgrades final : public CUpgradesService {
public:
    CVirtualArray& GetUpgradeLibrary() override { return m_None; }
    bool HasPurchase(int32_t, uint32_t) const override { return false; }

private:
    CCodeTableList m_None{kNoUpgrades};
};

} // namespace

CService<CUpgradesService>& GetUpgradesService()
{
    static CNoUpgrades none;
    static CService<CUpgradesService> service("Upgrades", none);
    return service;
}
