#pragma once

#include "core/services/Service.h"

#include <cstdint>

class CJWindow;
class CMessage;

// The game windows the update rules and the function keys ask about, in the order CloseAllGameWindows closes them.
enum class EGameWindow : int32_t { MainMenu, EndOfLevel, WorldMap, Store, PauseMenu };

// The game's screens as the game object opens, closes and asks about them.
class CGameScreensService {
public:
    virtual ~CGameScreensService() = default;
    // Whether the screen is open anywhere in the window tree.
    virtual bool IsOpen(EGameWindow window) const = 0;
    virtual void Close(EGameWindow window) = 0;
    virtual void OpenPauseMenu() = 0;
    virtual void OpenMainMenu() = 0;
    virtual void PlaceWorldMapButtons() = 0;
    // The screen's window while it is open, else null.
    virtual CJWindow* FindWindow(EGameWindow window) const = 0;
    // On top of the root window, centred.
    virtual void OpenStore() = 0;
    virtual void OpenEndOfLevelScreen(bool complete) = 0;
    // Hands a mouse message meant for the shop floor to the screen that stands over the floor and takes its input in
    // place of the day's play (the store); false, and the floor hears it, while no such screen is open.
    virtual bool DeliverFloorInput(CMessage& message) = 0;
};

// What the game does while nothing stands behind the service. A test derives from it to answer only what it needs.
class CNoGameScreens : public CGameScreensService {
public:
    bool IsOpen(EGameWindow) const override { return false; }
    void Close(EGameWindow) override {}
    void OpenPauseMenu() override {}
    void OpenMainMenu() override {}
    void PlaceWorldMapButtons() override {}
    CJWindow* FindWindow(EGameWindow) const override { return nullptr; }
    void OpenStore() override {}
    void OpenEndOfLevelScreen(bool) override {}
    bool DeliverFloorInput(CMessage&) override { return false; }
};

CService<CGameScreensService>& GetGameScreensService();
