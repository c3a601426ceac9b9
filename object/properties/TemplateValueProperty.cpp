/*
 * Moves one 32-bit number (int32_t, uint32_t or float) between an object's member and its text,
 * display, binary and network forms. The property holds the default, range, callback and optional
 * named values, while a converter class supplies the text format and parsing for the type.
 * Copying, text and display input end in SetValue, which may hand the value to a callback; Reset,
 * ReadBin and ReadDelta store straight into the member. Binary and delta data carry no description
 * of their layout, so writer and reader must use matching properties.
 */
#include "object/properties/TemplateValueProperty.h"

#include "core/strings/FloatText.h"
#include "core/strings/StringRoutines.h"
#include "object/classes/Object.h"
#include "object/forms/NumberText.h"
#include "object/streams/CurrentObjectFileNameScope.h"
#include "object/streams/MessageBuffer.h"
#include "object/streams/ObjectStream.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>

void CStringIntConverter::ToText(int32_t value, CJString& out)
{
    out.Format("%d", static_cast<int>(value));
}

int32_t CStringIntConverter::Parse(const char* text, const char** end)
{
    return ParseInt32(text, end, 10);
}

void CStringUintConverter::ToText(uint32_t value, CJString& out)
{
    out.Format("%u", static_cast<unsigned>(value));
}

uint32_t CStringUintConverter::Parse(const char* text, const char** end)
{
    return ParseUint32(text, end);
}

uint32_t CStringUintConverter::ParseDisplay(const char* text)
{
    // The spin field reads a signed number, so "-1" there is the largest value too.
    return static_cast<uint32_t>(ParseInt32(text, nullptr, 10));
}

void CStringFloatConverter::ToText(float value, CJString& out)
{
    FormatFloat(out, value);
}

// The editor's display uses the shortest form, whereas ToText above goes through FormatFloat, so
// the two strings for one value may differ.
void CStringFloatConverter::ToDisplayText(float value, CJString& out)
{
    FormatShortestFloat(out, value);
}

float CStringFloatConverter::Parse(const char* text, const char** end)
{
    return ParseFloat(text, end);
}

namespace {

// Whether a whole number's text names a number beyond what an integer member can hold, which its parser held at the
// limit. An unsigned member reads a negative number as "%u" does (modulo 2^32), so only a number past its top is.
template <class T>
bool IsPastTheType(const char* text)
{
    if constexpr (!std::is_integral_v<T> || std::is_same_v<T, bool>) {
        return false;
    } else {
        // A double holds every 32-bit integer exactly, so these comparisons lose nothing.
        // "3000000000" is past the limit for int32_t (2147483647) but not for uint32_t
        // (4294967295).
        const double written = std::strtod(text, nullptr);
        if (written > static_cast<double>(std::numeric_limits<T>::max()))
            return true;
        return std::is_signed_v<T> && written < static_cast<double>(std::numeric_limits<T>::min());
    }
}

} // namespace

// The formula starts as the shared null formula, held by address and not owned, so m_Formula can
// be used without a null check.
template <class T, class Converter>
CTemplateValueProperty<T, Converter>::CTemplateValueProperty(const char* displayName, const char* units,
                                                             int32_t memberOffset, int32_t valueSize, int32_t kind,
                                                             T defaultValue, ChangeCallback callback, T minimum,
                                                             T maximum, float step)
    : CPlainValueProperty(displayName, units, memberOffset, valueSize, kind), m_Minimum(minimum), m_Maximum(maximum),
      m_Step(step), m_Default(defaultValue), m_Callback(callback), m_Formula(&GetNullFormula<T>())
{
}

template <class T, class Converter>
CTemplateValueProperty<T, Converter>::CTemplateValueProperty(const char* displayName, int32_t memberOffset,
                                                             int32_t valueSize, int32_t kind, T defaultValue,
                                                             ChangeCallback callback, T minimum, T maximum,
                                                             float step)
    : CTemplateValueProperty(displayName, nullptr, memberOffset, valueSize, kind, defaultValue, callback, minimum,
                             maximum, step)
{
}

// The named list is owned, so a copy gets its own and adding a name to one property does not
// change the other. The callback and formula are plain pointers and stay shared.
template <class T, class Converter>
CTemplateValueProperty<T, Converter>::CTemplateValueProperty(const CTemplateValueProperty& other)
    : CPlainValueProperty(other), m_Minimum(other.m_Minimum), m_Maximum(other.m_Maximum), m_Step(other.m_Step),
      m_Default(other.m_Default), m_Callback(other.m_Callback), m_Formula(other.m_Formula),
      m_NamedValues(other.m_NamedValues ? std::make_unique<NamedList>(*other.m_NamedValues) : nullptr)
{
}

template <class T, class Converter>
int32_t CTemplateValueProperty<T, Converter>::AddNamedValue(T value, const char* label)
    requires Converter::kHasNamedValues
{
    // The list is made on the first name, so a null m_NamedValues means that there are no names;
    // the other methods test for that before using it.
    if (!m_NamedValues)
        m_NamedValues = std::make_unique<NamedList>();
    return m_NamedValues->Add(label, value);
}

template <class T, class Converter>
void CTemplateValueProperty<T, Converter>::SetValue(void* object, T value) const
{
    // With a callback set, the member is not written here: storing the value is left to the
    // callback. The object must then really be a CObject of the class that the callback belongs
    // to.
    if (m_Callback)
        (AsObject(object)->*m_Callback)(value);
    else
        MemberAs<T>(object) = value;
}

template <class T, class Converter>
void CTemplateValueProperty<T, Converter>::SetFromDisplayText(void* object, const CJString& text) const
{
    // The typed text is parsed in display terms first, then the formula turns it into the stored
    // value. The range is not applied on this path, unlike in FromText.
    SetValue(object, m_Formula->FromDisplay(Converter::ParseDisplay(text.GetEightBitForm().GetText())));
}

template <class T, class Converter>
T CTemplateValueProperty<T, Converter>::GetFloatValue(const CObject* object) const
    requires std::is_same_v<T, float>
{
    // A null block means that the object holds no value for this property, so the default stands
    // in for it.
    if (const void* const block = object->GetDynamicValueOffset(this))
        return GetValue(block);
    return m_Default;
}

template <class T, class Converter>
CProperty* CTemplateValueProperty<T, Converter>::Clone() const
{
    return new CTemplateValueProperty(*this);
}

template <class T, class Converter>
void CTemplateValueProperty<T, Converter>::Copy(void* destination, const void* source,
                                                const CProperty& sourceProperty) const
{
    // The source is read through its own property because its member may lie at another offset.
    // The store goes through SetValue, so copying also runs the destination's callback.
    SetValue(destination, sourceProperty.MemberAs<T>(source));
}

template <class T, class Converter>
bool CTemplateValueProperty<T, Converter>::Compare(const void* a, const void* b, const CProperty& propertyOfB) const
{
    return GetValue(a) == propertyOfB.MemberAs<T>(b);
}

template <class T, class Converter>
void CTemplateValueProperty<T, Converter>::Reset(void* object) const
{
    // Bypasses the callback, so nothing else in the object reacts to a reset.
    MemberAs<T>(object) = m_Default;
}

template <class T, class Converter>
void CTemplateValueProperty<T, Converter>::ToText(const void* object, CJString& out) const
{
    const T value = GetValue(object);
    if constexpr (Converter::kHasNamedValues) {
        if (m_NamedValues) {
            // A value with a name is written as its label, and the number is the fallback when no
            // name matches.
            const int32_t index = m_NamedValues->FindByValue(value);
            if (index >= 0) {
                out = m_NamedValues->GetItemName(index);
                return;
            }
        }
    }
    Converter::ToText(value, out);
}

// Gives the index of the first label that equals the text, ignoring case, or -1 when there is none
// or the type has no named values.
template <class T, class Converter>
int32_t CTemplateValueProperty<T, Converter>::FindLabel(const CJString& text) const
{
    if constexpr (Converter::kHasNamedValues) {
        if (m_NamedValues)
            for (uint32_t i = 0; i < m_NamedValues->GetCount(); ++i)
                if (text.CompareNoCase(m_NamedValues->GetItemName(static_cast<int32_t>(i))) == 0)
                    return static_cast<int32_t>(i);
    }
    return -1;
}

template <class T, class Converter>
void CTemplateValueProperty<T, Converter>::FromText(void* object, const CJString& text, CObjectStream* stream) const
{
    // Kept in a local because `end` points into this string's buffer and is used again below.
    const CJString eightBit = text.GetEightBitForm();
    const char* end = nullptr;
    T value = Converter::Parse(eightBit.GetText(), &end);
    // Only a stream that reads what it can looks at what a number's text held beyond the number.
    const bool noting = stream && stream->ReadsWhatItCan();
    // Without a noting stream the text is taken as parsed. With one, it must be a whole number or
    // a known label, or the default replaces it.
    bool usable = !noting || IsWholeNumber(eightBit.GetText(), end) || FindLabel(text) >= 0;
    if (!usable)
        value = m_Default;
    else if (noting && IsPastTheType<T>(eightBit.GetText()))
        // A whole number too large for the member is held at the member's limit, which is no number written.
        usable = false;
    // Named values may lie outside the range, so they are exempt from the clamp. With a range of 0
    // to 10 and -1 named "None", the text "-1" stays -1, while "15" becomes 10 and counts as
    // changed.
    if (HasRange()) {
        bool named = false;
        if constexpr (Converter::kHasNamedValues) {
            if (m_NamedValues) {
                named = m_NamedValues->FindByValue(value) >= 0;
                if (!named) {
                    const int32_t label = FindLabel(text);
                    if (label >= 0) {
                        value = m_NamedValues->GetValue(label);
                        named = true;
                    }
                }
            }
        }
        if (!named) {
            if (value < m_Minimum) {
                value = m_Minimum;
                usable = false;
            } else if (value > m_Maximum) {
                value = m_Maximum;
                usable = false;
            }
        }
    }
    // A clamp clears `usable` even when there is no stream, so `noting` must be tested too: it
    // guarantees that `stream` is not null.
    if (noting && !usable) {
        // The scope has to stay alive until the note is made, since it adds this property's name
        // to the current one.
        const auto scope = CCurrentObjectFileNameScope::Extending(GetNameString());
        CJString readAs;
        Converter::ToText(value, readAs);
        stream->NoteValueChanged(text, readAs);
    }
    // Reached on every path, so the object gets a value even when the text was unusable.
    SetValue(object, value);
}

template <class T, class Converter>
bool CTemplateValueProperty<T, Converter>::IsDefault(const void* object) const
{
    return GetValue(object) == m_Default;
}

template <class T, class Converter>
void CTemplateValueProperty<T, Converter>::WriteBin(const void* object, CObjectStream& stream) const
{
    stream.Write(MemberOf(object), sizeof(T));
}

template <class T, class Converter>
bool CTemplateValueProperty<T, Converter>::ReadBin(void* object, CObjectStream& stream) const
{
    // Read into a local first, so a short read returns false and leaves the member as it was.
    T value{};
    if (stream.Read(&value, sizeof(T)) != sizeof(T))
        return false;
    MemberAs<T>(object) = value;
    return true;
}

template <class T, class Converter>
bool CTemplateValueProperty<T, Converter>::SendsRanged() const
{
    if constexpr (std::is_same_v<T, float>) {
        return false;
    } else if constexpr (std::is_same_v<T, uint32_t>) {
        // The ranged code works in signed 32 bits, and named values lie outside the range.
        const bool hasNamedValues = m_NamedValues && m_NamedValues->GetCount() != 0;
        // The limits are cast to int32_t when sent, so a larger maximum would not survive:
        // 3000000000 would turn negative.
        return HasRange() && m_Maximum <= static_cast<uint32_t>(INT32_MAX - 1) && !hasNamedValues;
    } else {
        return HasRange();
    }
}

template <class T, class Converter>
void CTemplateValueProperty<T, Converter>::WriteDelta(const void* object, CMessageBuffer& buffer, const void*) const
{
    const T value = GetValue(object);
    // No flag in the buffer tells which form follows. ReadDelta makes the same choice from its own
    // property, so both ends need the same range and names or the bits after this value are
    // misread.
    if (SendsRanged()) {
        buffer.WriteRanged(static_cast<int32_t>(value), static_cast<int32_t>(m_Minimum),
                           static_cast<int32_t>(m_Maximum));
        return;
    }
    uint32_t bits = 0;
    // Sends the bit pattern, not a converted number: 1.0f goes out as 0x3F800000 and comes back
    // exactly.
    std::memcpy(&bits, &value, sizeof bits);
    buffer.WriteBits(bits, 32);
}

template <class T, class Converter>
void CTemplateValueProperty<T, Converter>::ReadDelta(void* object, CMessageBuffer& buffer) const
{
    T value{};
    if (SendsRanged()) {
        value = static_cast<T>(
            buffer.ReadRanged(static_cast<int32_t>(m_Minimum), static_cast<int32_t>(m_Maximum)));
    } else {
        const uint32_t bits = buffer.ReadBits(32);
        std::memcpy(&value, &bits, sizeof value);
    }
    MemberAs<T>(object) = value;
}

// The method bodies are in this source file, so a further value type needs its own line here to
// link. Members whose `requires` clause a type fails, such as GetFloatValue for int32_t, are left
// out of its instantiation.
template class CTemplateValueProperty<int32_t, CStringIntConverter>;
template class CTemplateValueProperty<uint32_t, CStringUintConverter>;
template class CTemplateValueProperty<float, CStringFloatConverter>;
