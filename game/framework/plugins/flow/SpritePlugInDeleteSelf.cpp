/*
 * Ends its sprite by flagging it, leaving the removal to the layer, and reports done at once.
 */
#include "game/framework/plugins/flow/SpritePlugInDeleteSelf.h"

#include "object/classes/ClassInfo.h"
#include "game/framework/sprites/Sprite.h"

namespace {

void RegisterSpritePlugInDeleteSelf(CClassInfo* classInfo)
{
    classInfo->SetCategory("Script");
    classInfo->SetDescription("This plug-in is most useful when used in a sequence. It will delete the sprite it is "
                              "plugged into without doing whatever is supposed to happen when the sprite is destroyed. "
                              "e.g. A power-up brick will NOT spawn a power-up if it is deleted.  Use the \"Destroy "
                              "Self\" plug-in to if you want a brick to do its destroyed behavior.");
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSpritePlugInDeleteSelf, CSpritePlugIn, 1.0f, &RegisterSpritePlugInDeleteSelf)

void CSpritePlugInDeleteSelf::Update(CPlugInUpdateInfo& info)
{
    // MarkDeleted only sets the flag, so this plug-in and its sprite still exist for the line
    // after it.
    if (CSprite* const sprite = GetSprite())
        sprite->MarkDeleted();
    // Also reached without a sprite, so a sequence moves on either way.
    info.m_Done = true;
}
