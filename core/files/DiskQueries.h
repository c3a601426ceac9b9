#pragma once

#include <cstdint>

class CJString;

// Questions to the disk about paths as given (not resolved against the data root). Names are found without case;
// patterns take "*" and "?" in their file-name part with the Windows rules.

// Whether a search for the pattern finds any entry; a pattern that matches "." finds any existing folder.
bool DiskFileExists(const char* pattern);
// Whether the folder can be listed: an existing folder, empty or not.
bool FolderHasEntries(const char* folder);
// The read-only attribute of an existing path; false for a missing one.
bool IsReadOnly(const char* path);
[[nodiscard]] bool SetReadOnly(const char* path, bool readOnly);
// An existing path that is not read-only, or a missing one whose folder exists.
bool CanWriteDiskPath(const char* path);
// Creates the folder and every missing one above it; true only when the folder was made by this call.
[[nodiscard]] bool CreateFolders(const char* path);
// The last-write time (100 ns since 1601) of the first file (not a folder) that the pattern finds.
bool GetDiskFileTime(const char* pattern, uint64_t& time);
// Whether the path, or with a wildcard any file it matches, was written later than the other path (a missing other
// counts as written at time 0).
bool IsNewerOnDisk(const char* path, const char* other);
// Fills the printf pattern with 0, 1, 2 ... until the name does not exist; false when the pattern cannot give a
// free name.
bool FindFreeNumberedName(CJString& to, const char* pattern);
