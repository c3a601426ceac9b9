/*
 * Finishes once an expression turns true. Nothing is carried over between updates, so a condition
 * that was true before the plug-in ran has no effect unless it still is.
 */
#include "game/framework/plugins/flow/SpritePlugInWaitForExpression.h"

#include "object/classes/ClassInfo.h"
#include "game/framework/script/Expression.h"
#include "game/framework/script/ExpressionProperty.h"
#include "game/framework/script/ExpressionValue.h"
#include "game/framework/sprites/Sprite.h"

namespace {

void RegisterSpritePlugInWaitForExpression(CClassInfo* classInfo)
{
    classInfo->AddProperty(
        new CExpressionProperty("Condition", TATTERLY_MEMBER(CSpritePlugInWaitForExpression, m_Condition)));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSpritePlugInWaitForExpression, CSpritePlugIn, 1.0f, &RegisterSpritePlugInWaitForExpression)

void CSpritePlugInWaitForExpression::Update(CPlugInUpdateInfo& info)
{
    // Returning without touching m_Done is what keeps the plug-in waiting.
    if (!m_Condition)
        return;
    CExpressionValue value;
    // The sprite is passed as the owner the expression is evaluated for.
    CExpression::EvaluateForOwner(m_Condition, GetSprite(), value);
    if (value.AsBool())
        info.m_Done = true;
}
