/*
 * Gives the editor a list of expressions and a display switch to edit, with no behaviour of its
 * own in play.
 */
#include "game/framework/plugins/flow/SpritePlugInExpressionTester.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "game/framework/script/Expression.h"
#include "game/framework/script/ExpressionProperty.h"

namespace {

void RegisterSpritePlugInExpressionTester(CClassInfo* classInfo)
{
    classInfo->SetCategory("Debug");
    // The element property stands for one array slot, so its offset is 0 and its size that of a
    // pointer.
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Expressions", TATTERLY_MEMBER(CSpritePlugInExpressionTester, m_Expressions), "m_Expressions", true,
        new CExpressionProperty("Expression", 0, static_cast<int32_t>(sizeof(CExpression*))), kPropertyListed));
    // The default here matches the member's initial value; keep the two equal.
    classInfo->AddProperty(new CBoolProperty("Show Expression",
                                             TATTERLY_MEMBER(CSpritePlugInExpressionTester, m_ShowExpression),
                                             kPropertyListed, true, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSpritePlugInExpressionTester, CSpritePlugIn, 1.0f, &RegisterSpritePlugInExpressionTester)
