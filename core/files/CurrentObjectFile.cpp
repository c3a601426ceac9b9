#include "core/files/CurrentObjectFile.h"

#include "core/strings/JString.h"

namespace {

CJString& CurrentObjectFileName()
{
    static CJString name("Program.EXE");
    return name;
}

} // namespace

const CJString& GetCurrentObjectFileName()
{
    return CurrentObjectFileName();
}

void SetCurrentObjectFileName(const CJString& name)
{
    CurrentObjectFileName() = name;
}
