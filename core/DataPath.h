#pragma once

#include "core/JString.h"

#include <cstdint>

// Where relative paths lead. A relative path is resolved against the data root ("." until the archives are mounted,
// then the folder they were mounted for, "Data"), or against the working folder (the host program's folder) when a
// working-folder open flag is given. Paths starting with "/" or "\" are absolute and left alone.

const char* GetDataRoot();
void SetDataRoot(const char* root);

// Empty with a working-folder flag; otherwise the data root followed by "/".
CJString GetRootForFlags(uint32_t flags);

bool IsAbsoluteDataPath(const char* path);
// True for "./" and ".\": paths that name a file relative to the working folder whatever the flags.
bool StartsWithDotSlash(const char* path);

// Absolute paths unchanged; otherwise the root for the flags followed by the path, a leading "./" removed first.
CJString ResolveDataPath(const char* path, uint32_t flags);

// The flags a path implies by its form: an absolute path, or one starting "./", is a disk path relative to the
// working folder and is not reported to the file-load observer.
uint32_t GetImplicitOpenFlags(const char* path, uint32_t flags);

// Removes the file the path resolves to; true on success.
bool DeleteDataFile(const char* path, uint32_t flags);

// The folder of the frame cache.
const char* GetCacheFolderName();
