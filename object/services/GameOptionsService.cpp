#include "object/services/GameOptionsService.h"

namespace {

// What the engine does while no game stands behind the service: no option is on.
class CNoGameOptions final : public CGameOptionsService {
public:
    bool IsOptionEnabled(const char*) const override { return false; }
};

} // namespace

CService<CGameOptionsService>& GetGameOptionsService()
{
    static CNoGameOptions none;
    static CService<CGameOptionsService> service("Game Options", none);
    return service;
}
