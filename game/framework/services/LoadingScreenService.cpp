#include "game/framework/services/LoadingScreenService.h"

namespace {

// What the game does while nothing stands behind the service.
class CNoLoadingScreen final : public CLoadingScreenService {
public:
    void Begin(int32_t) override {}
    void End() override {}
};

} // namespace

CService<CLoadingScreenService>& GetLoadingScreenService()
{
    static CNoLoadingScreen none;
    static CService<CLoadingScreenService> service("Loading Screen", none);
    return service;
}
