// The delta form of CObject: an object sent as its differences to a reference object the receiver already has.
#include "object/classes/Object.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/Property.h"
#include "object/streams/MessageBuffer.h"

void CObject::WriteDelta(CMessageBuffer& buffer, const CObject* reference)
{
    const CClassInfo* const classInfo = GetClassInfo();
    // Members are compared at the property's offsets, which mean something only in objects of one class.
    if (reference && reference->GetClassInfo() != classInfo)
        reference = nullptr;
    for (int32_t i = 0; i < classInfo->GetPropertyCount(); ++i) {
        const CProperty* const property = classInfo->GetProperty(i);
        const bool same = reference && property->Compare(this, reference, *property);
        buffer.WriteBit(same);
        if (!same)
            property->WriteDelta(this, buffer, reference);
    }
}

bool CObject::ReadDelta(CMessageBuffer& buffer)
{
    const CClassInfo* const classInfo = GetClassInfo();
    for (int32_t i = 0; i < classInfo->GetPropertyCount() && !buffer.HasFailed(); ++i) {
        const CProperty* const property = classInfo->GetProperty(i);
        if (!buffer.ReadBit())
            property->ReadDelta(this, buffer);
    }
    return !buffer.HasFailed();
}
