/*
 * Registers a script position whose single property is the point itself, and answers that point
 * unchanged. The asking sprite is ignored, so it may be null.
 */
#include "game/framework/targets/ScriptPositionAbsolutePoint.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/FPointProperty.h"

namespace {

void RegisterScriptPositionAbsolutePoint(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CFPointProperty("Position", TATTERLY_MEMBER(CScriptPositionAbsolutePoint, m_Position),
                                               kPropertyListed, 0.0f, 0.0f, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CScriptPositionAbsolutePoint, CScriptPosition, 1.0f, &RegisterScriptPositionAbsolutePoint)

CFPoint CScriptPositionAbsolutePoint::GetPosition(CSprite*)
{
    return m_Position;
}
