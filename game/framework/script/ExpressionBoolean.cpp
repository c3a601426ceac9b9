/*
 * Combines the truth of operands into And, Or and Not results, and words the first two as phrases
 * instead of the base's parenthesised form. And and Or take their operands, cached values and
 * label property from CExpressionBinaryOperator, while Not registers and evaluates its single
 * operand itself.
 */
#include "game/framework/script/ExpressionBoolean.h"

#include "object/classes/ClassInfo.h"
#include "game/framework/script/ExpressionProperty.h"

namespace {

void RegisterAnd(CClassInfo* classInfo)
{
    classInfo->SetCategory("Boolean");
    CExpressionBinaryOperator::SetOperatorLabel(classInfo, "And");
}

void RegisterOr(CClassInfo* classInfo)
{
    classInfo->SetCategory("Boolean");
    CExpressionBinaryOperator::SetOperatorLabel(classInfo, "Or");
}

void RegisterNot(CClassInfo* classInfo)
{
    classInfo->SetCategory("Boolean");
    classInfo->AddProperty(new CExpressionProperty("Operand", TATTERLY_MEMBER(CExpressionNot, m_pOperand)));
}

void AppendOperand(CJString& out, CExpression* operand)
{
    if (!operand) {
        out.Append("-");
        return;
    }
    CJString description;
    operand->GetDescription(description, nullptr);
    out.Append(description);
}

// The first assignment drops earlier text in out. With A absent and B a less-than of 2 and 3, And
// gives "Both - and (2<3)".
void Describe(CJString& out, const char* first, CExpression* a, const char* between, CExpression* b)
{
    out = first;
    AppendOperand(out, a);
    out.Append(between);
    AppendOperand(out, b);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CExpressionAnd, CExpressionBinaryOperator, 1.0f, &RegisterAnd)
TATTERLY_IMPLEMENT_CLASS(CExpressionOr, CExpressionBinaryOperator, 1.0f, &RegisterOr)
TATTERLY_IMPLEMENT_CLASS(CExpressionNot, CExpression, 1.0f, &RegisterNot)

void CExpressionAnd::Evaluate(const CExpressionContext& context, CExpressionValue& value)
{
    // Both operands run before && looks at the results; calling Evaluate inside the condition
    // would skip B whenever A is false, and with it any effect of evaluating B, such as a random
    // draw.
    EvaluateOperands(context);
    value.SetBool(m_ValueA.AsBool() && m_ValueB.AsBool());
}

void CExpressionAnd::GetDescription(CJString& out, const char*)
{
    Describe(out, "Both ", m_pOperandA, " and ", m_pOperandB);
}

void CExpressionOr::Evaluate(const CExpressionContext& context, CExpressionValue& value)
{
    EvaluateOperands(context);
    value.SetBool(m_ValueA.AsBool() || m_ValueB.AsBool());
}

void CExpressionOr::GetDescription(CJString& out, const char*)
{
    Describe(out, "Either ", m_pOperandA, " or ", m_pOperandB);
}

void CExpressionNot::Evaluate(const CExpressionContext& context, CExpressionValue& value)
{
    // A default-constructed value reads as false, which is what makes Not true when there is no
    // operand.
    CExpressionValue operand;
    if (m_pOperand)
        m_pOperand->Evaluate(context, operand);
    value.SetBool(!operand.AsBool());
}
