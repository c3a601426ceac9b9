/*
 * Handles a flag that has a bool member of its own, in text, binary and delta form. Changes from
 * text and from copies pass through the callback if there is one; resets and both binary readers
 * assign the member directly, so the object gets no notice of them.
 */
#include "object/properties/BoolProperty.h"

#include "object/classes/Object.h"
#include "object/properties/FlagText.h"
#include "object/streams/MessageBuffer.h"
#include "object/streams/ObjectStream.h"

CBoolProperty::CBoolProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, int32_t kind,
                             bool defaultValue, ChangeCallback callback)
    : CPlainValueProperty(displayName, nullptr, memberOffset, valueSize, kind), m_Callback(callback), m_Default(defaultValue)
{
}

void CBoolProperty::SetValue(void* object, bool value) const
{
    // With a callback, the member is not written here; storing the value is left to the callback.
    if (m_Callback)
        (AsObject(object)->*m_Callback)(value);
    else
        MemberAs<bool>(object) = value;
}

bool CBoolProperty::GetBoolValue(const CObject* object) const
{
    // The returned block takes the place of the object, so the member offset is applied to the
    // block. A null block means that the object holds no value of its own.
    if (const void* const block = object->GetDynamicValueOffset(this))
        return GetValue(block);
    return m_Default;
}

CProperty* CBoolProperty::Clone() const
{
    return new CBoolProperty(*this);
}

void CBoolProperty::Copy(void* destination, const void* source, const CProperty& sourceProperty) const
{
    // Going through SetValue lets the destination's callback see a copied value.
    SetValue(destination, sourceProperty.MemberAs<bool>(source));
}

bool CBoolProperty::Compare(const void* a, const void* b, const CProperty& propertyOfB) const
{
    return GetValue(a) == propertyOfB.MemberAs<bool>(b);
}

void CBoolProperty::Reset(void* object) const
{
    MemberAs<bool>(object) = m_Default;
}

void CBoolProperty::ToText(const void* object, CJString& out) const
{
    out = GetValue(object) ? "1" : "0";
}

void CBoolProperty::FromText(void* object, const CJString& text, CObjectStream* stream) const
{
    SetValue(object, ReadFlagText(text, m_Default, *this, stream));
}

bool CBoolProperty::ShouldWrite(const void* object) const
{
    // With a default of true, a false flag is written, and a true one only when write-when-empty
    // is set.
    return GetValue(object) != m_Default || GetWriteWhenEmpty();
}

bool CBoolProperty::IsDefault(const void* object) const
{
    return GetValue(object) == m_Default;
}

void CBoolProperty::WriteBin(const void* object, CObjectStream& stream) const
{
    stream.WriteByte(GetValue(object) ? 1 : 0);
}

void CBoolProperty::WriteDelta(const void* object, CMessageBuffer& buffer, const void*) const
{
    buffer.WriteBit(GetValue(object));
}

void CBoolProperty::ReadDelta(void* object, CMessageBuffer& buffer) const
{
    MemberAs<bool>(object) = buffer.ReadBit();
}

bool CBoolProperty::ReadBin(void* object, CObjectStream& stream) const
{
    uint8_t value = 0;
    // On a failed read the member keeps its old value.
    if (!stream.ReadByte(value))
        return false;
    // Any byte other than 0 reads as true, so the member only ever receives a proper bool.
    MemberAs<bool>(object) = value != 0;
    return true;
}
