/*
 * Builds a signed 32-bit integer property on the shared value template, which holds the range,
 * default and callback; only the constructors and the copy are added here.
 */
#include "object/properties/IntProperty.h"

CIntProperty::CIntProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, int32_t kind,
                           int32_t defaultValue, ChangeCallback callback, int32_t minimum, int32_t maximum)
    : CIntProperty(displayName, nullptr, memberOffset, valueSize, kind, defaultValue, callback, minimum, maximum)
{
}

// Both constructors end here, so the template's last argument is 1.0f for each integer property.
CIntProperty::CIntProperty(const char* displayName, const char* units, int32_t memberOffset, int32_t valueSize,
                           int32_t kind, int32_t defaultValue, ChangeCallback callback, int32_t minimum,
                           int32_t maximum)
    : CTemplateValueProperty(displayName, units, memberOffset, valueSize, kind, defaultValue, callback, minimum,
                             maximum, 1.0f)
{
}

CProperty* CIntProperty::Clone() const
{
    return new CIntProperty(*this);
}
