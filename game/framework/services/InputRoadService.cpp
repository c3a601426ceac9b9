#include "game/framework/services/InputRoadService.h"

namespace {

// What the game does while nothing stands behind the service.
class CNoInputRoad final : public CInputRoadService {
public:
    void Enable(bool) override {}
    void DrainQueue() override {}
};

} // namespace

CService<CInputRoadService>& GetInputRoadService()
{
    static CNoInputRoad none;
    static CService<CInputRoadService> service("Input Road", none);
    return service;
}
