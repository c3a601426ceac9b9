#pragma once

#include "core/services/Service.h"

// The current player's statistics as the game object keeps them: the clocks of all play and of play inside a running
// level, and the save when the game ends.
class CPlayerStatisticsService {
public:
    virtual ~CPlayerStatisticsService() = default;
    virtual void AddProgramTime(float dt) = 0;
    virtual void AddLevelTime(float dt) = 0;
    // Saves the statistics whatever changed, while the libraries their names come from are still open.
    virtual void SaveOnShutdown() = 0;
};

CService<CPlayerStatisticsService>& GetPlayerStatisticsService();
