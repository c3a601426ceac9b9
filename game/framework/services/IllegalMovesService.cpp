/*
 * Builds the service on first call, over a default that shows no message.
 */
#include "game/framework/services/IllegalMovesService.h"

CService<CIllegalMovesService>& GetIllegalMovesService()
{
    static CNoIllegalMoves none;
    static CService<CIllegalMovesService> service("Illegal Moves", none);
    return service;
}
