/*
 * Hands the getters of the object model's classes to the registry, then calls two property getters
 * whose results are dropped, so only their side effects count. A new class of this library needs
 * its own line here.
 */
#include "object/classes/ObjectClasses.h"

#include "object/classes/ClassInfoList.h"
#include "object/classes/ClassThatCanNotBeConstructedOrDerivedFrom.h"
#include "object/classes/Object.h"
#include "object/classes/StringWrappedInAnObject.h"
#include "object/pointers/PointerToBeNulledArray.h"
#include "object/properties/JStringProperty.h"

void RegisterObjectClasses()
{
    // classes/
    RegisterClass(&CClassThatCanNotBeConstructedOrDerivedFrom::SGetClassInfo);
    RegisterClass(&CObject::SGetClassInfo);
    RegisterClass(&CStringWrappedInAnObject::SGetClassInfo);
    // pointers/
    RegisterClass(&CBasePointerToBeNulledArray::SGetClassInfo);
    RegisterClass(&CPointerToBeNulledArray::SGetClassInfo);

    // Dynamic properties
    GetCommentProperty();
    GetPointerToBeNulledArrayProperty();
}
