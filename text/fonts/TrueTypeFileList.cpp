/*
 * Holds one process-wide list of TrueType files and fills it at most once.
 */
#include "text/fonts/TrueTypeFileList.h"

#include "core/files/FileEnumSpec.h"
#include "core/files/FileNameArray.h"

CFileNameArray& GetTrueTypeFileList()
{
    static CFileNameArray list;
    return list;
}

void EnumerateTrueTypeFiles()
{
    static bool s_Enumerated = false;
    if (s_Enumerated)
        return;
    // Set before the listing, so one that finds nothing is not repeated either.
    s_Enumerated = true;
    CFileEnumSpec request;
    request.Init("Resources/", "ttf");
    GetTrueTypeFileList().Enumerate(request, 0);
}
