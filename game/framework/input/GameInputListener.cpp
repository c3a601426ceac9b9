/*
 * Lets a mouse event into the queue only while the listener is enabled and the windows leave the
 * input to the shop floor.
 */
#include "game/framework/input/GameInputListener.h"

#include "ui/JWindow.h"
#include "ui/services/ScreenWindowService.h"
#include "game/framework/services/GameScreensService.h"

bool DoesGameHaveInput()
{
    const CGameScreensService& screens = GetGameScreensService().Get();
    const CJWindow* const root = GetScreenWindowService().Get().GetScreenWindow();
    const CJWindow* const front = root ? root->GetFrontChild() : nullptr;
    // `front` is not null at the comparison, so a main menu that is not found cannot match it by
    // accident.
    return !front || front == screens.FindWindow(EGameWindow::MainMenu) || screens.IsOpen(EGameWindow::Store);
}

bool CGameInputListener::Accepts(const CMouseEvent&)
{
    return m_Enabled && DoesGameHaveInput();
}
