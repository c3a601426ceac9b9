/*
 * Gives two-operand expressions their properties, their operator label and a parenthesised
 * description. Registration adds the label, registrars of derived classes replace its text through
 * SetOperatorLabel, and GetDescription later reads it back through the object's class info to get
 * the operator word. EvaluateOperands fills the two cached values that derived classes then
 * combine.
 */
#include "game/framework/script/ExpressionBinaryOperator.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/StaticTextProperty.h"
#include "game/framework/script/ExpressionProperty.h"

namespace {

// SetOperatorLabel and GetOperatorWord both find the label by this name and cast it, so the
// property registered under it must stay a CStaticTextProperty.
const char kOperatorLabel[] = "Operator";

void RegisterExpressionBinaryOperator(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CExpressionProperty(
        "Operand A", TATTERLY_MEMBER(CExpressionBinaryOperator, m_pOperandA), kPropertyListed, 0.0f));
    classInfo->AddProperty(new CStaticTextProperty(kOperatorLabel, "undefined"));
    classInfo->AddProperty(new CExpressionProperty(
        "Operand B", TATTERLY_MEMBER(CExpressionBinaryOperator, m_pOperandB), kPropertyListed, 0.0f));
}

void AppendDescription(CJString& out, CExpression* expression)
{
    if (!expression)
        return;
    // An operand's GetDescription may overwrite its output, as DescribeWithWord does with its
    // opening assignment, so it gets a string of its own; passing out directly would lose the text
    // gathered so far.
    CJString description;
    expression->GetDescription(description, nullptr);
    out.Append(description);
}

} // namespace

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CExpressionBinaryOperator, CExpression, 1.0f, &RegisterExpressionBinaryOperator)

void CExpressionBinaryOperator::SetOperatorLabel(CClassInfo* classInfo, const char* label)
{
    if (auto* const property = static_cast<CStaticTextProperty*>(classInfo->FindProperty(kOperatorLabel)))
        property->SetText(label);
}

void CExpressionBinaryOperator::EvaluateOperands(const CExpressionContext& context)
{
    if (m_pOperandA)
        m_pOperandA->Evaluate(context, m_ValueA);
    if (m_pOperandB)
        m_pOperandB->Evaluate(context, m_ValueB);
}

CJString CExpressionBinaryOperator::GetOperatorWord() const
{
    const auto* const property = static_cast<const CStaticTextProperty*>(GetClassInfo()->FindProperty(kOperatorLabel));
    if (!property)
        return CJString();
    const CJString& label = property->GetText();
    const int blank = label.Find(' ');
    // "< Is Less Than" has its blank at 1 and gives "<"; "And" has none and is returned whole.
    return blank > 0 ? label.Left(blank) : label;
}

void CExpressionBinaryOperator::DescribeWithWord(CJString& out, const CJString& word)
{
    out = "(";
    AppendDescription(out, m_pOperandA);
    out.Append(word);
    AppendDescription(out, m_pOperandB);
    out.Append(")");
}

void CExpressionBinaryOperator::GetDescription(CJString& out, const char*)
{
    DescribeWithWord(out, GetOperatorWord());
}
