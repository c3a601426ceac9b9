#pragma once

#include "core/services/Service.h"

// How the game area maps onto the window's pixels, which the drawing floor decides (the view may show bars beside
// or above the game area). The mouse state maps the pointer through it.
class CDisplayMapping {
public:
    virtual ~CDisplayMapping() = default;
    // Game point to the window's pixel.
    virtual void ProjectPoint(float& x, float& y) const = 0;
    // The window's pixel to the game point drawn there.
    virtual void MapDisplayToGame(float& x, float& y) const = 0;
};

CService<CDisplayMapping>& GetDisplayMappingService();
