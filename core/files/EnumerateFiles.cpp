#include "core/files/EnumerateFiles.h"

#include "core/archives/ArchiveRegistry.h"
#include "core/files/DataPath.h"
#include "core/files/EnumerateFilesCallback.h"
#include "core/files/FileEnumSpec.h"
#include "core/files/FileOpenFlags.h"
#include "core/files/PathRoutines.h"
#include "core/timing/PerformanceMonitor.h"

#include "platform/system/FileSystem.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

CPerformanceMonitor g_EnumerateFilesMonitor("EnumerateFiles", 0, 0.0f);
CPerformanceMonitor g_EnumerateDiskMonitor("EnumerateFilesNormal", 0, 0.0f);
CPerformanceMonitor g_EnumerateArchivesMonitor("EnumerateFilesZip", 0, 0.0f);

} // namespace

namespace {

// One walk of the disk. Each real folder is entered once, however many links lead to it: a link back up to a folder
// of the walk would otherwise make it endless, and two such links make it grow twice over with every level. Links are
// followed after every folder reachable without one, so a file is named by its real path wherever it has one; a link
// to a folder the walk reaches no other way (outside the data folder, say) is still followed.
class CDiskWalk {
public:
    CDiskWalk(CEnumerateFilesCallback& callback, int rootLength) : m_Callback(callback), m_RootLength(rootLength) {}

    void Run(const CFileEnumSpec& request)
    {
        WalkIfNew(request);
        // Folders behind links may hold further links, which join the end of the queue.
        for (size_t i = 0; i < m_Links.size(); ++i) {
            const CFileEnumSpec link = m_Links[i];
            WalkIfNew(link);
        }
    }

private:
    // The folder whose entries a request lists: a folder without its final "/" only adds its last name to the front
    // of the names searched for.
    static std::string ListedFolder(const CFileEnumSpec& request)
    {
        const char* const folderPath = request.m_Folder.GetText();
        return std::string(folderPath, GetFileNamePart(folderPath));
    }

    void WalkIfNew(const CFileEnumSpec& request)
    {
        const std::string base = ListedFolder(request);
        const platform::FileInfo folder = platform::GetFileInfo(base.empty() ? std::string(".") : base);
        // A folder that cannot be looked at lists nothing either.
        if (folder.exists && !m_Entered.insert({folder.device, folder.node}).second)
            return;
        Walk(request, base);
    }

    void Walk(const CFileEnumSpec& request, const std::string& base)
    {
        const std::string folderPath = request.m_Folder.GetText();
        const std::string namePrefix = folderPath.substr(base.size());
        const std::string listed = base.empty() ? std::string(".") : base;
        const std::string reportedBase =
            static_cast<size_t>(m_RootLength) < base.size() ? base.substr(m_RootLength) : "";

        const int32_t passes = request.m_ExtensionCount > 0 ? request.m_ExtensionCount : 1;
        for (int32_t i = 0; i < passes; ++i) {
            const bool anyExtension = request.m_ExtensionCount == 0 || request.m_Extensions[i].IsEmpty();
            const std::string extension =
                anyExtension ? std::string("*") : "*." + std::string(request.m_Extensions[i].GetText());
            const std::string pattern = namePrefix + request.m_Pattern.GetText() + extension;
            for (const platform::FolderEntry& entry : platform::ListFolder(listed, pattern)) {
                if (entry.isFolder != request.m_ListFolders)
                    continue;
                const platform::FileInfo info = platform::GetFileInfo(base + entry.name);
                const std::string name = request.m_NamesOnly ? entry.name : reportedBase + entry.name;
                m_Callback.Add(name.c_str(), CFileInformation::Make(info.size, info.lastWrite));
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
            if (entry.isLink)
                m_Links.push_back(inner);
            else
                WalkIfNew(inner);
        }
    }

    CEnumerateFilesCallback& m_Callback;
    const int m_RootLength;
    std::set<std::pair<uint64_t, uint64_t>> m_Entered;   // device and node of each folder walked
    std::vector<CFileEnumSpec> m_Links;
};

} // namespace

void EnumerateFilesOnDisk(CEnumerateFilesCallback& callback, const CFileEnumSpec& request, int rootLength)
{
    CDiskWalk(callback, rootLength).Run(request);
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
