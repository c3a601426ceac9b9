/*
 * Hands the getters to RegisterClass one by one, in list order.
 */
#include "support/TestClasses.h"

#include "object/classes/ClassInfoList.h"

bool RegisterTestClasses(std::initializer_list<CClassInfo* (*)()> getters)
{
    for (CClassInfo* (*const getter)() : getters)
        RegisterClass(getter);
    return true;
}
