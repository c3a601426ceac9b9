/*
 * Keeps one program-wide set of plug-in hooks; installing replaces the whole set, never single
 * hooks.
 */
#include "game/framework/sprites/SpritePlugInHooks.h"

namespace {

CSpritePlugInHooks& Hooks()
{
    static CSpritePlugInHooks hooks;
    return hooks;
}

} // namespace

void SetSpritePlugInHooks(const CSpritePlugInHooks& hooks)
{
    Hooks() = hooks;
}

const CSpritePlugInHooks& GetSpritePlugInHooks()
{
    return Hooks();
}
