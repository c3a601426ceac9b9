#pragma once

#include "core/services/Service.h"

// The arrival of the level's customers, stepped with the level while no window is open.
class CCustomerArrivalService {
public:
    virtual ~CCustomerArrivalService() = default;
    virtual void Update(float dt) = 0;
};

// What the game does while nothing stands behind the service. A test derives from it to answer only what it needs.
class CNoCustomerArrival : public CCustomerArrivalService {
public:
    void Update(float) override {}
};

CService<CCustomerArrivalService>& GetCustomerArrivalService();
