/*
 * Reads, writes and defaults an owned expression pointer, laying a short form for plain numbers
 * over the behaviour of an object property. On reading, a text is tried as a number first, then
 * left to the base class if it is empty or names a class, and last kept as a literal text object.
 * On writing, a finite number of exactly the number class is shortened and the rest goes to the
 * base class. The two directions must stay in step, since the short form is checked with the same
 * decimal reader that later loads it.
 */
#include "game/framework/script/ExpressionProperty.h"

#include "core/files/File.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "object/classes/Object.h"
#include "object/properties/LineValue.h"
#include "game/framework/script/DecimalText.h"
#include "game/framework/script/Expression.h"
#include "game/framework/script/ExpressionNumber.h"
#include "game/framework/script/ExpressionScriptingText.h"

#include <cmath>

namespace {

// The number that has a short form, or null. Only the number class itself has one (a class derived from it would
// lose its own properties), and only a finite number ("inf" would read back as a word).
const CExpressionNumber* AsNumber(const CObject* object)
{
    if (!object || object->GetClassInfo() != CExpressionNumber::SGetClassInfo())
        return nullptr;
    const auto* const number = static_cast<const CExpressionNumber*>(object);
    return std::isfinite(number->m_Value) ? number : nullptr;
}

// "%g", which is what the short form looks like; a number that "%g" would round (more than six significant
// digits) gets as many digits as it takes to read back the same float, so saving a file never changes a value.
void FormatShortNumber(float value, CJString& out)
{
    // 0.1f prints as "0.1", reads back as the same float and stays short. 1234567.0f prints as
    // "1.23457e+06", which cannot give the float back, so it is written again as "1234567"; nine
    // significant digits are enough for any 32-bit float.
    out.Format("%g", static_cast<double>(value));
    float readBack = 0.0f;
    if (!ReadWholeDecimalFloat(out, readBack) || readBack != value)
        out.Format("%.9g", static_cast<double>(value));
}

} // namespace

CExpressionProperty::CExpressionProperty(const char* displayName, int32_t memberOffset, int32_t valueSize,
                                         int32_t kind, const char* units)
    : CPObjectProperty(displayName, memberOffset, valueSize, CExpression::SGetClassInfo(), kind, nullptr, nullptr),
      m_HasDefaultNumber(false), m_DefaultNumber(0.0f)
{
    SetUnits(units);
}

CExpressionProperty::CExpressionProperty(const char* displayName, int32_t memberOffset, int32_t valueSize,
                                         int32_t kind, float defaultNumber, const char* units)
    : CPObjectProperty(displayName, memberOffset, valueSize, CExpression::SGetClassInfo(), kind, nullptr, nullptr),
      m_HasDefaultNumber(true), m_DefaultNumber(defaultNumber)
{
    SetUnits(units);
}

CExpressionProperty::CExpressionProperty(const CExpressionProperty& other)
    : CPObjectProperty(other), m_HasDefaultNumber(other.m_HasDefaultNumber), m_DefaultNumber(other.m_DefaultNumber)
{
}

CProperty* CExpressionProperty::Clone() const
{
    return new CExpressionProperty(*this);
}

void CExpressionProperty::Reset(void* object) const
{
    // A new number is made at each reset because the member owns its expression; one shared
    // default object would end up with several owners.
    if (m_HasDefaultNumber)
        SetValue(object, new CExpressionNumber(m_DefaultNumber));
    else
        CPObjectProperty::Reset(object);
}

bool CExpressionProperty::IsDefault(const void* object) const
{
    if (!m_HasDefaultNumber)
        return CPObjectProperty::IsDefault(object);
    // With a default number, a null member is not the default, and neither is an object of a class
    // derived from the number class, even when its value matches.
    const CObject* const held = GetObject(object);
    return held && held->GetClassInfo() == CExpressionNumber::SGetClassInfo() &&
           static_cast<const CExpressionNumber*>(held)->m_Value == m_DefaultNumber;
}

void CExpressionProperty::ToText(const void* object, CJString& out) const
{
    if (const CExpressionNumber* const number = AsNumber(GetObject(object)))
        FormatShortNumber(number->m_Value, out);
    else
        CPObjectProperty::ToText(object, out);
}

void CExpressionProperty::ReadLine(void* object, const std::string_view* lineName, const CLineValue& value,
                                   CObjectStream* stream, int32_t position) const
{
    // A line name that is given but is not this property's own selects inline mode, where the text
    // is never taken as a bare number or word. A null line name counts as not inline.
    const bool inlineMode = lineName && !HasName(*lineName);
    const CJString& valueText = value.GetString();
    float number = 0.0f;
    if (!inlineMode && ReadWholeDecimalFloat(valueText, number)) {
        SetValue(object, new CExpressionNumber(number));
        return;
    }
    // The class lookup must come before the fallback to text: a word that names a registered class
    // is read as an object, so it cannot be given as a bare text.
    if (inlineMode || valueText.IsEmpty() || GetClassInfoList().Find(valueText)) {
        CPObjectProperty::ReadLine(object, lineName, value, stream, position);
        return;
    }
    // Decoding changes the string in place, hence the copy. The width is tested after decoding,
    // and the text is narrowed only when its characters fit in eight bits, so wider ones are kept.
    CJString text = valueText;
    text.DecodeUnicodeHex();
    if (text.IsWide() && text.IsEightBit())
        text.MakeNarrow();
    SetValue(object, new CExpressionScriptingText(text));
}

void CExpressionProperty::WriteText(const void* object, CFile& file) const
{
    if (const CExpressionNumber* const number = AsNumber(GetObject(object))) {
        CJString text;
        FormatShortNumber(number->m_Value, text);
        file.WriteLine(text);
        return;
    }
    CPObjectProperty::WriteText(object, file);
}
