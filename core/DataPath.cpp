/*
 * Turns the paths the game uses into paths on disk. Absolute paths pass unchanged; others get the
 * shared data root in front, or nothing when the flags ask for the working folder.
 */
#include "core/DataPath.h"

#include "core/FileOpenFlags.h"

#include "platform/system/FileSystem.h"

namespace {

// Process-wide, as the mount sets it once for every later open.
CJString& DataRoot()
{
    static CJString root(".");
    return root;
}

bool IsSeparator(char c)
{
    return c == '/' || c == '\\';
}

} // namespace

const char* GetDataRoot()
{
    return DataRoot().GetText();
}

void SetDataRoot(const char* root)
{
    // Null puts back the default root, the working folder.
    DataRoot() = root ? root : ".";
}

CJString GetRootForFlags(uint32_t flags)
{
    // An empty root leaves a relative path to be resolved against the working folder.
    if (flags & kOpenWorkingFolderMask)
        return CJString();
    return CJString(GetDataRoot(), "/");
}

bool IsAbsoluteDataPath(const char* path)
{
    return path && IsSeparator(path[0]);
}

bool StartsWithDotSlash(const char* path)
{
    return path && path[0] == '.' && IsSeparator(path[1]);
}

CJString ResolveDataPath(const char* path, uint32_t flags)
{
    if (!path)
        return CJString();
    if (IsAbsoluteDataPath(path))
        return CJString(path);
    // The "./" is dropped before joining: with root "data", "./a.txt" becomes "data/a.txt" unless
    // the flags choose the working folder.
    const char* relative = StartsWithDotSlash(path) ? path + 2 : path;
    return CJString(GetRootForFlags(flags).GetText(), relative);
}

uint32_t GetImplicitOpenFlags(const char* path, uint32_t flags)
{
    if (!path || !path[0] || !path[1])
        return 0;
    if (!IsAbsoluteDataPath(path) && !StartsWithDotSlash(path))
        return 0;
    // The working-folder flag is added only when the caller has not already set a bit of that
    // mask.
    return (flags & kOpenWorkingFolderMask) ? kOpenNoNotify : kOpenNoNotify | kOpenWorkingFolder;
}

bool DeleteDataFile(const char* path, uint32_t flags)
{
    if (!path || !path[0])
        return false;
    // The same file an open with these flags would have reached.
    flags |= GetImplicitOpenFlags(path, flags);
    return platform::DeleteFile(ResolveDataPath(path, flags).GetText());
}

const char* GetCacheFolderName()
{
    return "Cache";
}
