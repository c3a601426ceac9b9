/*
 * Opens the game's screens and starts its levels through plain functions without arguments, a form
 * that CFunctionCommand can wrap. They all fetch the current game first and do nothing when there
 * is none. The screens are new windows handed to the game.
 */
#include "game/progression/menus/GameScreenOpening.h"

#include "object/commands/FunctionCommand.h"
#include "object/libraries/GeneralObjectArray.h"
#include "game/framework/Game.h"
#include "game/progression/menus/MainMenuWindow.h"
#include "game/progression/story/StoryOptions.h"
#include "game/progression/story/StoryWindow.h"
#include "game/progression/worldmap/WorldMapWindow.h"

void StartMainMenuLevel()
{
    // Content without a level set (a sampler of scripts, a bare test folder) shows the menu over no floor.
    CGame* const game = GetGame();
    if (game && GetGeneralObjectArray()->Find("Levels", -1) >= 0)
        game->StartLastLevel();
}

void StartFirstLevelFromMenu()
{
    if (CGame* const game = GetGame())
        game->StartFirstLevel();
}

// Both commands given to the story window start the first level, so whichever of them it runs,
// play goes on there. The game is looked up again at that time, not kept from here.
void TellIntroStoryThenStartFirstLevel()
{
    if (CGame* const game = GetGame())
        game->AddWindow(new CStoryWindow(nullptr, GetStoryOptions().m_IntroStoryChapter, false,
                                         new CFunctionCommand(&StartFirstLevelFromMenu),
                                         new CFunctionCommand(&StartFirstLevelFromMenu)),
                        true);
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
