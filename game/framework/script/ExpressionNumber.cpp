/*
 * A constant operand: evaluation ignores the context and hands back the stored float, so a bare 3
 * yields a Float and not an Integer.
 */
#include "game/framework/script/ExpressionNumber.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/TemplateValueProperty.h"
#include "game/framework/script/ExpressionValue.h"

namespace {

void RegisterExpressionNumber(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CFloatProperty("Value", TATTERLY_MEMBER(CExpressionNumber, m_Value), kPropertyListed,
                                              0.0f, nullptr, 0.0f, 0.0f, 1.0f));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CExpressionNumber, CExpression, 1.0f, &RegisterExpressionNumber)

void CExpressionNumber::Evaluate(const CExpressionContext&, CExpressionValue& value)
{
    value.SetFloat(m_Value);
}

void CExpressionNumber::GetDescription(CJString& out, const char*)
{
    // Five significant digits, one fewer than the value's own text has: 1.23456 is described as
    // 1.2346.
    out.Format("%.5g", static_cast<double>(m_Value));
}
