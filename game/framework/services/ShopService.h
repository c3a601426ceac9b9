#pragma once

#include "core/services/Service.h"

class CPlayfield;
class CSequence;

// What the game object asks of the shop floor and the level it holds: the libraries of customers and backgrounds, the
// current level's playfields and picture, its period, and the held level's release when the game ends.
class CShopService {
public:
    virtual ~CShopService() = default;
    // Opens the customer and background style-sheet libraries, after the skin themes.
    virtual void OpenLibraries() = 0;
    // The current level's playfield (its clone, or the library entry of its location); null without one.
    virtual CPlayfield* GetLevelPlayfield() = 0;
    // The playfield of the running micro-game; null when none runs.
    virtual CPlayfield* GetMicroGamePlayfield() = 0;
    // The picture behind the shop floor; null without one.
    virtual CSequence* GetLevelBackground() = 0;
    // Whether the current period is the one the main menu plays in.
    virtual bool IsMainMenuPeriod() const = 0;
    // Lets the held level go, before the libraries its playfield and style sheets come from close.
    virtual void ReleaseHeldLevel() = 0;
};

CService<CShopService>& GetShopService();
