/*
 * Makes the name and value operands that several variable classes share, so their defaults agree.
 */
#include "game/framework/script/variables/VariableNameProperty.h"

#include "game/framework/script/ExpressionProperty.h"
#include "game/framework/script/ExpressionScriptingText.h"

CExpressionProperty* NewVariableNameExpression(int32_t memberOffset, int32_t memberSize)
{
    auto* const property = new CExpressionProperty("Variable Name", memberOffset, memberSize);
    CExpressionScriptingText x("x");
    // The default is a local object that ends with this function, so its address must not be
    // relied on afterwards.
    property->SetDefaultObject(&x);
    return property;
}

CExpressionProperty* NewVariableValueExpression(int32_t memberOffset, int32_t memberSize)
{
    return new CExpressionProperty("Value", memberOffset, memberSize, kPropertyListed, 1.0f);
}
