#pragma once

#include "object/properties/PointProperty.h"

#include <cstdint>

// A point of two floats, written with twelve significant digits each.
class CFPointProperty : public CTemplatePointProperty<float> {
public:
    CFPointProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, int32_t kind, float defaultX,
                    float defaultY, ChangeCallback callback);

    CProperty* Clone() const override;
};
