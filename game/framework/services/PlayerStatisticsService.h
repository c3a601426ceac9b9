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

// What the game does while nothing stands behind the service. A test derives from it to answer only what it needs.
class CNoPlayerStatistics : public CPlayerStatisticsService {
public:
    void AddProgramTime(float) override {}
    void AddLevelTime(float) override {}
    void SaveOnShutdown() override {}
};

CService<CPlayerStatisticsService>& GetPlayerStatisticsService();
