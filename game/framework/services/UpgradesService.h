#pragma once

#include "core/services/Service.h"

#include <cstdint>

class CVirtualArray;

// What scripts ask of the player's upgrades: the library an upgrade is chosen from ("Upgrade"), and whether the live
// game state holds a purchase of one for a station instance.
class CUpgradesService {
public:
    virtual ~CUpgradesService() = default;
    virtual CVirtualArray& GetUpgradeLibrary() = 0;
    virtual bool HasPurchase(int32_t upgrade, uint32_t instance) const = 0;
};

CService<CUpgradesService>& GetUpgradesService();
