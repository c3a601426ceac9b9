/*
 * Treats the masked bits of a 32-bit word as one flag. Text input and copies go through the change
 * callback when one is set, while resets, binary reads and delta reads write the bits directly.
 * The write goes through a read-modify-write of the whole word, which keeps the neighbouring
 * flags.
 */
#include "object/properties/BitProperty.h"

#include "object/classes/Object.h"
#include "object/properties/FlagText.h"
#include "object/streams/MessageBuffer.h"
#include "object/streams/ObjectStream.h"

CBitProperty::CBitProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, uint32_t mask,
                           int32_t kind, bool defaultValue, ChangeCallback callback)
    : CPlainValueProperty(displayName, nullptr, memberOffset, valueSize, kind), m_Default(defaultValue), m_Mask(mask),
      m_Callback(callback)
{
}

void CBitProperty::Store(void* object, bool value) const
{
    uint32_t& word = MemberAs<uint32_t>(object);
    // With mask 0x4, a word of 0x3 becomes 0x7 when set, and 0x7 becomes 0x3 again when cleared.
    word = value ? word | m_Mask : word & ~m_Mask;
}

void CBitProperty::SetValue(void* object, bool value) const
{
    // The callback replaces the store, so it has to change the bits itself if they are to change.
    if (m_Callback)
        (AsObject(object)->*m_Callback)(value);
    else
        Store(object, value);
}

CProperty* CBitProperty::Clone() const
{
    return new CBitProperty(*this);
}

void CBitProperty::Copy(void* destination, const void* source, const CProperty& sourceProperty) const
{
    // The source word is found through the source's property but tested with this property's mask.
    SetValue(destination, (sourceProperty.MemberAs<uint32_t>(source) & m_Mask) != 0);
}

bool CBitProperty::Compare(const void* a, const void* b, const CProperty& propertyOfB) const
{
    // Masking both words keeps a difference in some other flag from counting here.
    return (MemberAs<uint32_t>(a) & m_Mask) == (propertyOfB.MemberAs<uint32_t>(b) & m_Mask);
}

void CBitProperty::Reset(void* object) const
{
    Store(object, m_Default);
}

void CBitProperty::ToText(const void* object, CJString& out) const
{
    out = GetValue(object) ? "1" : "0";
}

void CBitProperty::FromText(void* object, const CJString& text, CObjectStream* stream) const
{
    SetValue(object, ReadFlagText(text, m_Default, *this, stream));
}

bool CBitProperty::IsDefault(const void* object) const
{
    return GetValue(object) == m_Default;
}

void CBitProperty::WriteBin(const void* object, CObjectStream& stream) const
{
    stream.WriteByte(GetValue(object) ? 1 : 0);
}

void CBitProperty::WriteDelta(const void* object, CMessageBuffer& buffer, const void*) const
{
    // The value is sent whole as one bit, so the reference object is not needed.
    buffer.WriteBit(GetValue(object));
}

void CBitProperty::ReadDelta(void* object, CMessageBuffer& buffer) const
{
    Store(object, buffer.ReadBit());
}

bool CBitProperty::ReadBin(void* object, CObjectStream& stream) const
{
    uint8_t value = 0;
    // A failed read returns before the store and leaves the flag as it was.
    if (!stream.ReadByte(value))
        return false;
    Store(object, value != 0);
    return true;
}

uint32_t CBitProperty::GetBitMask() const
{
    return m_Mask;
}
