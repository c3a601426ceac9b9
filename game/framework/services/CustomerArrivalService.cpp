#include "game/framework/services/CustomerArrivalService.h"

namespace {

// What the game does while nothing stands behind the service.
class CNoCustomerArrival final : public CCustomerArrivalService {
public:
    void Update(float) override {}
};

} // namespace

CService<CCustomerArrivalService>& GetCustomerArrivalService()
{
    static CNoCustomerArrival none;
    static CService<CCustomerArrivalService> service("Customer Arrivals", none);
    return service;
}
