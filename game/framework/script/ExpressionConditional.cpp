/*
 * Computes a range test and a two-way choice from operand expressions. The range test gathers its
 * three operands in locals and writes the result once, while the choice uses the caller's value as
 * working storage, first for the condition and then for the chosen branch.
 */
#include "game/framework/script/ExpressionConditional.h"

#include "object/classes/ClassInfo.h"
#include "game/framework/script/ExpressionProperty.h"
#include "game/framework/script/ExpressionValue.h"

namespace {

void RegisterIfBetweenInclusive(CClassInfo* classInfo)
{
    classInfo->SetCategory("Conditional");
    classInfo->SetDisplayName("<Between Values<");
    classInfo->AddProperty(
        new CExpressionProperty("Value", TATTERLY_MEMBER(CExpressionIfBetweenInclusive, m_pValue)));
    classInfo->AddProperty(
        new CExpressionProperty("Minimum", TATTERLY_MEMBER(CExpressionIfBetweenInclusive, m_pMinimum)));
    classInfo->AddProperty(
        new CExpressionProperty("Maximum", TATTERLY_MEMBER(CExpressionIfBetweenInclusive, m_pMaximum)));
}

void RegisterIfThen(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CExpressionProperty("Condition", TATTERLY_MEMBER(CExpressionIfThen, m_pCondition)));
    classInfo->AddProperty(new CExpressionProperty("If True", TATTERLY_MEMBER(CExpressionIfThen, m_pIfTrue)));
    classInfo->AddProperty(new CExpressionProperty("If False", TATTERLY_MEMBER(CExpressionIfThen, m_pIfFalse)));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CExpressionIfBetweenInclusive, CExpression, 1.0f, &RegisterIfBetweenInclusive)
TATTERLY_IMPLEMENT_CLASS(CExpressionIfThen, CExpression, 1.0f, &RegisterIfThen)

void CExpressionIfBetweenInclusive::Evaluate(const CExpressionContext& context, CExpressionValue& value)
{
    if (!m_pValue || !m_pMinimum || !m_pMaximum)
        return;
    CExpressionValue tested;
    CExpressionValue lowest;
    CExpressionValue highest;
    m_pValue->Evaluate(context, tested);
    m_pMinimum->Evaluate(context, lowest);
    m_pMaximum->Evaluate(context, highest);
    // Both limits count: 10 within 0 to 10 compares as 1 and 0 and passes. Reversed limits are not
    // swapped, so no number satisfies a minimum of 10 with a maximum of 0.
    value.SetBool(tested.Compare(lowest) >= 0 && tested.Compare(highest) <= 0);
}

void CExpressionIfThen::Evaluate(const CExpressionContext& context, CExpressionValue& value)
{
    if (!m_pCondition)
        return;
    // The condition writes straight into value, so with 2<3 as the condition and no "If True"
    // branch the result stays Integer 1. The same happens when the branch leaves its value
    // untouched, as a range test with an absent operand does.
    m_pCondition->Evaluate(context, value);
    CExpression* const branch = value.AsBool() ? m_pIfTrue : m_pIfFalse;
    if (branch)
        branch->Evaluate(context, value);
}
