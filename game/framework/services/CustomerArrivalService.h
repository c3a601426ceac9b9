#pragma once

#include "core/services/Service.h"

// The arrival of the level's customers, stepped with the level while no window is open.
class CCustomerArrivalService {
public:
    virtual ~CCustomerArrivalService() = default;
    virtual void Update(float dt) = 0;
};

CService<CCustomerArrivalService>& GetCustomerArrivalService();
