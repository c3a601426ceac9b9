#include "game/framework/services/PlayerStatisticsService.h"

namespace {

// What the game does while nothing stands behind the service.
class CNoPlayerStatistics final : public CPlayerStatisticsService {
public:
    void AddProgramTime(float) override {}
    void AddLevelTime(float) override {}
    void SaveOnShutdown() override {}
};

} // namespace

CService<CPlayerStatisticsService>& GetPlayerStatisticsService()
{
    static CNoPlayerStatistics none;
    static CService<CPlayerStatisticsService> service("Player Statistics", none);
    return service;
}
