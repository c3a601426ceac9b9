#include "game/shop/services/StationsService.h"

namespace {

// What the game does while no stations stand behind the service: the shop floor is empty, so no returns reward is
// ever given.
class CNoStations final : public CStationsService {
public:
    bool IsFirstReturnRewardAchieved() const override { return false; }
    bool IsSecondReturnRewardAchieved() const override { return false; }
};

} // namespace

CService<CStationsService>& GetStationsService()
{
    static CNoStations none;
    static CService<CStationsService> service("Shop Floor Stations", none);
    return service;
}
