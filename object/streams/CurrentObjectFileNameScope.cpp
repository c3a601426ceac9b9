/*
 * Pushes a name on construction and pops it on destruction, so scopes must end in the reverse
 * order of their making.
 */
#include "object/streams/CurrentObjectFileNameScope.h"

#include "core/files/CurrentObjectFile.h"

CCurrentObjectFileNameScope::CCurrentObjectFileNameScope(const CJString& name)
{
    PushCurrentObjectFileName(name);
}

CCurrentObjectFileNameScope::CCurrentObjectFileNameScope(const CJString& part, SExtension)
{
    PushCurrentObjectFileNameExtension(part);
}

CCurrentObjectFileNameScope CCurrentObjectFileNameScope::Extending(const CJString& part)
{
    // Copying is deleted, so the scope is built directly in the caller's object and one push meets
    // one pop.
    return CCurrentObjectFileNameScope(part, SExtension{});
}

CCurrentObjectFileNameScope::~CCurrentObjectFileNameScope()
{
    PopCurrentObjectFileName();
}
