/*
 * Serves a list property from one list pointer taken at construction: the object asked about plays
 * no part, and a clone shares the list.
 */
#include "object/properties/ListProperty.h"

CListProperty::CListProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, CVirtualArray* list,
                             int32_t kind, const char* defaultName, ChangeCallback callback)
    : CListPropertyABC(displayName, memberOffset, valueSize, kind, defaultName, callback), m_List(list)
{
}

CVirtualArray* CListProperty::GetList(const void*) const
{
    return m_List;
}

CProperty* CListProperty::Clone() const
{
    return new CListProperty(*this);
}
