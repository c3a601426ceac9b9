/*
 * Builds unsigned properties on the shared numeric template with a spin step of 1, and rewrites an
 * unlimited range before the base sees it: minimum 5 with maximum 5 starts at 0, so both given
 * bounds are dropped and HasRange answers true.
 */
#include "object/properties/UintProperty.h"

CUintProperty::CUintProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, int32_t kind,
                             uint32_t defaultValue, ChangeCallback callback, uint32_t minimum, uint32_t maximum)
    : CTemplateValueProperty(displayName, nullptr, memberOffset, valueSize, kind, defaultValue, callback,
                             minimum == maximum ? 0u : minimum, minimum == maximum ? UINT32_MAX : maximum, 1.0f)
{
}

CUintProperty::CUintProperty(const char* displayName, const char* units, int32_t memberOffset, int32_t valueSize,
                             int32_t kind, uint32_t defaultValue, ChangeCallback callback, uint32_t minimum,
                             uint32_t maximum)
    : CTemplateValueProperty(displayName, units, memberOffset, valueSize, kind, defaultValue, callback,
                             minimum == maximum ? 0u : minimum, minimum == maximum ? UINT32_MAX - 1 : maximum, 1.0f)
{
}

// Overridden so that the copy stays a CUintProperty; the caller receives a new heap object.
CProperty* CUintProperty::Clone() const
{
    return new CUintProperty(*this);
}
