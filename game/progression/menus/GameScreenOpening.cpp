#include "game/progression/menus/GameScreenOpening.h"

#include "shell/GameBase.h"
#include "game/framework/Game.h"
#include "game/progression/menus/MainMenuWindow.h"

void StartMainMenuLevel()
{
}

void StartFirstLevelFromMenu()
{
}

void OpenWorldMapScreen()
{
}

void OpenMainMenuScreen()
{
    if (CGameBase* const game = GetGameBase())
        game->AddWindow(new CMainMenuWindow(), true);
}
