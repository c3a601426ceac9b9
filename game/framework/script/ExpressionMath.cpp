/*
 * Produces numbers and texts from other expressions or fixed limits: random draws, angle offsets,
 * range scaling, integer conversion, extremes of a list and Roman numerals. Registrars describe
 * the inputs as properties, and the Evaluate methods write into the caller's value. Min and Max
 * share one registrar template and one search, differing only in the wanted order. Several
 * expressions return early when an operand is absent and leave the caller's value alone, whereas
 * the Roman numerals write a placeholder text.
 */
#include "game/framework/script/ExpressionMath.h"

#include "core/math/Random.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/IntProperty.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "game/framework/script/ExpressionProperty.h"
#include "game/framework/script/ExpressionValue.h"

#include <cstdlib>

namespace {

void RegisterRandomInteger(CClassInfo* classInfo)
{
    classInfo->SetCategory("Math");
    classInfo->AddProperty(new CIntProperty("Minumum (inclusive)",
                                            TATTERLY_MEMBER(CExpressionRandomInteger, m_Minimum), kPropertyListed, 1,
                                            nullptr, 0, 0));
    classInfo->AddProperty(new CIntProperty("Maximum (inclusive)",
                                            TATTERLY_MEMBER(CExpressionRandomInteger, m_Maximum), kPropertyListed,
                                            100, nullptr, 0, 0));
}

void RegisterRandomFloat(CClassInfo* classInfo)
{
    classInfo->SetCategory("Math");
    classInfo->AddProperty(new CFloatProperty("Minumum (inclusive)",
                                              TATTERLY_MEMBER(CExpressionRandomFloat, m_Minimum), kPropertyListed,
                                              0.0f, nullptr, 0.0f, 0.0f, 0.1f));
    classInfo->AddProperty(new CFloatProperty("Maximum (inclusive)",
                                              TATTERLY_MEMBER(CExpressionRandomFloat, m_Maximum), kPropertyListed,
                                              1.0f, nullptr, 0.0f, 0.0f, 0.1f));
}

void RegisterAsOffsetAngle0to360(CClassInfo* classInfo)
{
    classInfo->SetCategory("Math");
    classInfo->AddProperty(
        new CExpressionProperty("Input Angle", TATTERLY_MEMBER(CExpressionAsOffsetAngle0to360, m_pInputAngle)));
    classInfo->AddProperty(new CFloatProperty("Offset", TATTERLY_MEMBER(CExpressionAsOffsetAngle0to360, m_Offset),
                                              kPropertyListed, 0.0f, nullptr, 0.0f, 360.0f, 1.0f));
}

// By default 0 to 100 maps onto 0 to 100 with clamping on, so an unedited scale returns 50 for 50
// and 100 for 150.
void RegisterScale(CClassInfo* classInfo)
{
    classInfo->AddProperty(
        new CExpressionProperty("Input Value", TATTERLY_MEMBER(CExpressionScale, m_pInputValue)));
    classInfo->AddProperty(new CExpressionProperty(
        "Minumum Input Value", TATTERLY_MEMBER(CExpressionScale, m_pMinimumInput), kPropertyListed, 0.0f));
    classInfo->AddProperty(new CExpressionProperty(
        "Maximum Input Value", TATTERLY_MEMBER(CExpressionScale, m_pMaximumInput), kPropertyListed, 100.0f));
    classInfo->AddProperty(new CExpressionProperty(
        "Minumum Output Value", TATTERLY_MEMBER(CExpressionScale, m_pMinimumOutput), kPropertyListed, 0.0f));
    classInfo->AddProperty(new CExpressionProperty(
        "Maximum Output Value", TATTERLY_MEMBER(CExpressionScale, m_pMaximumOutput), kPropertyListed, 100.0f));
    classInfo->AddProperty(new CBoolProperty("Clamp Output", TATTERLY_MEMBER(CExpressionScale, m_ClampOutput),
                                             kPropertyListed, true, nullptr));
}

void RegisterGetInteger(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CPObjectProperty("Expression", TATTERLY_MEMBER(CExpressionGetInteger, m_pExpression),
                                                CExpression::SGetClassInfo(), kPropertyListed, nullptr, nullptr));
}

template <class T>
void RegisterValuesList(CClassInfo* classInfo)
{
    classInfo->SetCategory("Math");
    // Describes one array slot instead of a class member, hence offset 0 and the size of a single
    // pointer.
    auto* const element = new CPObjectProperty("Values", 0, static_cast<int32_t>(sizeof(CExpression*)),
                                               CExpression::SGetClassInfo(), kPropertyListed, nullptr, nullptr);
    classInfo->AddProperty(new CPropertyArrayProperty("Values List", TATTERLY_MEMBER(T, m_pValues), "m_pValues",
                                                      true, element, kPropertyListed));
}

void RegisterAsRomanNumerals(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CExpressionProperty("Value to Convert",
                                                   TATTERLY_MEMBER(CExpressionAsRomanNumerals, m_pValueToConvert)));
}

// The running value starts as element 0 and gives way only to a value strictly on the wanted side, so of equal
// values the first stays.
void EvaluateExtreme(const CPropertyArray<CExpression*>& values, int32_t wantedOrder,
                     const CExpressionContext& context, CExpressionValue& value)
{
    if (values.GetCount() <= 0)
        return;
    CExpressionValue running;
    if (values[0])
        values[0]->Evaluate(context, running);
    for (int32_t i = 1; i < values.GetCount(); ++i) {
        if (!values[i])
            continue;
        // A fresh candidate per entry matters because some expressions write nothing; a reused one
        // would then still hold an earlier entry's value.
        CExpressionValue candidate;
        values[i]->Evaluate(context, candidate);
        // Relies on Compare giving exactly -1, 0 or 1. For the minimum wantedOrder is -1, so a
        // candidate wins when the running value compares as 1: in 5, 3, 4 the 3 replaces 5, and
        // against 4 it compares as -1 and stays.
        if (running.Compare(candidate) == -wantedOrder)
            running = candidate;
    }
    value = running;
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CExpressionRandomInteger, CExpression, 1.0f, &RegisterRandomInteger)
TATTERLY_IMPLEMENT_CLASS(CExpressionRandomFloat, CExpression, 1.0f, &RegisterRandomFloat)
TATTERLY_IMPLEMENT_CLASS(CExpressionAsOffsetAngle0to360, CExpression, 1.0f, &RegisterAsOffsetAngle0to360)
TATTERLY_IMPLEMENT_CLASS(CExpressionScale, CExpression, 1.0f, &RegisterScale)
TATTERLY_IMPLEMENT_CLASS(CExpressionGetInteger, CExpression, 1.0f, &RegisterGetInteger)
TATTERLY_IMPLEMENT_CLASS(CExpressionMin, CExpression, 1.0f, &RegisterValuesList<CExpressionMin>)
TATTERLY_IMPLEMENT_CLASS(CExpressionMax, CExpression, 1.0f, &RegisterValuesList<CExpressionMax>)
TATTERLY_IMPLEMENT_CLASS(CExpressionAsRomanNumerals, CExpression, 1.0f, &RegisterAsRomanNumerals)

void CExpressionRandomInteger::Evaluate(const CExpressionContext&, CExpressionValue& value)
{
    // The generator draws between the limits in whichever order they stand.
    value.SetInt(GetTimingRandom().Range(m_Minimum, m_Maximum));
}

void CExpressionRandomInteger::GetDescription(CJString& out, const char*)
{
    out.Format("Random %d to %d inclusive", m_Minimum, m_Maximum);
}

// Each evaluation draws anew, so evaluating the same expression twice can give two different
// values.
void CExpressionRandomFloat::Evaluate(const CExpressionContext&, CExpressionValue& value)
{
    value.SetFloat(GetTimingRandom().RangeF(m_Minimum, m_Maximum));
}

void CExpressionRandomFloat::GetDescription(CJString& out, const char*)
{
    out.Format("Random %f to %f inclusive", static_cast<double>(m_Minimum), static_cast<double>(m_Maximum));
}

void CExpressionAsOffsetAngle0to360::Evaluate(const CExpressionContext& context, CExpressionValue& value)
{
    if (!m_pInputAngle)
        return;
    m_pInputAngle->Evaluate(context, value);
    float angle = value.AsFloat();
    if (angle < 0.0f)
        angle = 0.0f;
    else if (angle > 360.0f)
        angle = 360.0f;
    angle -= m_Offset;
    // One turn is enough for offsets from 0 to 360, as the clamped angle can then fall no lower
    // than -360: 30 with offset 90 gives -60 and ends as 300. An input of 360 with offset 0 stays
    // 360 and does not become 0.
    if (angle < 0.0f)
        angle += 360.0f;
    value.SetFloat(angle);
}

void CExpressionScale::Evaluate(const CExpressionContext& context, CExpressionValue& value)
{
    if (!m_pInputValue || !m_pMinimumInput || !m_pMaximumInput || !m_pMinimumOutput || !m_pMaximumOutput)
        return;
    float x = EvaluateToFloat(m_pInputValue, context);
    const float inputMinimum = EvaluateToFloat(m_pMinimumInput, context);
    const float inputMaximum = EvaluateToFloat(m_pMaximumInput, context);
    const float outputMinimum = EvaluateToFloat(m_pMinimumOutput, context);
    const float outputMaximum = EvaluateToFloat(m_pMaximumOutput, context);
    // Clamping acts on the input, which keeps the output within its range even when that range
    // runs downwards. It expects the input minimum not to exceed the maximum. Without clamping the
    // line is extended: 150 on 0 to 100 mapped to 0 to 10 gives 15.
    if (m_ClampOutput) {
        if (x < inputMinimum)
            x = inputMinimum;
        else if (x > inputMaximum)
            x = inputMaximum;
    }
    const float outputRange = outputMaximum - outputMinimum;
    const float inputRange = inputMaximum - inputMinimum;
    // Tested before the input range, so 0 is also the result when both ranges are empty.
    if (outputRange == 0.0f) {
        value.SetFloat(0.0f);
        return;
    }
    // An empty input range has no slope; the users of the value need a finite number, so it maps to the start.
    if (inputRange == 0.0f) {
        value.SetFloat(outputMinimum);
        return;
    }
    // 25 on 0 to 100 mapped to 10 to 20 gives 10 + 10 * 25 / 100 = 12.5; mapped to 100 down to 0,
    // the output range is -100 and the result 75.
    value.SetFloat(outputMinimum + outputRange * (x - inputMinimum) / inputRange);
}

void CExpressionGetInteger::Evaluate(const CExpressionContext& context, CExpressionValue& value)
{
    if (!m_pExpression)
        return;
    m_pExpression->Evaluate(context, value);
    // Reading the value as an integer and writing it back also changes its type: a Float of -3.7
    // becomes Integer -3.
    value.SetInt(value.AsInt());
}

void CExpressionMin::Evaluate(const CExpressionContext& context, CExpressionValue& value)
{
    EvaluateExtreme(m_pValues, -1, context, value);
}

void CExpressionMax::Evaluate(const CExpressionContext& context, CExpressionValue& value)
{
    EvaluateExtreme(m_pValues, 1, context, value);
}

CJString CExpressionAsRomanNumerals::ToRoman(int32_t number)
{
    CJString text;
    // The magnitude in 64 bits: the lowest integer has no 32-bit negation.
    const int64_t wide = number;
    if (std::llabs(wide) >= 10000) {
        text.Format("%d", number);
        return text;
    }
    if (number == 0)
        return CJString("0");
    int32_t rest = number;
    // Magnitudes from 10000 on have already returned, so the negation cannot overflow and at most
    // four digits remain.
    if (rest < 0) {
        text = "-";
        rest = -rest;
    }
    // Each decimal place owns two symbols, its one at 2 * place and its five just after. The next
    // place's one follows at 2 * place + 2, which is what a 9 needs.
    static const char* const kSymbols[] = {"I", "V", "X", "L", "C", "D", "M", "(V)"};
    static const int32_t kPlaceValues[] = {1, 10, 100, 1000};
    for (int32_t place = 3; place >= 0; --place) {
        // For 1999 the digits are 1, 9, 9 and 9, giving M, CM, XC and IX.
        const int32_t digit = rest / kPlaceValues[place] % 10;
        const char* const one = kSymbols[2 * place];
        const char* const five = kSymbols[2 * place + 1];
        // Thousands are excluded because index 8 would lie past the last symbol; 9000 takes the
        // final branch instead and becomes "(V)MMMM".
        if (digit == 9 && place < 3) {
            text.Append(one);
            text.Append(kSymbols[2 * place + 2]);
        } else if (digit == 4) {
            text.Append(one);
            text.Append(five);
        } else {
            // Digits from 5 to 8 put the five first and the remaining ones after it, so 8 is VIII;
            // a digit of 0 appends nothing.
            if (digit >= 5)
                text.Append(five);
            for (int32_t i = 0; i < digit % 5; ++i)
                text.Append(one);
        }
    }
    return text;
}

void CExpressionAsRomanNumerals::Evaluate(const CExpressionContext& context, CExpressionValue& value)
{
    if (!m_pValueToConvert) {
        value.SetText("?");
        return;
    }
    // With a local here, an operand that writes nothing is converted from the default value, not
    // from whatever the caller passed in.
    CExpressionValue operand;
    m_pValueToConvert->Evaluate(context, operand);
    value.SetText(ToRoman(operand.AsInt()));
}
