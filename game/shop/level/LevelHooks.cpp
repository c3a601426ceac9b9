/*
 * Keeps the single hook table, built on the first call with every hook null.
 */
#include "game/shop/level/LevelHooks.h"

CLevelHooks& GetLevelHooks()
{
    static CLevelHooks hooks;
    return hooks;
}
