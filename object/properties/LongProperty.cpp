/*
 * Adds only construction and cloning for a 32-bit integer member, and passes the default value,
 * change callback and range on to the template base.
 */
#include "object/properties/LongProperty.h"

CLongProperty::CLongProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, int32_t kind,
                             int32_t defaultValue, ChangeCallback callback, int32_t minimum, int32_t maximum)
    : CTemplateValueProperty(displayName, nullptr, memberOffset, valueSize, kind, defaultValue, callback, minimum,
                             maximum, 1.0f)
{
}

CProperty* CLongProperty::Clone() const
{
    return new CLongProperty(*this);
}
