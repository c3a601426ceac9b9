#include "game/shop/services/ReturnsBinService.h"

namespace {

// A shop without a returns station: there is no bin, so it is never full and nothing waits for it.
class CNoReturnsBin final : public CReturnsBinService {
public:
    bool HasBin() const override { return false; }
    bool IsFull() const override { return false; }
    float GetFillFraction() const override { return 0.0f; }
    bool RemoveRandomGroup() override { return false; }
    void SetWaitingForBin(bool) override {}
};

} // namespace

CService<CReturnsBinService>& GetReturnsBinService()
{
    static CNoReturnsBin none;
    static CService<CReturnsBinService> service("Returns Bin", none);
    return service;
}
