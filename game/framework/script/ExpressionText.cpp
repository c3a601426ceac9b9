/*
 * Expressions that measure, join, cut and supply text. The operators work on the text form of
 * their evaluated operands, so a number takes part through its printed digits: counting the
 * characters of Integer 120 gives 3. A missing main operand does not stop evaluation: counting and
 * the character code work on an empty value, while joining and cutting return early with Integer 0
 * instead of an empty text. The displayable text has no operand and asks for its translation at
 * each evaluation.
 */
#include "game/framework/script/ExpressionText.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"
#include "game/framework/script/ExpressionProperty.h"
#include "game/framework/script/ExpressionValue.h"

namespace {

// Wherever a count to include is absent, everything that is left is included.
constexpr int32_t kIncludeEverything = 9999999;

void RegisterCountTextCharacters(CClassInfo* classInfo)
{
    classInfo->SetCategory("Text");
    classInfo->AddProperty(
        new CExpressionProperty("Operand", TATTERLY_MEMBER(CExpressionCountTextCharacters, m_pOperand)));
}

void RegisterAsciiValue(CClassInfo* classInfo)
{
    classInfo->SetCategory("Text");
    classInfo->SetDescription("Returns the ASCII value for the first character in the text");
    classInfo->AddProperty(new CExpressionProperty("Text", TATTERLY_MEMBER(CExpressionAsciiValue, m_pText)));
}

void RegisterAppendText(CClassInfo* classInfo)
{
    classInfo->SetCategory("Text");
    classInfo->SetDisplayName("Append Text");
    CExpressionBinaryOperator::SetOperatorLabel(classInfo, "Append Text");
}

void RegisterPartOfText(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CExpressionProperty("Text", TATTERLY_MEMBER(CExpressionPartOfText, m_pText)));
    classInfo->AddProperty(new CExpressionProperty("Number Of Characters To Skip",
                                                   TATTERLY_MEMBER(CExpressionPartOfText, m_pSkip), kPropertyListed,
                                                   0.0f));
    // Resetting this property creates a number expression of 999, which is a real limit on the
    // characters included. Only a null operand selects the much larger count used for everything
    // that is left.
    classInfo->AddProperty(new CExpressionProperty("Number Of Characters To Include",
                                                   TATTERLY_MEMBER(CExpressionPartOfText, m_pInclude),
                                                   kPropertyListed, 999.0f));
}

void RegisterDisplayableText(CClassInfo* classInfo)
{
    classInfo->SetCategory("Text");
    classInfo->AddProperty(new CJStringProperty("Text", TATTERLY_MEMBER(CExpressionDisplayableText, m_Text),
                                                kPropertyListed, nullptr, nullptr, 1, true));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CExpressionCountTextCharacters, CExpression, 1.0f, &RegisterCountTextCharacters)
TATTERLY_IMPLEMENT_CLASS(CExpressionAsciiValue, CExpression, 1.0f, &RegisterAsciiValue)
TATTERLY_IMPLEMENT_CLASS(CExpressionAppendText, CExpressionBinaryOperator, 1.0f, &RegisterAppendText)
TATTERLY_IMPLEMENT_CLASS(CExpressionPartOfText, CExpression, 1.0f, &RegisterPartOfText)
TATTERLY_IMPLEMENT_CLASS(CExpressionDisplayableText, CExpression, 1.0f, &RegisterDisplayableText)

void CExpressionCountTextCharacters::Evaluate(const CExpressionContext& context, CExpressionValue& value)
{
    // Without an operand this stays a new value, whose text is empty, so the length comes out as
    // 0.
    CExpressionValue operand;
    if (m_pOperand)
        m_pOperand->Evaluate(context, operand);
    value.SetInt(operand.GetText().GetLength());
}

void CExpressionAsciiValue::Evaluate(const CExpressionContext& context, CExpressionValue& value)
{
    CExpressionValue operand;
    if (m_pText)
        m_pText->Evaluate(context, operand);
    // The reference points into the local operand, so it must not be used beyond this call. The
    // empty case is tested before the first character is read.
    const CJString& text = operand.GetText();
    value.SetInt(text.IsEmpty() ? 0 : text.GetAt(0));
}

void CExpressionAppendText::Evaluate(const CExpressionContext& context, CExpressionValue& value)
{
    // Tested before anything is evaluated, so when one operand is absent the other is not run
    // either.
    if (!HasBothOperands()) {
        value.SetBool(false);
        return;
    }
    EvaluateOperands(context);
    // EvaluateOperands leaves its results in m_ValueA and m_ValueB, which belong to this object.
    // Appending to a copy keeps the cached left operand as it was evaluated.
    CJString text = m_ValueA.GetText();
    text.Append(m_ValueB.GetText());
    value.SetText(text);
}

void CExpressionPartOfText::Evaluate(const CExpressionContext& context, CExpressionValue& value)
{
    if (!m_pText) {
        value.SetBool(false);
        return;
    }
    CExpressionValue operand;
    m_pText->Evaluate(context, operand);
    const CJString text = operand.GetText();
    const int32_t length = text.GetLength();

    // The counts may be of any type, since they go through AsInt: a Float of 2.9 skips 2
    // characters and a String "3" skips 3.
    int32_t skip = 0;
    if (m_pSkip) {
        CExpressionValue count;
        m_pSkip->Evaluate(context, count);
        skip = count.AsInt();
    }
    int32_t include = kIncludeEverything;
    if (m_pInclude) {
        CExpressionValue count;
        m_pInclude->Evaluate(context, count);
        include = count.AsInt();
    }
    // The skip count is brought into 0 to length first, so that length - skip below can neither be
    // negative nor overflow. For "window" with skip 4 and include 999, include becomes 2 and the
    // result is "ow"; with skip 10, skip becomes 6, include 0 and the result is empty.
    if (skip < 0)
        skip = 0;
    if (skip > length)
        skip = length;
    if (include > length - skip)
        include = length - skip;
    // A negative include count passes the upper limit above unchanged and is caught here, so Mid
    // gets only positive counts.
    value.SetText(include > 0 ? text.Mid(skip, include) : CJString());
}

void CExpressionDisplayableText::Evaluate(const CExpressionContext&, CExpressionValue& value)
{
    value.SetText(m_Text.GetTranslated());
}

void CExpressionDisplayableText::GetDescription(CJString& out, const char*)
{
    // The description uses the source text, not the translation that Evaluate returns.
    out = "\"";
    out.Append(m_Text.GetSource());
    out.Append("\"");
}
