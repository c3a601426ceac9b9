/*
 * Accepts null as well as objects of the required class kind.
 */
#include "object/GenericTypedCObjectPointer.h"

#include "object/Object.h"

bool CGenericTypedCObjectPointer::Accepts(const CObject* object) const
{
    return !object || object->IsKindOf(GetRequiredClassInfo());
}
