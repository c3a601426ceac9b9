/*
 * Asks the screens service which game windows are open and derives from that how the level may
 * run. Closing and the any-open test walk the same table, so a window added there joins both.
 */
#include "game/framework/game/GameWindows.h"

#include "shell/GameBase.h"

namespace {

constexpr EGameWindow kGameWindows[] = {EGameWindow::MainMenu, EGameWindow::EndOfLevel, EGameWindow::WorldMap,
                                        EGameWindow::Store, EGameWindow::PauseMenu};

bool IsOpen(EGameWindow window)
{
    return GetGameScreensService().Get().IsOpen(window);
}

} // namespace

void CloseAllGameWindows()
{
    for (const EGameWindow window : kGameWindows)
        if (IsOpen(window))
            GetGameScreensService().Get().Close(window);
}

bool IsAnyGameWindowOpen()
{
    // Without a game object only the screens count.
    const CGameBase* const game = GetGameBase();
    if (game && game->GetWindowState(CGameBase::EWindowQuery::HasWindow))
        return true;
    for (const EGameWindow window : kGameWindows)
        if (IsOpen(window))
            return true;
    return false;
}

ELevelUpdate ChooseLevelUpdate()
{
    if (!IsAnyGameWindowOpen())
        return ELevelUpdate::Full;
    // These three win over other windows: with the store and the pause menu both open the answer
    // is Paused.
    if (IsOpen(EGameWindow::Store) || IsOpen(EGameWindow::EndOfLevel) || IsOpen(EGameWindow::MainMenu))
        return ELevelUpdate::Paused;
    return ELevelUpdate::None;
}
