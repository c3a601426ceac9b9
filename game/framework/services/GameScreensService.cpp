/*
 * Builds the service on first call, over a default with every screen closed.
 */
#include "game/framework/services/GameScreensService.h"

CService<CGameScreensService>& GetGameScreensService()
{
    static CNoGameScreens none;
    static CService<CGameScreensService> service("Game Screens", none);
    return service;
}
