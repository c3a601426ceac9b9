/*
 * Saves and loads an object's binary properties by walking its class record from index 0 upward.
 * This code puts no names or counts between the values, so both walks must select the same
 * properties in the same order.
 */
#include "object/ObjectPropertiesBinary.h"

#include "object/ClassInfo.h"
#include "object/Object.h"
#include "object/ObjectStream.h"
#include "object/Property.h"

void WriteObjectPropertiesBin(const CObject& object, CObjectStream& stream)
{
    const CClassInfo* const classInfo = object.GetClassInfo();
    for (int32_t i = 0; i < classInfo->GetPropertyCount(); ++i) {
        const CProperty* const property = classInfo->GetProperty(i);
        if (property->IsSavedInBinary())
            property->WriteBin(&object, stream);
    }
}

bool ReadObjectPropertiesBin(CObject& object, CObjectStream& stream)
{
    const CClassInfo* const classInfo = object.GetClassInfo();
    for (int32_t i = 0; i < classInfo->GetPropertyCount(); ++i) {
        const CProperty* const property = classInfo->GetProperty(i);
        // Stops at the first failure; the properties read before it keep their new values.
        if (property->IsSavedInBinary() && !property->ReadBin(&object, stream))
            return false;
    }
    return true;
}
