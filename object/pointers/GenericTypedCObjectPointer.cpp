/*
 * The shared type check that handles run before storing an object.
 */
#include "object/pointers/GenericTypedCObjectPointer.h"

#include "object/classes/Object.h"

bool CGenericTypedCObjectPointer::Accepts(const CObject* object) const
{
    return !object || object->IsKindOf(GetRequiredClassInfo());
}
