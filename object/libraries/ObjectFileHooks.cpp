/*
 * Keeps three lists of function pointers and asks them where an object is saved, how it is saved
 * and whether its file may be changed. A save goes to the save hooks first and falls back to
 * writing the file that a resolver names.
 */
#include "object/libraries/ObjectFileHooks.h"

#include "core/files/DataPath.h"
#include "core/lists/List.h"
#include "core/services/DataProblemReports.h"
#include "core/strings/JString.h"
#include "object/classes/Object.h"

namespace {

// Built on first call, so a registration made during another source file's static initialization
// finds a ready list.
CList<ObjectFileNameResolver>& GetResolvers()
{
    static CList<ObjectFileNameResolver> resolvers;
    return resolvers;
}

CList<ObjectFileHook>& GetSaveHooks()
{
    static CList<ObjectFileHook> hooks;
    return hooks;
}

CList<ObjectFileHook>& GetCheckOutHooks()
{
    static CList<ObjectFileHook> hooks;
    return hooks;
}

// The result counts only when this returns true.
bool AskHooks(const CList<ObjectFileHook>& hooks, CObject* object, bool& result)
{
    for (uint32_t i = 0; i < hooks.GetCount(); ++i)
        if (hooks[i](object, result))
            return true;
    return false;
}

} // namespace

void AddObjectFileNameResolver(ObjectFileNameResolver resolver)
{
    GetResolvers().Add(resolver);
}

void AddSaveObjectFileHook(ObjectFileHook hook)
{
    GetSaveHooks().Add(hook);
}

void AddCheckOutObjectFileHook(ObjectFileHook hook)
{
    GetCheckOutHooks().Add(hook);
}

bool GetObjectFileName(CObject* object, CJString& name)
{
    const CList<ObjectFileNameResolver>& resolvers = GetResolvers();
    for (uint32_t i = 0; i < resolvers.GetCount(); ++i)
        if (resolvers[i](object, name))
            return true;
    return false;
}

// A null object is refused before a hook sees it.
bool SaveObjectFile(CObject* object)
{
    if (!object)
        return false;
    bool result = false;
    if (AskHooks(GetSaveHooks(), object, result))
        return result;
    CJString name;
    if (!GetObjectFileName(object, name))
        return false;
    return object->SaveToFile(name.GetText(), 0);
}

bool SaveObjectFileReportingFailure(CObject* object)
{
    if (SaveObjectFile(object))
        return true;
    // The name is looked up again to tell a failed write from an object without a file.
    CJString name;
    if (!object || !GetObjectFileName(object, name))
        return false;
    CJString text("Could not save \"");
    text += name;
    text += "\"";
    ReportSaveFailure(text);
    return false;
}

bool CheckOutObjectFile(CObject* object)
{
    bool result = false;
    if (AskHooks(GetCheckOutHooks(), object, result))
        return result;
    CJString name;
    // No file means nothing can forbid the change.
    if (!GetObjectFileName(object, name))
        return true;
    return CanWriteFile(name.GetText(), 0);
}
