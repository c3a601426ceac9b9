#pragma once

#include "object/properties/TemplateValueProperty.h"

#include <cstdint>

// A signed 32-bit member; values read from text saturate at the 32-bit limits and are clamped into the range.
class CIntProperty : public CTemplateValueProperty<int32_t, CStringIntConverter> {
public:
    CIntProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, int32_t kind,
                 int32_t defaultValue, ChangeCallback callback, int32_t minimum, int32_t maximum);
    CIntProperty(const char* displayName, const char* units, int32_t memberOffset, int32_t valueSize, int32_t kind,
                 int32_t defaultValue, ChangeCallback callback, int32_t minimum, int32_t maximum);

    CProperty* Clone() const override;
};
