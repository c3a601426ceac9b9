/*
 * Builds the library on the first call and returns that same one afterwards.
 */
#include "object/libraries/GeneralObjectArray.h"

#include "object/classes/Object.h"

CObjectArrayTemplate<CObject>* GetGeneralObjectArray()
{
    static CObjectArrayTemplate<CObject> library;
    return &library;
}
