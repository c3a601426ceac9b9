#pragma once

#include "core/services/Service.h"

// The road of the player's mouse to the sprites: the listener that queues mouse events for the game while it is
// enabled, and the drain that turns the queue into mouse messages, first in each update step.
class CInputRoadService {
public:
    virtual ~CInputRoadService() = default;
    virtual void Enable(bool enable) = 0;
    virtual void DrainQueue() = 0;
};

// What the game does while nothing stands behind the service. A test derives from it to answer only what it needs.
class CNoInputRoad : public CInputRoadService {
public:
    void Enable(bool) override {}
    void DrainQueue() override {}
};

CService<CInputRoadService>& GetInputRoadService();
