#include "game/framework/game/GameWindows.h"

#include "core/GameBase.h"

namespace {

bool IsOpen(EGameWindow window)
{
    const CGameHooks& hooks = GetGameHooks();
    return hooks.isWindowOpen && hooks.isWindowOpen(window);
}

} // namespace

void CloseAllGameWindows()
{
    const CGameHooks& hooks = GetGameHooks();
    for (const EGameWindow window : {EGameWindow::MainMenu, EGameWindow::EndOfLevel, EGameWindow::WorldMap,
                                     EGameWindow::Store, EGameWindow::PauseMenu})
        if (IsOpen(window) && hooks.closeWindow)
            hooks.closeWindow(window);
}

bool IsAnyGameWindowOpen()
{
    const CGameBase* const game = GetGameBase();
    if (game && game->GetWindowState(0))
        return true;
    for (const EGameWindow window : {EGameWindow::MainMenu, EGameWindow::EndOfLevel, EGameWindow::WorldMap,
                                     EGameWindow::Store, EGameWindow::PauseMenu})
        if (IsOpen(window))
            return true;
    return false;
}

ELevelUpdate ChooseLevelUpdate()
{
    if (!IsAnyGameWindowOpen())
        return ELevelUpdate::Full;
    if (IsOpen(EGameWindow::Store) || IsOpen(EGameWindow::EndOfLevel) || IsOpen(EGameWindow::MainMenu))
        return ELevelUpdate::Paused;
    return ELevelUpdate::None;
}
