/*
 * Builds the service on first call; its default hands each sprite to its own Draw, so sprites
 * still appear without an editor.
 */
#include "game/framework/services/LevelEditorService.h"

#include "game/framework/sprites/Sprite.h"

void CNoLevelEditor::DrawSprite(CFrameInterface& frame, CSprite& sprite)
{
    sprite.Draw(frame);
}

CService<CLevelEditorService>& GetLevelEditorService()
{
    static CNoLevelEditor none;
    static CService<CLevelEditorService> service("Level Editor", none);
    return service;
}
