/*
 * Fills the archive registry at start-up, in two stages that depend on the data root. While the
 * root is ".", the start-up archives are mounted, each in a tree of its own. Then the root moves
 * to the base name, and the zip files below it are mounted together in one further tree. Newer
 * trees are searched first, so the order of these calls decides which archive serves a path.
 */
#include "core/archives/MountArchives.h"

#include "core/archives/ArchiveRegistry.h"
#include "core/files/DataPath.h"
#include "core/files/EnumerateFiles.h"
#include "core/files/File.h"
#include "core/files/FileEnumSpec.h"
#include "core/files/FileNameArray.h"
#include "core/strings/JString.h"
#include "core/strings/StringRoutines.h"
#include "core/system/HostStartupRecord.h"
#include "core/system/FatalReport.h"
#include "core/system/StartupStatusText.h"
#include "core/system/SystemServices.h"

#include "platform/system/FileSystem.h"
#include "platform/system/Process.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The working folder's archive list is a fixed table: 200 names of up to 79 characters.
constexpr int kMostArchives = 200;
// 79 characters and the terminating zero.
constexpr int kArchiveNameSlot = 80;

void ShowStatus(const char* text)
{
    GetStartupStatusText().Show(text, true, 0);
}

void MountStartupArchives(const char* baseName)
{
    CArchiveRegistry& registry = GetArchiveRegistry();
    CFileEnumSpec request;
    request.Init("", "CVA");
    request.SetFlags(CFileEnumSpec::kThisFolderOnly);
    request.m_NamesOnly = true;
    std::vector<char> slots(static_cast<size_t>(kMostArchives) * kArchiveNameSlot);
    const int count =
        EnumerateFilesToStaticArray(request, slots.data(), kArchiveNameSlot, kMostArchives, kOpenWorkingFolder);
    std::vector<const char*> names;
    // These pointers lead into the slots, which must stay alive and unresized while the names are
    // in use.
    for (int i = 0; i < count; ++i)
        names.push_back(&slots[static_cast<size_t>(i) * kArchiveNameSlot]);
    // A later name gets a newer tree, so of "A.CVA" and "b.cva" the second wins where both hold a
    // file.
    std::sort(names.begin(), names.end(), [](const char* a, const char* b) { return CompareNoCaseForSort(a, b) < 0; });

    const auto mount = [&registry](const std::string& path) {
        // Not deferred, so the directory is read at once and a false answer lets the caller try
        // the next candidate.
        return !path.empty() && registry.Mount(path.c_str(), true, false, "/", false, kOpenWorkingFolder);
    };
    const std::string base = baseName ? baseName : "";
    // Not every start finds an archive; the loose data folder then serves alone.
    if (!mount(platform::GetModulePath(GetHostModule())) && !mount(base + ".ZIP"))
        mount(base + ".DAT");
    // The answer is ignored: a file that is no archive is passed over and the start goes on.
    for (const char* name : names)
        mount(name);
}

void MountZipFolders()
{
    ShowStatus("Enumerating Zip Files");
    CFileEnumSpec request;
    request.Init("", "zip");
    request.SetFlags(CFileEnumSpec::kAllFolders);
    CFileNameArray zipFiles;
    zipFiles.Enumerate(request, 0);
    if (zipFiles.GetCount() == 0) {
        ShowStatus("No zip files found");
        return;
    }
    ShowStatus("Opening Zip Files and Retrieving File Lists");
    bool first = true;
    for (uint32_t i = 0; i < zipFiles.GetCount(); ++i) {
        const std::string name = zipFiles.GetItemName(static_cast<int32_t>(i));
        // "Levels/Pack.zip" has 15 characters; the first 11 and a "/" give the prefix
        // "Levels/Pack/".
        const std::string prefix = name.substr(0, name.size() >= 4 ? name.size() - 4 : 0) + "/";
        // Only the first zip file starts a tree, so where zip folders nest, the deeper one serves
        // the path. Being deferred, the file is not read yet; a damaged directory shows on first
        // use, in CZipArchive::EnsureLoaded.
        if (!GetArchiveRegistry().Mount(name.c_str(), first, true, prefix.c_str(), true, 0)) {
            CJString text;
            text.Format("Unable to open zip file %s %s . May be damaged file.", prefix.c_str(), name.c_str());
            ExitWithFatalError("Bad Zip file", text);
        }
        first = false;
    }
    ShowStatus("Done Opening Zip Files and Retrieving File Lists");
}

} // namespace

void MountArchives(const char* baseName, int quiet, bool skipArchives, bool skipZipFolders)
{
    if (AreArchivesMounted()) {
        // A second mount is a fault of the program, not of its data: it goes to the debug output, with no box.
        DebugOutput("MountArchives: the archives are mounted already");
        platform::ExitProcess(-1);
    }
    if (quiet)
        SetQuietLoadingForever();
    SetDataRoot(".");
    if (!skipArchives)
        MountStartupArchives(baseName);
    // Must stand between the two stages: the zip files are enumerated and opened with flags 0, and
    // so relative to the data root.
    SetDataRoot(baseName);
    if (!skipZipFolders)
        MountZipFolders();
}

bool IsMountedDataFound()
{
    return platform::FolderExists(GetDataRoot()) || GetArchiveRegistry().GetTreeCount() > 0;
}
