#include "game/progression/menus/GameScreenOpening.h"

#include "game/framework/Game.h"
#include "game/progression/menus/MainMenuWindow.h"
#include "game/progression/worldmap/WorldMapWindow.h"

void StartMainMenuLevel()
{
    if (CGame* const game = GetGame())
        game->StartLastLevel();
}

void StartFirstLevelFromMenu()
{
    if (CGame* const game = GetGame())
        game->StartFirstLevel();
}

void OpenWorldMapScreen()
{
    if (CGame* const game = GetGame())
        game->AddWindow(new CWorldMapWindow(), true);
}

void OpenMainMenuScreen()
{
    if (CGame* const game = GetGame())
        game->AddWindow(new CMainMenuWindow(), true);
}
