/*
 * Computes a result from two operands, either by arithmetic or by joining their texts. Each
 * Evaluate first has the base class evaluate both operands into m_ValueA and m_ValueB and then
 * builds the result from those members. The registration functions supply the labels of the
 * operators.
 */
#include "game/framework/script/ExpressionArithmetic.h"

#include "object/classes/ClassInfo.h"

namespace {

void RegisterMath(CClassInfo* classInfo, const char* label)
{
    classInfo->SetCategory("Math");
    CExpressionBinaryOperator::SetOperatorLabel(classInfo, label);
}

void RegisterAdd(CClassInfo* classInfo)
{
    RegisterMath(classInfo, "+ Plus");
}

void RegisterSubtract(CClassInfo* classInfo)
{
    RegisterMath(classInfo, "- Minus");
}

void RegisterMultiply(CClassInfo* classInfo)
{
    RegisterMath(classInfo, "X Times");
}

void RegisterDivide(CClassInfo* classInfo)
{
    RegisterMath(classInfo, "/ Devided by");
}

void RegisterModulo(CClassInfo* classInfo)
{
    RegisterMath(classInfo, "% Remainder");
}

void RegisterConcatenate(CClassInfo* classInfo)
{
    // Sets the label directly, without RegisterMath, so the "Math" category is not set here.
    CExpressionBinaryOperator::SetOperatorLabel(classInfo, "+");
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CExpressionAdd, CExpressionBinaryOperator, 1.0f, &RegisterAdd)
TATTERLY_IMPLEMENT_CLASS(CExpressionSubtract, CExpressionBinaryOperator, 1.0f, &RegisterSubtract)
TATTERLY_IMPLEMENT_CLASS(CExpressionMultiply, CExpressionBinaryOperator, 1.0f, &RegisterMultiply)
TATTERLY_IMPLEMENT_CLASS(CExpressionDivide, CExpressionBinaryOperator, 1.0f, &RegisterDivide)
TATTERLY_IMPLEMENT_CLASS(CExpressionModulo, CExpressionBinaryOperator, 1.0f, &RegisterModulo)
TATTERLY_IMPLEMENT_CLASS(CExpressionConcatenate, CExpressionBinaryOperator, 1.0f, &RegisterConcatenate)

void CExpressionAdd::Evaluate(const CExpressionContext& context, CExpressionValue& value)
{
    // This has to come first: the members would otherwise still hold what an earlier evaluation
    // left in them.
    EvaluateOperands(context);
    // Integers 2 and 3 give 5.0, and integers above 16777216 may be rounded on the way to float.
    value.SetFloat(m_ValueA.AsFloat() + m_ValueB.AsFloat());
}

void CExpressionSubtract::Evaluate(const CExpressionContext& context, CExpressionValue& value)
{
    EvaluateOperands(context);
    // A goes into the result and B is taken from it there, so m_ValueA itself is not changed.
    value = m_ValueA;
    value.Subtract(m_ValueB);
}

void CExpressionMultiply::Evaluate(const CExpressionContext& context, CExpressionValue& value)
{
    EvaluateOperands(context);
    value = m_ValueA;
    value.Multiply(m_ValueB);
}

void CExpressionDivide::Evaluate(const CExpressionContext& context, CExpressionValue& value)
{
    EvaluateOperands(context);
    // The result already holds A before B is applied, so a zero divisor can leave A as the answer.
    value = m_ValueA;
    value.Divide(m_ValueB);
}

void CExpressionModulo::Evaluate(const CExpressionContext& context, CExpressionValue& value)
{
    EvaluateOperands(context);
    value = m_ValueA;
    value.Modulo(m_ValueB);
}

void CExpressionConcatenate::Evaluate(const CExpressionContext& context, CExpressionValue& value)
{
    EvaluateOperands(context);
    // Appending works on a local string, which leaves operand A alone. Numbers are joined as
    // texts: 1 and 2 give "12", not 3.
    CJString text = m_ValueA.GetText();
    text.Append(m_ValueB.GetText());
    value.SetText(text);
}
