/*
 * Moves a pair of adjacent numbers between its member and the text, binary and delta forms. Two
 * routes lead into the member: SetValue, which Copy uses, prefers the change callback, while Reset
 * and the readers go straight to Store, so loading a value raises no callback. FromText and
 * ReadBin fill a local pair first and store it only once the whole of it was read. The int32 and
 * float overloads of the text helpers let one template serve both number types.
 */
#include "object/properties/PointProperty.h"

#include "object/classes/Object.h"
#include "object/forms/NumberText.h"
#include "object/streams/MessageBuffer.h"
#include "object/streams/ObjectStream.h"

#include <cstring>

namespace {

// The pair 3 and -4 becomes "3,-4", with no blank after the comma.
void PairToText(const int32_t* pair, CJString& out)
{
    out.Format("%d,%d", static_cast<int>(pair[0]), static_cast<int>(pair[1]));
}

void PairToText(const float* pair, CJString& out)
{
    CJString y;
    FormatFloat(out, pair[0]);
    FormatFloat(y, pair[1]);
    out.AppendChar(',');
    out.Append(y);
}

bool ParsePair(const char* text, int32_t* pair)
{
    return ParseInt32Pair(text, pair[0], pair[1]);
}

bool ParsePair(const char* text, float* pair)
{
    return ParseFloatPair(text, pair[0], pair[1]);
}

} // namespace

template <class T>
CTemplatePointProperty<T>::CTemplatePointProperty(const char* displayName, int32_t memberOffset, int32_t valueSize,
                                                  int32_t kind, T defaultX, T defaultY, ChangeCallback callback)
    : CPlainValueProperty(displayName, nullptr, memberOffset, valueSize, kind), m_Default{defaultX, defaultY},
      m_Callback(callback)
{
}

// Treats the member as an array of two T, so the property's offset must be that of x, with y
// directly after it.
template <class T>
void CTemplatePointProperty<T>::Store(void* object, const T* pair) const
{
    T* const member = &MemberAs<T>(object);
    member[0] = pair[0];
    member[1] = pair[1];
}

template <class T>
void CTemplatePointProperty<T>::SetValue(void* object, const T* pair) const
{
    // With a callback set nothing is stored here; the member changes only if the callback does it.
    if (m_Callback)
        (AsObject(object)->*m_Callback)(pair);
    else
        Store(object, pair);
}

template <class T>
void CTemplatePointProperty<T>::Copy(void* destination, const void* source, const CProperty& sourceProperty) const
{
    // A copy, so that a callback that moves the destination's pair cannot pull the source away under itself.
    const T* const from = &sourceProperty.MemberAs<T>(source);
    const T pair[2] = {from[0], from[1]};
    SetValue(destination, pair);
}

// An exact comparison without tolerance: for floats, 0.0 equals -0.0, and a NaN differs even from
// itself.
template <class T>
bool CTemplatePointProperty<T>::Compare(const void* a, const void* b, const CProperty& propertyOfB) const
{
    const T* const mine = GetPair(a);
    const T* const theirs = &propertyOfB.MemberAs<T>(b);
    return mine[0] == theirs[0] && mine[1] == theirs[1];
}

template <class T>
void CTemplatePointProperty<T>::Reset(void* object) const
{
    Store(object, m_Default);
}

template <class T>
void CTemplatePointProperty<T>::ToText(const void* object, CJString& out) const
{
    PairToText(GetPair(object), out);
}

template <class T>
void CTemplatePointProperty<T>::FromText(void* object, const CJString& text, CObjectStream*) const
{
    // Parsing into a local keeps the member whole, whatever a failed parse leaves behind.
    T pair[2] = {};
    if (ParsePair(text.GetEightBitForm().GetText(), pair))
        Store(object, pair);
}

template <class T>
bool CTemplatePointProperty<T>::IsDefault(const void* object) const
{
    const T* const pair = GetPair(object);
    return pair[0] == m_Default[0] && pair[1] == m_Default[1];
}

template <class T>
void CTemplatePointProperty<T>::WriteBin(const void* object, CObjectStream& stream) const
{
    // Both halves go out as one run of 8 bytes, x first, the layout ReadBin takes back.
    stream.Write(MemberOf(object), 2 * sizeof(T));
}

// The reference is ignored, so a pair costs 64 bits even when it has not changed.
template <class T>
void CTemplatePointProperty<T>::WriteDelta(const void* object, CMessageBuffer& buffer, const void*) const
{
    uint32_t bits[2] = {};
    // Copying bytes keeps the bit pattern instead of converting the number: float 1.0 travels as
    // 0x3F800000. This relies on T being 4 bytes wide.
    std::memcpy(bits, MemberOf(object), sizeof bits);
    buffer.WriteBits(bits[0], 32);
    buffer.WriteBits(bits[1], 32);
}

template <class T>
void CTemplatePointProperty<T>::ReadDelta(void* object, CMessageBuffer& buffer) const
{
    // A braced list is evaluated left to right, so x is read before y, matching WriteDelta.
    const uint32_t bits[2] = {buffer.ReadBits(32), buffer.ReadBits(32)};
    T pair[2] = {};
    std::memcpy(pair, bits, sizeof pair);
    Store(object, pair);
}

template <class T>
bool CTemplatePointProperty<T>::ReadBin(void* object, CObjectStream& stream) const
{
    T pair[2] = {};
    // A short read reports failure before Store, leaving the member untouched.
    if (stream.Read(pair, sizeof pair) != sizeof pair)
        return false;
    Store(object, pair);
    return true;
}

// The header declares these two instantiations extern, so their code comes from here; another
// number type needs a line in both places.
template class CTemplatePointProperty<int32_t>;
template class CTemplatePointProperty<float>;

CPointProperty::CPointProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, int32_t kind,
                               int32_t defaultX, int32_t defaultY, ChangeCallback callback)
    : CTemplatePointProperty(displayName, memberOffset, valueSize, kind, defaultX, defaultY, callback)
{
}

// The two defaults are copied out of the array, which therefore need not outlive the constructor.
CPointProperty::CPointProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, int32_t kind,
                               const int32_t* defaultPoint, ChangeCallback callback)
    : CTemplatePointProperty(displayName, memberOffset, valueSize, kind, defaultPoint ? defaultPoint[0] : 0,
                             defaultPoint ? defaultPoint[1] : 0, callback)
{
}

CProperty* CPointProperty::Clone() const
{
    return new CPointProperty(*this);
}
