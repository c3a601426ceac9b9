/*
 * Holds two function pointers, null until installed, through which sprites reach the editor; the
 * draw hook is given out only while the open query answers true.
 */
#include "game/framework/sprites/LevelEditorHooks.h"

namespace {

LevelEditorOpenQuery g_IsOpen = nullptr;
LevelEditorSpriteDrawHook g_DrawSprite = nullptr;

} // namespace

void SetLevelEditorHooks(LevelEditorOpenQuery isOpen, LevelEditorSpriteDrawHook drawSprite)
{
    g_IsOpen = isOpen;
    g_DrawSprite = drawSprite;
}

bool IsLevelEditorOpen()
{
    return g_IsOpen && g_IsOpen();
}

LevelEditorSpriteDrawHook GetLevelEditorSpriteDrawHook()
{
    return IsLevelEditorOpen() ? g_DrawSprite : nullptr;
}
