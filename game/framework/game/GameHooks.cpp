/*
 * Holds the one hook table, built on the first call.
 */
#include "game/framework/game/GameHooks.h"

CGameHooks& GetGameHooks()
{
    static CGameHooks hooks;
    return hooks;
}
