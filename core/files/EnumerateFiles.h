#pragma once

#include <cstdint>

class CEnumerateFilesCallback;
class CFileEnumSpec;

// Lists the files (or subfolders) the request asks for: on the disk first, then in the mounted archives, newest
// first, each name once. Names are paths relative to the root of the open flags ("Data/"), or bare names. Folder
// names are matched with the Windows rules: recursion enters only names without a "." ("*."), never "." names,
// and with the flags word 1 never "-" names. Links to folders are followed, but each real folder is walked once,
// under its real path where it has one. Answers the callback's result.
int EnumerateFiles(CEnumerateFilesCallback& callback, const CFileEnumSpec& request, uint32_t openFlags);

// The disk side, for a request whose folder is resolved already; `rootLength` characters of each path are left out.
void EnumerateFilesOnDisk(CEnumerateFilesCallback& callback, const CFileEnumSpec& request, int rootLength);

// The names into a block of capacity slots of slotWidth bytes each (names up to slotWidth - 1 characters; a longer
// one is fatal). Answers the count.
int EnumerateFilesToStaticArray(const CFileEnumSpec& request, char* names, int slotWidth, int capacity,
                                uint32_t openFlags);
