/*
 * Supplies the float version of the point property; everything except construction and cloning
 * comes from the template base.
 */
#include "object/properties/FPointProperty.h"

CFPointProperty::CFPointProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, int32_t kind,
                                 float defaultX, float defaultY, ChangeCallback callback)
    : CTemplatePointProperty(displayName, memberOffset, valueSize, kind, defaultX, defaultY, callback)
{
}

CProperty* CFPointProperty::Clone() const
{
    return new CFPointProperty(*this);
}
