#pragma once

#include "core/strings/JString.h"
#include "object/properties/Property.h"

#include <cstdint>

// A line of explanatory text on a class's page of the object editor. It holds no member and no value: copying,
// resetting, reading and writing do nothing, two objects never differ in it, and nothing of it is saved (a line
// of its name in a file is read and ignored).
class CStaticTextProperty : public CProperty {
public:
    CStaticTextProperty(const char* displayName, const char* text);

    const CJString& GetText() const { return m_Text; }
    void SetText(const char* text) { m_Text = text ? text : ""; }

    CProperty* Clone() const override;
    bool IsPlainValue() const override;
    void Copy(void* destination, const void* source, const CProperty& sourceProperty) const override;
    bool Compare(const void* a, const void* b, const CProperty& propertyOfB) const override;
    void Construct(void* object) const override;
    void Destroy(void* object) const override;
    void Reset(void* object) const override;
    void ToText(const void* object, CJString& out) const override;
    void FromText(void* object, const CJString& text, CObjectStream* stream) const override;
    bool ShouldWrite(const void* object) const override;
    bool IsDefault(const void* object) const override;
    void WriteBin(const void* object, CObjectStream& stream) const override;
    [[nodiscard]] bool ReadBin(void* object, CObjectStream& stream) const override;

private:
    CJString m_Text;
};
