#pragma once

#include "object/properties/Property.h"

#include <cstdint>
#include <string_view>

class CDynamicPropertyValues;

// The property "Dynamic Properties" of CObject: all of an object's dynamic values as one property, whose member is
// the object's dynamic-value record. The text form writes the number of values and a block of their Name=Value
// lines; values are only ever read for properties the object's class knows.
class CDynamicPropertyProperty final : public CProperty {
public:
    CDynamicPropertyProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, int32_t kind);

    CProperty* Clone() const override;
    bool IsPlainValue() const override;
    void Copy(void* destination, const void* source, const CProperty& sourceProperty) const override;
    // Holding no values and holding an empty record are the same value.
    bool Compare(const void* a, const void* b, const CProperty& propertyOfB) const override;
    void Construct(void* object) const override;
    void Destroy(void* object) const override;
    void Reset(void* object) const override;
    void AfterRead(void* object, bool withHandle) const override;
    void ToText(const void* object, CJString& out) const override;
    void FromText(void* object, const CJString& text, CObjectStream* stream) const override;
    // As FromText, where the line may also have opened the values' block (a formatter's "Dynamic Properties=2 {").
    void ReadLine(void* object, const std::string_view* lineName, const CLineValue& value, CObjectStream* stream,
                  int32_t position) const override;
    bool ShouldWrite(const void* object) const override;
    bool IsDefault(const void* object) const override;
    void WriteText(const void* object, CFile& file) const override;
    void WriteBin(const void* object, CObjectStream& stream) const override;
    [[nodiscard]] bool ReadBin(void* object, CObjectStream& stream) const override;
    // Whether the object has values, then the values' delta form against the reference's.
    void WriteDelta(const void* object, CMessageBuffer& buffer, const void* reference) const override;
    void ReadDelta(void* object, CMessageBuffer& buffer) const override;
    void Preload(void* object) const override;
    void Visit(void* object, CObjectVisitor& visitor) const override;

private:
    static int32_t CountValues(const CDynamicPropertyValues* values);
    // The count's text and, unless the count's line opened it, the block on the lines after it.
    void ReadValues(void* object, const CJString& text, CObjectStream* stream, bool openedOnItsLine) const;
    CDynamicPropertyValues* GetValues(const void* object) const
    {
        return MemberAs<CDynamicPropertyValues*>(object);
    }
    void SetValues(void* object, CDynamicPropertyValues* values) const
    {
        MemberAs<CDynamicPropertyValues*>(object) = values;
    }
};
