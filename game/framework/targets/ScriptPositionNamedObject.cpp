/*
 * Answers the position of a sprite found by reference on the current playfield. Each request
 * repeats the lookup, so a moving sprite is followed, and the last point found serves as the
 * answer when the lookup fails.
 */
#include "game/framework/targets/ScriptPositionNamedObject.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ObjectProperty.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"

namespace {

void RegisterScriptPositionNamedObject(CClassInfo* classInfo)
{
    // The class was once written with a misspelt name, which old files still carry.
    classInfo->AddAlias("CScriptPositionNammedObject");
    classInfo->AddProperty(new CObjectProperty("Position", TATTERLY_MEMBER(CScriptPositionNamedObject, m_Position),
                                               kPropertyListed));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CScriptPositionNamedObject, CScriptPosition, 1.0f, &RegisterScriptPositionNamedObject)

CFPoint ResolveOnCurrentPlayfield(const CScriptReferenceToTarget& reference, CFPoint& lastPoint, CSprite* sprite)
{
    // The result is ignored on purpose: a failed lookup leaves lastPoint as it was, and that is
    // the answer wanted.
    if (const CPlayfield* const playfield = GetCurrentPlayfield())
        playfield->ResolvePosition(reference, lastPoint, sprite);
    return lastPoint;
}

CFPoint CScriptPositionNamedObject::GetPosition(CSprite* sprite)
{
    // m_LastPoint is passed by reference and so updated in place. After a match at (40, 60), later
    // failed lookups still answer (40, 60).
    return ResolveOnCurrentPlayfield(m_Position, m_LastPoint, sprite);
}

void CScriptPositionNamedObject::ReadCustomProperties(const CJString& name, const CJString& value,
                                                      CObjectStream& stream)
{
    // The older line carries only a name, which goes into the same reference that the "Position"
    // property fills.
    if (name.CompareNoCase("Position Name") == 0)
        m_Position.SetName(value);
    else
        CScriptPosition::ReadCustomProperties(name, value, stream);
}
