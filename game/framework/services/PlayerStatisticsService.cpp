/*
 * Builds the service on first call, over a default that counts and saves nothing.
 */
#include "game/framework/services/PlayerStatisticsService.h"

CService<CPlayerStatisticsService>& GetPlayerStatisticsService()
{
    static CNoPlayerStatistics none;
    static CService<CPlayerStatisticsService> service("Player Statistics", none);
    return service;
}
