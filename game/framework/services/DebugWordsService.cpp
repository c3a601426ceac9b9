/*
 * Shares one service object, made on first call with its fallback.
 */
#include "game/framework/services/DebugWordsService.h"

CService<CDebugWordsService>& GetDebugWordsService()
{
    static CNoDebugWords none;
    static CService<CDebugWordsService> service("Debug Words", none);
    return service;
}
