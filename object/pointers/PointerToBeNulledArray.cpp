/*
 * Keeps a target's weak-pointer registrations in an array that can hang on a reflected object as a
 * dynamic value. Weak pointers add and remove themselves while the target lives, and destroying
 * the array nulls those still registered.
 */
#include "object/pointers/PointerToBeNulledArray.h"

#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/pointers/GenericPointerToBeNulled.h"
#include "object/properties/PObjectProperty.h"

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CBasePointerToBeNulledArray, CObject, 0.0f, nullptr)
TATTERLY_IMPLEMENT_CLASS(CPointerToBeNulledArray, CBasePointerToBeNulledArray, 0.0f, nullptr)

const CPObjectProperty& GetPointerToBeNulledArrayProperty()
{
    // The property is built and registered once, on the first call, and is not deleted here.
    static const CPObjectProperty* const property = [] {
        auto* const made =
            new CPObjectProperty("PointerToBeNulledArray", 0, static_cast<int32_t>(sizeof(CObject*)),
                                 CPointerToBeNulledArray::SGetClassInfo(), kPropertyDebug, nullptr, nullptr);
        RegisterDynamicProperty(made, CObject::SGetClassInfo(), kDynamicPropertySetByCode, nullptr);
        return made;
    }();
    return *property;
}

CBasePointerToBeNulledArray::~CBasePointerToBeNulledArray()
{
    // A nulled pointer may be destroyed by whoever is told; it is no longer registered, so it cannot reach back.
    for (uint32_t i = m_Registrations.GetCount(); i > 0; --i)
        m_Registrations[i - 1]->Null();
    // Nulling leaves the entries in place, so the list is dropped only after the loop has gone
    // through it.
    m_Registrations.Free();
    DestroyMembers();
}

void CPointerToBeNulledArray::Add(CGenericPointerToBeNulled* pointer)
{
    m_Registrations.Add(pointer);
}

void CPointerToBeNulledArray::Remove(CGenericPointerToBeNulled* pointer)
{
    m_Registrations.RemoveValue(pointer);
}
