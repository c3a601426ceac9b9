#pragma once

#include "core/services/Service.h"

// The rewards the returns station gave in the running level, as the level's figures ask.
class CStationsService {
public:
    virtual ~CStationsService() = default;
    virtual bool IsFirstReturnRewardAchieved() const = 0;
    virtual bool IsSecondReturnRewardAchieved() const = 0;
};

CService<CStationsService>& GetStationsService();
