/*
 * Opens, finds and closes the game's windows for callers that hold only the abstract service.
 * Finding goes through each window's own global accessor, so nothing here owns or remembers a
 * window. The pause menu, the store and the end-of-level screen are made here and handed to the
 * game object, or not made at all while there is no game; the main menu goes through the shared
 * opening functions.
 */
#include "game/progression/menus/GameScreensForGame.h"

#include "ui/JWindow.h"
#include "game/framework/Game.h"
#include "game/framework/services/GameScreensService.h"
#include "game/progression/endoflevel/EndOfLevelWindow.h"
#include "game/progression/menus/GameScreenOpening.h"
#include "game/progression/menus/MainMenuWindow.h"
#include "game/progression/menus/PauseMenuWindow.h"
#include "game/progression/store/ShoppingScreen.h"
#include "game/progression/worldmap/LevelButtonPlacement.h"
#include "game/progression/worldmap/WorldMapWindow.h"

namespace {

class CGameScreensForGame final : public CGameScreensService {
public:
    bool IsOpen(EGameWindow window) const override { return FindWindow(window) != nullptr; }

    void Close(EGameWindow window) override
    {
        // Closing a window that is not open does nothing.
        if (CJWindow* const open = FindWindow(window))
            open->Close();
    }

    void OpenPauseMenu() override
    {
        if (CGame* const game = GetGame())
            game->AddWindow(new CPauseMenuWindow(nullptr), true);
    }

    void OpenMainMenu() override { OpenMainMenuScreen(); }
    void PlaceWorldMapButtons() override { PlaceLevelButtonsOnPeriods(); }

    CJWindow* FindWindow(EGameWindow window) const override
    {
        switch (window) {
        case EGameWindow::MainMenu:
            return GetMainMenuWindow();
        case EGameWindow::EndOfLevel:
            return GetEndOfLevelWindow();
        case EGameWindow::WorldMap:
            return GetWorldMapWindow();
        case EGameWindow::PauseMenu:
            return GetPauseMenuWindow();
        case EGameWindow::Store:
            return GetShoppingScreen();
        }
        // Reached only by a value with no case above, which then counts as not open.
        return nullptr;
    }

    // The level's floor is held already; the store stands over it until the player goes on.
    void OpenStore() override
    {
        if (CGame* const game = GetGame()) {
            auto* const store = new CShoppingScreen;
            game->AddWindow(store, true);
            // Comes after AddWindow, so the store is already with the game when its buttons are
            // placed.
            store->PlaceUpgradeButtons();
        }
    }

    void OpenEndOfLevelScreen(bool complete) override
    {
        if (CGame* const game = GetGame())
            game->AddWindow(new CEndOfLevelWindow(complete), true);
    }

    bool DeliverFloorInput(CMessage& message) override
    {
        CShoppingScreen* const store = GetShoppingScreen();
        // False tells the caller that no store took the message.
        if (!store)
            return false;
        store->DeliverFloorInput(message);
        return true;
    }
};

} // namespace

CGameScreensService& GetGameScreensForGame()
{
    // Made on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static CGameScreensForGame screens;
    return screens;
}
