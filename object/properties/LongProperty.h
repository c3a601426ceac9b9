#pragma once

#include "object/properties/TemplateValueProperty.h"

#include <cstdint>

// What the system calls a long member: 32 bits, read and written like CIntProperty's.
class CLongProperty : public CTemplateValueProperty<int32_t, CStringIntConverter> {
public:
    CLongProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, int32_t kind,
                  int32_t defaultValue, ChangeCallback callback, int32_t minimum, int32_t maximum);

    CProperty* Clone() const override;
};
