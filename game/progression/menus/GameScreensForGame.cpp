#include "game/progression/menus/GameScreensForGame.h"

#include "ui/JWindow.h"
#include "game/framework/services/GameScreensService.h"
#include "game/progression/menus/GameScreenOpening.h"
#include "game/progression/menus/MainMenuWindow.h"

namespace {

class CGameScreensForGame final : public CGameScreensService {
public:
    bool IsOpen(EGameWindow window) const override { return FindWindow(window) != nullptr; }

    void Close(EGameWindow window) override
    {
        if (CJWindow* const open = FindWindow(window))
            open->Close();
    }

    void OpenPauseMenu() override {}
    void OpenMainMenu() override { OpenMainMenuScreen(); }
    void PlaceWorldMapButtons() override {}

    CJWindow* FindWindow(EGameWindow window) const
    {
        switch (window) {
        case EGameWindow::MainMenu:
            return GetMainMenuWindow();
        default:
            return nullptr;
        }
    }
};

} // namespace

CGameScreensService& GetGameScreensForGame()
{
    static CGameScreensForGame screens;
    return screens;
}
