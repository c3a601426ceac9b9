#pragma once

class CFrameInterface;
class CSprite;

// What sprites ask of the level editor, which is built elsewhere: whether its window is open, and the hook through
// which it draws each sprite's main pass while it is. The level editor installs both; until then the editor counts
// as closed and sprites draw themselves.

using LevelEditorOpenQuery = bool (*)();
using LevelEditorSpriteDrawHook = void (*)(CFrameInterface& frame, CSprite& sprite);

void SetLevelEditorHooks(LevelEditorOpenQuery isOpen, LevelEditorSpriteDrawHook drawSprite);
bool IsLevelEditorOpen();
// Null while the editor is closed or installed no draw hook.
LevelEditorSpriteDrawHook GetLevelEditorSpriteDrawHook();
