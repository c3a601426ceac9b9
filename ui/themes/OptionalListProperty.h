#pragma once

#include "object/properties/ListProperty.h"

#include <cstdint>

// A list choice that may choose nothing, and chooses nothing by default: a skin's texture or sound that a theme
// leaves unset. The member holds -1 for none; an empty value in a file reads back as none, where the plain list
// property would take the list's first entry and so turn every unset texture into the first sequence of the game.
class COptionalListProperty : public CListProperty {
public:
    COptionalListProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, CVirtualArray* list,
                          int32_t kind);

    CProperty* Clone() const override;
    void Reset(void* object) const override;
    void FromText(void* object, const CJString& text, CObjectStream* stream) const override;
    bool ShouldWrite(const void* object) const override;
    bool IsDefault(const void* object) const override;
    [[nodiscard]] bool ReadBin(void* object, CObjectStream& stream) const override;
};
