#pragma once

#include "core/strings/JString.h"

#include <cstdint>

// Where relative paths lead. A relative path is resolved against the data root ("." until the archives are mounted,
// then the folder they were mounted for, "Data"), or against the working folder (the host program's folder) when a
// working-folder open flag is given. Paths starting with "/" or "\" are absolute and left alone.

const char* GetDataRoot();
void SetDataRoot(const char* root);

// Empty with a working-folder flag; otherwise the data root followed by "/".
CJString GetRootForFlags(uint32_t flags);
// The root a relative path resolves against: that of the flags, except for a path in the cache folder while the
// cache is kept in the working folder (empty then).
CJString GetRootForPath(const char* path, uint32_t flags);

// Where the cache folder ("Cache", GetCacheFolderName) lies on disk: under the data root unless the game keeps it in
// its working folder, so that a run writes nothing into the content it reads. Archives are searched for cache files
// by the same names either way.
void SetCacheInWorkingFolder(bool on);
bool IsCacheInWorkingFolder();

bool IsAbsoluteDataPath(const char* path);
// True for "./" and ".\": paths that name a file relative to the working folder whatever the flags.
bool StartsWithDotSlash(const char* path);

// Absolute paths unchanged; otherwise the root for the path (GetRootForPath) followed by the path, a leading "./"
// removed first; with an empty root the path as given.
CJString ResolveDataPath(const char* path, uint32_t flags);

// The flags a path implies by its form: an absolute path, or one starting "./", is a disk path relative to the
// working folder and is not reported to the file-load observer.
uint32_t GetImplicitOpenFlags(const char* path, uint32_t flags);

// Removes the file the path resolves to; true on success.
[[nodiscard]] bool DeleteDataFile(const char* path, uint32_t flags);

// Routines on data paths: each resolves the path with the flags first.

// Whether the resolved path names an existing file or folder (a trailing separator is ignored).
bool DiskPathExists(const char* path, uint32_t flags);
// The folder exists afterwards: it did, or it was made.
[[nodiscard]] bool EnsureFolderExists(const char* path, uint32_t flags);
// A member of a mounted archive can be written when its archive is writable and its file can be written; any
// other path when the disk allows it (CanWriteDiskPath).
bool CanWriteFile(const char* path, uint32_t flags);
// The disk file that holds the path: the newest archive tree's archive that holds it (followed down when that
// archive lies in an archive itself), or the resolved path.
CJString GetRealFilePath(const char* path, uint32_t flags);
// Whether the path was written later than the other path. A path inside a zip folder takes the zip file's time.
bool IsNewer(const char* path, uint32_t flags, const char* other, uint32_t otherFlags);
// A free numbered name for the printf pattern, relative to the root of the flags; false when there is none.
bool FindFreeNumberedName(CJString& to, const char* pattern, uint32_t flags);

// The folder of the frame cache.
const char* GetCacheFolderName();
