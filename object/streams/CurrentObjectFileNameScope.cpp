#include "object/streams/CurrentObjectFileNameScope.h"

#include "core/files/CurrentObjectFile.h"

CCurrentObjectFileNameScope::CCurrentObjectFileNameScope(const CJString& name) : m_Previous(GetCurrentObjectFileName())
{
    SetCurrentObjectFileName(name);
}

CCurrentObjectFileNameScope::~CCurrentObjectFileNameScope()
{
    SetCurrentObjectFileName(m_Previous);
}
