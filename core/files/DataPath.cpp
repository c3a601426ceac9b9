#include "core/files/DataPath.h"

#include "core/archives/ArchiveRegistry.h"
#include "core/files/DiskQueries.h"
#include "core/files/FileOpenFlags.h"
#include "core/timing/PerformanceMonitor.h"

#include "platform/system/FileSystem.h"

namespace {

CPerformanceMonitor g_IsNewerMonitor("IsNewer", 0, 0.0f);

// An archive held inside another archive is followed this many levels at most.
constexpr int kDeepestArchiveNesting = 8;

// Process-wide, as the mount sets it once for every later open.
CJString& DataRoot()
{
    static CJString root(".");
    return root;
}

bool& CacheInWorkingFolder()
{
    static bool inWorkingFolder = false;
    return inWorkingFolder;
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
    DataRoot() = root ? root : ".";
}

CJString GetRootForFlags(uint32_t flags)
{
    if (flags & kOpenWorkingFolderMask)
        return CJString();
    return CJString(GetDataRoot(), "/");
}

void SetCacheInWorkingFolder(bool on)
{
    CacheInWorkingFolder() = on;
}

bool IsCacheInWorkingFolder()
{
    return CacheInWorkingFolder();
}

CJString GetRootForPath(const char* path, uint32_t flags)
{
    if (CacheInWorkingFolder() && path && !(flags & kOpenWorkingFolderMask)) {
        const CJString name(GetCacheFolderName());
        const int length = name.GetLength();
        if (name.CompareNoCaseN(path, length) == 0 && (path[length] == 0 || IsSeparator(path[length])))
            return CJString();
    }
    return GetRootForFlags(flags);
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
    const CJString root = GetRootForPath(path, flags);
    // With the working folder's empty root the path stays as given: a leading "./" is what makes a later open of
    // the result look in the working folder again rather than in the data folder and the archives.
    if (IsAbsoluteDataPath(path) || root.IsEmpty())
        return CJString(path);
    const char* relative = StartsWithDotSlash(path) ? path + 2 : path;
    return CJString(root.GetText(), relative);
}

uint32_t GetImplicitOpenFlags(const char* path, uint32_t flags)
{
    if (!path || !path[0] || !path[1])
        return 0;
    if (!IsAbsoluteDataPath(path) && !StartsWithDotSlash(path))
        return 0;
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

namespace {

// The resolved path without a trailing separator, as folder queries want it.
CJString ResolveFolderPath(const char* path, uint32_t flags)
{
    CJString resolved = ResolveDataPath(path, flags);
    if (!resolved.RemoveSuffix("/"))
        resolved.RemoveSuffix("\\");
    return resolved;
}

CJString GetRealFilePathAt(const char* path, uint32_t flags, int depth)
{
    flags |= GetImplicitOpenFlags(path, flags);
    if (AreArchivesMounted() && !(flags & kOpenWorkingFolderMask) && depth < kDeepestArchiveNesting)
        if (const char* archive = GetArchiveRegistry().GetArchivePathOf(path))
            return GetRealFilePathAt(archive, 0, depth + 1);
    return ResolveDataPath(path, flags);
}

} // namespace

bool DiskPathExists(const char* path, uint32_t flags)
{
    if (!path)
        return false;
    return DiskFileExists(ResolveFolderPath(path, flags).GetText());
}

bool EnsureFolderExists(const char* path, uint32_t flags)
{
    if (!path)
        return false;
    flags |= GetImplicitOpenFlags(path, flags);
    if (DiskPathExists(path, flags))
        return true;
    if (CreateFolders(ResolveFolderPath(path, flags).GetText()))
        return true;
    // Another process may have made it in the meantime: the folder being there is what counts.
    return DiskPathExists(path, flags);
}

bool CanWriteFile(const char* path, uint32_t flags)
{
    if (!path || !path[0])
        return false;
    flags |= GetImplicitOpenFlags(path, flags);
    bool writable = false;
    if (AreArchivesMounted() && !(flags & kOpenWorkingFolderMask) && GetArchiveRegistry().CanWrite(path, writable))
        return writable;
    return CanWriteDiskPath(ResolveDataPath(path, flags).GetText());
}

CJString GetRealFilePath(const char* path, uint32_t flags)
{
    return GetRealFilePathAt(path, flags, 0);
}

bool IsNewer(const char* path, uint32_t flags, const char* other, uint32_t otherFlags)
{
    CPerformanceMonitorScope scope(g_IsNewerMonitor);
    if (!path || !other)
        return false;
    flags |= GetImplicitOpenFlags(path, flags);
    otherFlags |= GetImplicitOpenFlags(other, otherFlags);
    const CJString resolved = ResolveDataPath(path, flags);
    const CJString resolvedOther = ResolveDataPath(other, otherFlags);
    if (IsNewerOnDisk(resolved.GetText(), resolvedOther.GetText()))
        return true;
    if (!AreArchivesMounted() || (flags & kOpenWorkingFolderMask))
        return false;
    uint64_t otherTime = 0;
    GetDiskFileTime(resolvedOther.GetText(), otherTime);
    return GetArchiveRegistry().IsNewer(path, otherTime);
}

bool FindFreeNumberedName(CJString& to, const char* pattern, uint32_t flags)
{
    if (!pattern)
        return false;
    flags |= GetImplicitOpenFlags(pattern, flags);
    const CJString root = GetRootForPath(pattern, flags);
    CJString resolved = ResolveDataPath(pattern, flags);
    // The root is a folder's name, not part of the caller's pattern: a "%" in it is a character like any other.
    if (!IsAbsoluteDataPath(pattern) && resolved.RemovePrefix(root)) {
        CJString escaped = root;
        escaped.Replace("%", CJString("%%"));
        escaped.Append(resolved);
        resolved = escaped;
    }
    CJString name;
    if (!FindFreeNumberedName(name, resolved.GetText()))
        return false;
    if (!IsAbsoluteDataPath(pattern))
        name.RemovePrefix(root);
    to = name;
    return true;
}

const char* GetCacheFolderName()
{
    return "Cache";
}
