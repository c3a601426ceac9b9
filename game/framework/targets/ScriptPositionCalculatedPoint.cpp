#include "game/framework/targets/ScriptPositionCalculatedPoint.h"

#include "object/classes/ClassInfo.h"
#include "game/framework/script/Expression.h"
#include "game/framework/script/ExpressionProperty.h"
#include "game/framework/sprites/Sprite.h"

namespace {

void RegisterScriptPositionCalculatedPoint(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CExpressionProperty("X", TATTERLY_MEMBER(CScriptPositionCalculatedPoint, m_X),
                                                   kPropertyListed, 100.0f));
    classInfo->AddProperty(new CExpressionProperty("Y", TATTERLY_MEMBER(CScriptPositionCalculatedPoint, m_Y),
                                                   kPropertyListed, 100.0f));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CScriptPositionCalculatedPoint, CScriptPosition, 1.0f,
                         &RegisterScriptPositionCalculatedPoint)

CFPoint CScriptPositionCalculatedPoint::GetPosition(CSprite* sprite)
{
    // Each coordinate is its expression evaluated on behalf of the asking sprite (so a script can compute it from
    // that sprite's variables); a coordinate without an expression keeps the asking sprite's own, or 0 without one.
    CFPoint point = sprite ? sprite->GetPosition() : CFPoint{};
    const CExpressionContext context(sprite);
    if (m_X)
        point.m_X = CExpression::EvaluateToFloat(m_X, context);
    if (m_Y)
        point.m_Y = CExpression::EvaluateToFloat(m_Y, context);
    return point;
}
