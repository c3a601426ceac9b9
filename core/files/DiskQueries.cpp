/*
 * Answers questions about disk paths by asking the platform layer: a name without a wildcard is
 * looked up directly, and one with "*" or "?" becomes a search of its folder. Two notions of a
 * match run side by side. DiskFileExists, on which the folder check and the numbered names rest,
 * counts folders as well as files, while FindFiles, which feeds the time comparisons, leaves
 * folders out.
 */
#include "core/files/DiskQueries.h"

#include "core/files/PathRoutines.h"
#include "core/strings/JString.h"

#include "platform/system/FileSystem.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// More tries than any folder of numbered files will need; a pattern without a number gives up at once.
constexpr int kMostNumberedNames = 100000;

bool HasWildcard(const char* text)
{
    return std::strpbrk(text, "*?") != nullptr;
}

// The folder and file-name parts of a pattern; the folder is "." for a bare name.
void SplitPattern(const char* pattern, std::string& folder, std::string& name)
{
    const char* namePart = GetFileNamePart(pattern);
    folder.assign(pattern, namePart);
    if (folder.empty())
        folder = ".";
    name = namePart;
}

// Files (not folders, not hidden) that the pattern finds, with their information.
std::vector<platform::FileInfo> FindFiles(const char* pattern)
{
    std::vector<platform::FileInfo> found;
    if (!pattern || !pattern[0])
        return found;
    if (!HasWildcard(pattern)) {
        const platform::FileInfo info = platform::GetFileInfo(pattern);
        // The direct lookup has to turn away folders and dot names itself, since no folder search
        // filters them here.
        if (info.exists && !info.isFolder && GetFileNamePart(pattern)[0] != '.')
            found.push_back(info);
        return found;
    }
    std::string folder, name;
    SplitPattern(pattern, folder, name);
    for (const platform::FolderEntry& entry : platform::ListFolder(folder, name))
        if (!entry.isFolder)
            found.push_back(platform::GetFileInfo(folder + "/" + entry.name));
    return found;
}

} // namespace

bool DiskFileExists(const char* pattern)
{
    if (!pattern || !pattern[0])
        return false;
    // Here a folder or a dot name counts as existing, unlike in FindFiles.
    if (!HasWildcard(pattern))
        return platform::GetFileInfo(pattern).exists;
    std::string folder, name;
    SplitPattern(pattern, folder, name);
    // A search of a folder also finds its "." entry.
    if (platform::MatchesWildcard(".", name) && platform::FolderExists(folder))
        return true;
    return !platform::ListFolder(folder, name).empty();
}

bool FolderHasEntries(const char* folder)
{
    CJString pattern(folder ? folder : "");
    // The pattern also matches the "." entry, so an existing folder answers true even when it is
    // empty.
    AppendPath(pattern, "*.*");
    return DiskFileExists(pattern.GetText());
}

bool IsReadOnly(const char* path)
{
    if (!path || !path[0])
        return false;
    const platform::FileInfo info = platform::GetFileInfo(path);
    return info.exists && info.readOnly;
}

bool SetReadOnly(const char* path, bool readOnly)
{
    return path && path[0] && platform::GetFileInfo(path).exists && platform::SetReadOnly(path, readOnly);
}

bool CanWriteDiskPath(const char* path)
{
    if (!path || !path[0])
        return false;
    const platform::FileInfo info = platform::GetFileInfo(path);
    if (info.exists)
        return !info.readOnly;
    // For a missing file only its folder's existence is asked, not the folder's own permissions.
    const std::string folder(path, GetFileNamePart(path));
    return FolderHasEntries(folder.c_str());
}

bool CreateFolders(const char* path)
{
    // Anything already there, file or folder, answers false, so a caller that only needs the
    // folder must check for it separately, as EnsureFolderExists does.
    if (!path || !path[0] || platform::GetFileInfo(path).exists)
        return false;
    return platform::CreateFolder(path);
}

bool GetDiskFileTime(const char* pattern, uint64_t& time)
{
    // Zeroed before the search, because IsNewerOnDisk ignores the answer and relies on 0 for a
    // missing file.
    time = 0;
    const std::vector<platform::FileInfo> files = FindFiles(pattern);
    if (files.empty())
        return false;
    time = files.front().lastWrite;
    return true;
}

bool IsNewerOnDisk(const char* path, const char* other)
{
    uint64_t otherTime = 0;
    GetDiskFileTime(other, otherTime);
    // The comparison is strict, so equal times are not newer. With the other file at time 7,
    // matches at 5 and 9 answer true because of the 9.
    for (const platform::FileInfo& file : FindFiles(path))
        if (file.lastWrite > otherTime)
            return true;
    return false;
}

bool FindFreeNumberedName(CJString& to, const char* pattern)
{
    if (!pattern || !pattern[0])
        return false;
    CJString first;
    for (int number = 0; number < kMostNumberedNames; ++number) {
        CJString name;
        // The pattern is the format itself, so a literal "%" must arrive doubled.
        name.Format(pattern, number);
        // A second name equal to the first shows that the pattern holds no number. "shot%d.png"
        // with shot0.png and shot1.png taken gives shot2.png; plain "shot.png" is given when free,
        // and otherwise fails at number 1.
        if (number == 0)
            first = name;
        else if (name.Compare(first) == 0)
            return false;
        if (!DiskFileExists(name.GetText())) {
            to = name;
            return true;
        }
    }
    return false;
}
