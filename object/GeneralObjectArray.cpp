/*
 * Builds one shared object array on first use and returns its address.
 */
#include "object/GeneralObjectArray.h"

#include "object/Object.h"

CObjectArrayTemplate<CObject>* GetGeneralObjectArray()
{
    static CObjectArrayTemplate<CObject> library;
    return &library;
}
