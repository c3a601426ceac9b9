#pragma once

#include "core/services/Service.h"

#include <cstdint>

// The loading screen shown while the game's libraries open: made with the number of steps to load before they open,
// removed once the windows are set up.
class CLoadingScreenService {
public:
    virtual ~CLoadingScreenService() = default;
    virtual void Begin(int32_t total) = 0;
    virtual void End() = 0;
};

CService<CLoadingScreenService>& GetLoadingScreenService();
