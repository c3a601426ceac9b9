#pragma once

#include "object/properties/PlainValueProperty.h"

#include <cstdint>

namespace Corvane {
class CShape2D;
}

// A member that is a whole vector shape. Object files keep it on one line: "[EVEN_ODD]" or "[ ]" for the fill rule,
// then one ":" section per segment, its letter and its numbers ("[ ] :M 0, 0 :L 1, 0 :L 1, 1"). Shapes live only in
// the text form: the binary form writes nothing for them.
class CShape2DProperty : public CPlainValueProperty {
public:
    // `defaultShape` may be null (an empty shape); it must outlive the property.
    CShape2DProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, int32_t kind,
                     const Corvane::CShape2D* defaultShape);

    const Corvane::CShape2D* GetDefaultShape() const { return m_Default; }

    // The one-line text of a shape, and a shape read from it (cleared first, then whatever segments scan).
    static void ShapeToText(const Corvane::CShape2D& shape, CJString& out);
    static void ShapeFromText(Corvane::CShape2D& shape, const char* text);

    CProperty* Clone() const override;
    void Copy(void* destination, const void* source, const CProperty& sourceProperty) const override;
    bool Compare(const void* a, const void* b, const CProperty& propertyOfB) const override;
    void Construct(void* object) const override;
    void Destroy(void* object) const override;
    void Reset(void* object) const override;
    void ToText(const void* object, CJString& out) const override;
    void FromText(void* object, const CJString& text, CObjectStream* stream) const override;
    bool IsDefault(const void* object) const override;
    void WriteBin(const void* object, CObjectStream& stream) const override;
    [[nodiscard]] bool ReadBin(void* object, CObjectStream& stream) const override;

private:
    const Corvane::CShape2D* m_Default;
};
