#pragma once

#include "object/properties/PlainValueProperty.h"

#include <cstdint>

// A member of two consecutive numbers (x, y), written "x,y". The change callback receives a pointer to the new pair.
// Text that does not hold both numbers leaves the member as it was.
template <class T>
class CTemplatePointProperty : public CPlainValueProperty {
public:
    using ChangeCallback = void (CObject::*)(const T* pair);

    CTemplatePointProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, int32_t kind,
                           T defaultX, T defaultY, ChangeCallback callback);

    T GetDefaultX() const { return m_Default[0]; }
    T GetDefaultY() const { return m_Default[1]; }
    const T* GetPair(const void* object) const { return &MemberAs<T>(object); }
    // Through the change callback when there is one.
    void SetValue(void* object, const T* pair) const;

    void Copy(void* destination, const void* source, const CProperty& sourceProperty) const override;
    bool Compare(const void* a, const void* b, const CProperty& propertyOfB) const override;
    void Reset(void* object) const override;
    void ToText(const void* object, CJString& out) const override;
    void FromText(void* object, const CJString& text, CObjectStream* stream) const override;
    bool IsDefault(const void* object) const override;
    void WriteBin(const void* object, CObjectStream& stream) const override;
    [[nodiscard]] bool ReadBin(void* object, CObjectStream& stream) const override;
    // Both coordinates as their raw 32 bits.
    void WriteDelta(const void* object, CMessageBuffer& buffer, const void* reference) const override;
    void ReadDelta(void* object, CMessageBuffer& buffer) const override;

private:
    void Store(void* object, const T* pair) const;

    T m_Default[2];
    ChangeCallback m_Callback;
};

extern template class CTemplatePointProperty<int32_t>;
extern template class CTemplatePointProperty<float>;

// A point of two int32.
class CPointProperty : public CTemplatePointProperty<int32_t> {
public:
    CPointProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, int32_t kind, int32_t defaultX,
                   int32_t defaultY, ChangeCallback callback);
    // `defaultPoint` (x, y) may be null for 0,0.
    CPointProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, int32_t kind,
                   const int32_t* defaultPoint, ChangeCallback callback);

    CProperty* Clone() const override;
};
