/*
 * Yields its stored text as a String, whatever the context. A text such as "12" is not turned into
 * a number here, so adding to it appends instead of summing.
 */
#include "game/framework/script/ExpressionScriptingText.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"
#include "game/framework/script/ExpressionValue.h"

namespace {

void RegisterExpressionScriptingText(CClassInfo* classInfo)
{
    classInfo->SetCategory("Text");
    classInfo->AddProperty(new CJStringProperty("Text", TATTERLY_MEMBER(CExpressionScriptingText, m_Text),
                                                kPropertyListed, nullptr, nullptr, 1));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CExpressionScriptingText, CExpression, 1.0f, &RegisterExpressionScriptingText)

void CExpressionScriptingText::Evaluate(const CExpressionContext&, CExpressionValue& value)
{
    value.SetText(m_Text);
}

void CExpressionScriptingText::GetDescription(CJString& out, const char*)
{
    // The text goes between the quotes as it is, without escaping quotes inside it.
    out = "'";
    out.Append(m_Text);
    out.Append("'");
}
