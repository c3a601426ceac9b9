/*
 * Asks for the AI being dragged at each evaluation and gives Integer 1 or 0, so the answer follows
 * the drag and nothing is kept between calls.
 */
#include "game/framework/script/gamestate/ClassOnCursorExpression.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/PClassInfoProperty.h"
#include "game/framework/script/ExpressionValue.h"
#include "game/framework/sprites/DraggedSprite.h"
#include "game/framework/sprites/SpriteAI.h"

namespace {

void RegisterClassOnCursorExpression(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CPClassInfoProperty("Required Class",
                                                   TATTERLY_MEMBER(CClassOnCursorExpression, m_RequiredClass),
                                                   CObject::SGetClassInfo(), kPropertyListed, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CClassOnCursorExpression, CExpression, 1.0f, &RegisterClassOnCursorExpression)

void CClassOnCursorExpression::Evaluate(const CExpressionContext&, CExpressionValue& value)
{
    const CSpriteAI* const dragged = GetDraggedSpriteAI();
    // The test for a dragged AI must come first, since IsKindOf is called through that pointer;
    // without a required class the call is skipped.
    value.SetBool(dragged && (!m_RequiredClass || dragged->IsKindOf(m_RequiredClass)));
}
