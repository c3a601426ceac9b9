#pragma once

#include "object/properties/PlainValueProperty.h"

#include <cstdint>

// A flag member of one byte holding 0 or 1, written "1" or "0". Unless write-when-empty is set, a flag that holds
// its default is left out of the text form.
class CBoolProperty : public CPlainValueProperty {
public:
    using ChangeCallback = void (CObject::*)(bool value);

    CBoolProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, int32_t kind, bool defaultValue,
                  ChangeCallback callback);

    bool GetDefault() const { return m_Default; }
    bool GetValue(const void* object) const { return MemberAs<bool>(object); }
    // Through the change callback when there is one.
    void SetValue(void* object, bool value) const;
    // The object's dynamic value of this property, or the default when it holds none.
    bool GetBoolValue(const CObject* object) const;

    CProperty* Clone() const override;
    void Copy(void* destination, const void* source, const CProperty& sourceProperty) const override;
    bool Compare(const void* a, const void* b, const CProperty& propertyOfB) const override;
    void Reset(void* object) const override;
    void ToText(const void* object, CJString& out) const override;
    void FromText(void* object, const CJString& text, CObjectStream* stream) const override;
    bool ShouldWrite(const void* object) const override;
    bool IsDefault(const void* object) const override;
    void WriteBin(const void* object, CObjectStream& stream) const override;
    [[nodiscard]] bool ReadBin(void* object, CObjectStream& stream) const override;
    void WriteDelta(const void* object, CMessageBuffer& buffer, const void* reference) const override;
    void ReadDelta(void* object, CMessageBuffer& buffer) const override;

private:
    ChangeCallback m_Callback;
    bool m_Default;
};
