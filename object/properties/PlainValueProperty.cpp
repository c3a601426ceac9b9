/*
 * Zero-fills a value in raw storage, yet does nothing for an object's member, whose lifetime the
 * declaring class manages.
 */
#include "object/properties/PlainValueProperty.h"

#include <cstring>

bool CPlainValueProperty::IsPlainValue() const
{
    return true;
}

void CPlainValueProperty::Construct(void* object) const
{
    std::memset(MemberOf(object), 0, static_cast<size_t>(GetValueSize()));
}

void CPlainValueProperty::ConstructMember(void*) const {}

void CPlainValueProperty::DestroyMember(void*) const {}
