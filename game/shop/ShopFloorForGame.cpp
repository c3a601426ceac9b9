/*
 * Adapts the free function that updates customer arrivals to the service interface, through one
 * shared object made on first use.
 */
#include "game/shop/ShopFloorForGame.h"

#include "game/framework/services/CustomerArrivalService.h"
#include "game/shop/customers/CustomerArrival.h"

namespace {

class CCustomerArrivalForGame final : public CCustomerArrivalService {
public:
    // The time step is ignored, as UpdateCustomerArrivals takes none.
    void Update(float) override { UpdateCustomerArrivals(); }
};

} // namespace

CCustomerArrivalService& GetCustomerArrivalForGame()
{
    static CCustomerArrivalForGame arrival;
    return arrival;
}
