#include "core/files/EnumerateFiles.h"

#include "core/archives/ArchiveRegistry.h"
#include "core/files/DataPath.h"
#include "core/files/EnumerateFilesCallback.h"
#include "core/files/FileEnumSpec.h"
#include "core/files/FileOpenFlags.h"
#include "core/files/PathRoutines.h"
#include "core/timing/PerformanceMonitor.h"

#include "platform/system/FileSystem.h"

#include <string>

namespace {

CPerformanceMonitor g_EnumerateFilesMonitor("EnumerateFiles", 0, 0.0f);
CPerformanceMonitor g_EnumerateDiskMonitor("EnumerateFilesNormal", 0, 0.0f);
CPerformanceMonitor g_EnumerateArchivesMonitor("EnumerateFilesZip", 0, 0.0f);

} // namespace

void EnumerateFilesOnDisk(CEnumerateFilesCallback& callback, const CFileEnumSpec& request, int rootLength)
{
    const std::string folderPath = request.m_Folder.GetText();
    // A folder without its final "/" only adds its last name to the front of the names searched for.
    const std::string base(folderPath.c_str(), GetFileNamePart(folderPath.c_str()));
    const std::string namePrefix = folderPath.substr(base.size());
    const std::string listed = base.empty() ? std::string(".") : base;
    const std::string reportedBase = static_cast<size_t>(rootLength) < base.size() ? base.substr(rootLength) : "";

    const int32_t passes = request.m_ExtensionCount > 0 ? request.m_ExtensionCount : 1;
    for (int32_t i = 0; i < passes; ++i) {
        const bool anyExtension = request.m_ExtensionCount == 0 || request.m_Extensions[i].IsEmpty();
        const std::string extension = anyExtension ? std::string("*") : "*." + std::string(request.m_Extensions[i].GetText());
        const std::string pattern = namePrefix + request.m_Pattern.GetText() + extension;
        for (const platform::FolderEntry& entry : platform::ListFolder(listed, pattern)) {
            if (entry.isFolder != request.m_ListFolders)
                continue;
            const platform::FileInfo info = platform::GetFileInfo(base + entry.name);
            const std::string name = request.m_NamesOnly ? entry.name : reportedBase + entry.name;
            callback.Add(name.c_str(), CFileInformation::Make(info.size, info.lastWrite));
        }
    }

    if (request.m_Flags >= CFileEnumSpec::kThisFolderOnly)
        return;
    const bool skipCache = request.ListsOnlyZipFiles();
    for (const platform::FolderEntry& entry : platform::ListFolder(listed, "*.")) {
        if (!entry.isFolder || (request.m_Flags == CFileEnumSpec::kSkipDashFolders && entry.name[0] == '-') ||
            (skipCache && CJString(entry.name.c_str()).CompareNoCase("cache") == 0))
            continue;
        CFileEnumSpec inner = request;
        inner.SetFolder((base + entry.name + "/").c_str());
        EnumerateFilesOnDisk(callback, inner, rootLength);
    }
}

int EnumerateFiles(CEnumerateFilesCallback& callback, const CFileEnumSpec& request, uint32_t openFlags)
{
    CPerformanceMonitorScope scope(g_EnumerateFilesMonitor);
    const bool workingFolder = (openFlags & kOpenWorkingFolderMask) != 0;
    const char* folder = request.m_Folder.GetText();
    const int rootLength =
        workingFolder || IsAbsoluteDataPath(folder) ? 0 : GetRootForPath(folder, openFlags).GetLength();
    {
        CPerformanceMonitorScope diskScope(g_EnumerateDiskMonitor);
        CFileEnumSpec resolved = request;
        resolved.SetFolder(ResolveDataPath(folder, openFlags).GetText());
        EnumerateFilesOnDisk(callback, resolved, rootLength);
    }
    // Archive members are named relative to the data root, which a working-folder listing does not look at.
    if (AreArchivesMounted() && !workingFolder) {
        CPerformanceMonitorScope archiveScope(g_EnumerateArchivesMonitor);
        GetArchiveRegistry().Enumerate(callback, request);
    }
    return callback.GetResult();
}

int EnumerateFilesToStaticArray(const CFileEnumSpec& request, char* names, int slotWidth, int capacity,
                                uint32_t openFlags)
{
    CEnumerateFilesToStaticArray callback(names, slotWidth, capacity, slotWidth - 1);
    return EnumerateFiles(callback, request, openFlags);
}
