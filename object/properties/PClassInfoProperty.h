#pragma once

#include "object/properties/PlainValueProperty.h"

#include <cstdint>

// A member that holds a choice of class (a pointer to a class-info record, null for none), such as the class of
// object to make later; written by class name. Only the required base class and the classes derived from it may be
// chosen.
class CPClassInfoProperty : public CPlainValueProperty {
public:
    // `defaultClass` may be null.
    CPClassInfoProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, CClassInfo* requiredBase,
                        int32_t kind, CClassInfo* defaultClass);

    CClassInfo* GetRequiredBase() const { return m_RequiredBase; }
    CClassInfo* GetDefaultClass() const { return m_DefaultClass; }
    CClassInfo* GetClass(const void* object) const { return MemberAs<CClassInfo*>(object); }

    CProperty* Clone() const override;
    void Copy(void* destination, const void* source, const CProperty& sourceProperty) const override;
    bool Compare(const void* a, const void* b, const CProperty& propertyOfB) const override;
    void Reset(void* object) const override;
    void ToText(const void* object, CJString& out) const override;
    // An empty text or a name no class carries gives none; a class outside the required base is refused with the
    // invalid-class report.
    void FromText(void* object, const CJString& text, CObjectStream* stream) const override;
    void WriteBin(const void* object, CObjectStream& stream) const override;
    [[nodiscard]] bool ReadBin(void* object, CObjectStream& stream) const override;
    // The class name; the receiver takes only a class derived from the required base.
    void WriteDelta(const void* object, CMessageBuffer& buffer, const void* reference) const override;
    void ReadDelta(void* object, CMessageBuffer& buffer) const override;

private:
    CClassInfo* m_RequiredBase;
    CClassInfo* m_DefaultClass;
};
