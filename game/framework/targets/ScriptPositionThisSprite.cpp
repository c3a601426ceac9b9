/*
 * Resolves the fixed name "this" to a point, handing on the asking sprite and the member that
 * keeps the last point.
 */
#include "game/framework/targets/ScriptPositionThisSprite.h"

#include "game/framework/targets/ScriptPositionNamedObject.h"
#include "game/framework/targets/ScriptReferenceToTarget.h"

TATTERLY_IMPLEMENT_CLASS(CScriptPositionThisSprite, CScriptPosition, 1.0f, nullptr)

CFPoint CScriptPositionThisSprite::GetPosition(CSprite* sprite)
{
    const CScriptReferenceToTarget self("this");
    return ResolveOnCurrentPlayfield(self, m_LastPoint, sprite);
}
