/*
 * Builds the service on first call, over a default that ignores the mouse.
 */
#include "game/framework/services/InputRoadService.h"

CService<CInputRoadService>& GetInputRoadService()
{
    static CNoInputRoad none;
    static CService<CInputRoadService> service("Input Road", none);
    return service;
}
