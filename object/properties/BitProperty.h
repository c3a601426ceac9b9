#pragma once

#include "object/properties/PlainValueProperty.h"

#include <cstdint>

// The bits of a mask in a 32-bit flags word, read and written as one flag ("1" when they are set). The other bits of
// the word belong to other properties and are never touched.
class CBitProperty : public CPlainValueProperty {
public:
    // The callback receives true when the flag is to be set.
    using ChangeCallback = void (CObject::*)(bool value);

    CBitProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, uint32_t mask, int32_t kind,
                 bool defaultValue, ChangeCallback callback);

    bool GetValue(const void* object) const { return (MemberAs<uint32_t>(object) & m_Mask) != 0; }
    // Through the change callback when there is one.
    void SetValue(void* object, bool value) const;

    CProperty* Clone() const override;
    void Copy(void* destination, const void* source, const CProperty& sourceProperty) const override;
    bool Compare(const void* a, const void* b, const CProperty& propertyOfB) const override;
    void Reset(void* object) const override;
    void ToText(const void* object, CJString& out) const override;
    void FromText(void* object, const CJString& text, CObjectStream* stream) const override;
    bool IsDefault(const void* object) const override;
    void WriteBin(const void* object, CObjectStream& stream) const override;
    [[nodiscard]] bool ReadBin(void* object, CObjectStream& stream) const override;
    void WriteDelta(const void* object, CMessageBuffer& buffer, const void* reference) const override;
    void ReadDelta(void* object, CMessageBuffer& buffer) const override;
    uint32_t GetBitMask() const override;

private:
    void Store(void* object, bool value) const;

    bool m_Default;
    uint32_t m_Mask;
    ChangeCallback m_Callback;
};
