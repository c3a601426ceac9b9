/*
 * Builds the record of a class and makes its objects through the factory pointers handed in. The
 * slot is filled before the root is asked for, since the root's own getter would otherwise start
 * building another root from inside this constructor, without end.
 */
#include "object/classes/NormalClassInfo.h"

#include "object/classes/Object.h"

CNormalClassInfo::CNormalClassInfo(CClassInfo** slot, const char* name, float version, CClassInfo* parent,
                                   int32_t objectSize, bool abstract, Factory factory, ArrayFactory arrayFactory,
                                   ArrayDeleter arrayDeleter, Registrar registrar)
    : CClassInfo(name, version, parent, objectSize), m_Factory(factory), m_ArrayFactory(arrayFactory),
      m_ArrayDeleter(arrayDeleter)
{
    *slot = this;
    // The root itself is the one record without a parent that adopts nothing: while it is built, its getter
    // already answers it.
    if (!parent && CObject::SGetClassInfo() != this)
        AdoptRoot(CObject::SGetClassInfo());
    SetAbstract(abstract);
    if (registrar)
        registrar(this);
    FinishSignature();
}

CObject* CNormalClassInfo::Create(int32_t creationA, int32_t creationB)
{
    return m_Factory && !IsAbstract() ? m_Factory(creationA, creationB) : nullptr;
}

CObject* CNormalClassInfo::CreateArray(int32_t count)
{
    // Null does not always mean an abstract class: the factory of a concrete class answers null
    // for a count of 0 or less.
    return m_ArrayFactory && !IsAbstract() ? m_ArrayFactory(count) : nullptr;
}

void CNormalClassInfo::DeleteArray(CObject* array)
{
    // The array must come from CreateArray of this same record, as the deleter casts it to the
    // record's class before delete[].
    if (m_ArrayDeleter && array)
        m_ArrayDeleter(array);
}
