#include "game/shop/services/AdviceService.h"

namespace {

// What the game does while no advice stands behind the service: none applies.
class CNoAdvice final : public CAdviceService {
public:
    CJString GetNextAdviceText() const override { return CJString(); }
};

} // namespace

CService<CAdviceService>& GetAdviceService()
{
    static CNoAdvice none;
    static CService<CAdviceService> service("Advice", none);
    return service;
}
