#pragma once

#include "object/properties/Property.h"

#include <cstdint>

// A reflected object embedded in its owner (a sprite inside an object, a map grid): it lives in the owner's memory
// and the owner's constructor and destructor build and release it, so every operation is handed to the embedded
// object's own. Arrays of embedded objects are not supported.
class CObjectProperty : public CProperty {
public:
    // `objectSize` is the embedded object's size.
    CObjectProperty(const char* displayName, int32_t memberOffset, int32_t objectSize, int32_t kind);

    // The embedded object of an owner.
    CObject& GetEmbedded(void* object) const;
    const CObject& GetEmbedded(const void* object) const;

    CProperty* Clone() const override;
    bool IsPlainValue() const override;
    void Copy(void* destination, const void* source, const CProperty& sourceProperty) const override;
    bool Compare(const void* a, const void* b, const CProperty& propertyOfB) const override;
    void Reset(void* object) const override;
    void AfterRead(void* object, bool withHandle) const override;
    void ToText(const void* object, CJString& out) const override;
    // Reads the block that follows the line; the value, the class name the writer put there, must name the
    // embedded object's class.
    void FromText(void* object, const CJString& text, CObjectStream* stream) const override;
    bool IsDefault(const void* object) const override;
    void WriteText(const void* object, CFile& file) const override;
    void WriteBin(const void* object, CObjectStream& stream) const override;
    [[nodiscard]] bool ReadBin(void* object, CObjectStream& stream) const override;
    // The embedded object's delta form against the reference owner's embedded object.
    void WriteDelta(const void* object, CMessageBuffer& buffer, const void* reference) const override;
    void ReadDelta(void* object, CMessageBuffer& buffer) const override;
    void Preload(void* object) const override;
    void Visit(void* object, CObjectVisitor& visitor) const override;
    void* AllocArray(int32_t count) const override;
    void FreeArray(void* storage, int32_t count) const override;
};
