/*
 * Builds the service on first call, over a default with no levels.
 */
#include "game/framework/services/LevelFlowService.h"

CService<CLevelFlowService>& GetLevelFlowService()
{
    static CNoLevelFlow none;
    static CService<CLevelFlowService> service("Level Flow", none);
    return service;
}
