#pragma once

#include "core/memory/ArrayPOD.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

class CGenericPointerToBeNulled;
class CPObjectProperty;

// The weak pointers registered with one target. The target deletes its array when it dies, and the array then
// nulls every pointer still registered, newest first.
class CBasePointerToBeNulledArray : public CObject {
    TATTERLY_DECLARE_CLASS(CBasePointerToBeNulledArray)

public:
    CBasePointerToBeNulledArray() { ConstructMembers(); }
    ~CBasePointerToBeNulledArray() override;

    uint32_t GetCount() const { return m_Registrations.GetCount(); }
    bool Contains(CGenericPointerToBeNulled* pointer) const { return m_Registrations.Contains(pointer); }

protected:
    CArrayPOD<CGenericPointerToBeNulled*> m_Registrations;
};

class CPointerToBeNulledArray : public CBasePointerToBeNulledArray {
    TATTERLY_DECLARE_CLASS(CPointerToBeNulledArray)

public:
    CPointerToBeNulledArray() { ConstructMembers(); }
    ~CPointerToBeNulledArray() override { DestroyMembers(); }

    void Add(CGenericPointerToBeNulled* pointer);
    // Removes the first registration of the pointer.
    void Remove(CGenericPointerToBeNulled* pointer);
};

// Any reflected object may keep its weak pointers' registrations as this dynamic value; deleting the object then
// deletes the array, which nulls them. Registered on first call.
const CPObjectProperty& GetPointerToBeNulledArrayProperty();
