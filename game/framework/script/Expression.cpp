/*
 * Lets callers evaluate an expression that may be null without testing it first.
 */
#include "game/framework/script/Expression.h"

#include "game/framework/script/ExpressionValue.h"

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CExpression, CObject, 1.0f, nullptr)

float CExpression::EvaluateToFloat(CExpression* expression, const CExpressionContext& context)
{
    if (!expression)
        return 0.0f;
    // If Evaluate leaves this value untouched, the answer is the float form of a fresh value.
    CExpressionValue value;
    expression->Evaluate(context, value);
    return value.AsFloat();
}

void CExpression::EvaluateForOwner(CExpression* expression, CObject* owner, CExpressionValue& value)
{
    if (!expression)
        return;
    const CExpressionContext context(owner);
    expression->Evaluate(context, value);
}
