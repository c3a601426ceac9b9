/*
 * Makes the options slot at first use, after the fallback it refers to.
 */
#include "object/services/GameOptionsService.h"

CService<CGameOptionsService>& GetGameOptionsService()
{
    static CNoGameOptions none;
    static CService<CGameOptionsService> service("Game Options", none);
    return service;
}
