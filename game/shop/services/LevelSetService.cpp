/*
 * Keeps the one level set service, built at the first call with CNoLevelSet behind it.
 */
#include "game/shop/services/LevelSetService.h"

CService<CLevelSetService>& GetLevelSetService()
{
    static CNoLevelSet none;
    static CService<CLevelSetService> service("Level Set", none);
    return service;
}
