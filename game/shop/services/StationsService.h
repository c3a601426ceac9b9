#pragma once

#include "core/services/Service.h"

#include <cstdint>

// The stations that stand on the shop floor: which of them stand there, as the goods ask, and the rewards the
// returns station gave in the running level.
class CStationsService {
public:
    virtual ~CStationsService() = default;
    // Whether a visible station of the station type stands on the shop floor.
    virtual bool HasVisibleStationOfType(int32_t stationType) const = 0;
    virtual bool IsFirstReturnRewardAchieved() const = 0;
    virtual bool IsSecondReturnRewardAchieved() const = 0;
};

CService<CStationsService>& GetStationsService();
