#include "game/shop/ShopFloorForGame.h"

#include "game/framework/services/CustomerArrivalService.h"
#include "game/shop/customers/CustomerArrival.h"
#include "game/shop/returns/ReturnsGame.h"
#include "game/shop/services/StationsService.h"

namespace {

class CCustomerArrivalForGame final : public CCustomerArrivalService {
public:
    void Update(float) override { UpdateCustomerArrivals(); }
};

class CStationsForGame final : public CStationsService {
public:
    bool IsFirstReturnRewardAchieved() const override
    {
        const CReturnsGame* const returns = FindReturnsGame();
        return returns && returns->HasFirstReward();
    }
    bool IsSecondReturnRewardAchieved() const override
    {
        const CReturnsGame* const returns = FindReturnsGame();
        return returns && returns->HasSecondReward();
    }
};

} // namespace

CCustomerArrivalService& GetCustomerArrivalForGame()
{
    static CCustomerArrivalForGame arrival;
    return arrival;
}

CStationsService& GetStationsForGame()
{
    static CStationsForGame stations;
    return stations;
}
