#pragma once

#include "object/properties/TemplateValueProperty.h"

#include <cstdint>

// An unsigned 32-bit member with named special values. An unlimited range (minimum equal to maximum) becomes 0 to
// 4294967294 when units are given and 0 to 4294967295 otherwise, so a value read into a property with units is
// clamped below the largest.
class CUintProperty : public CTemplateValueProperty<uint32_t, CStringUintConverter> {
public:
    CUintProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, int32_t kind,
                  uint32_t defaultValue, ChangeCallback callback, uint32_t minimum, uint32_t maximum);
    CUintProperty(const char* displayName, const char* units, int32_t memberOffset, int32_t valueSize, int32_t kind,
                  uint32_t defaultValue, ChangeCallback callback, uint32_t minimum, uint32_t maximum);

    CProperty* Clone() const override;
};
