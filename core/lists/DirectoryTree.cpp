/*
 * Turns a flat list of path-named items into a tree whose nodes are plain int32_t handles. Build
 * walks the source once, creates a folder the first time a path names it, and records the links
 * both ways: a folder's children and an item's folder. The queries first split the handle range:
 * below m_ItemCount a handle is an item index and its name and flags are read from the source at
 * each call; from m_ItemCount on it is a folder number plus that count. The count is fixed at
 * build time, so handles keep their meaning until the next Build.
 */
#include "core/lists/DirectoryTree.h"

#include "core/files/PathRoutines.h"
#include "core/lists/VirtualArray.h"
#include "core/strings/StringRoutines.h"

#include <algorithm>
#include <climits>

CDirectoryTree::CDirectoryTree(CVirtualArray& source) : m_Source(source)
{
    Build();
}

CDirectoryTree::~CDirectoryTree() = default;

void CDirectoryTree::Build()
{
    // Folder handles start at the item count, so the cap leaves the upper half of the int32_t
    // range for them.
    m_ItemCount = std::min<uint32_t>(m_Source.GetCount(), INT32_MAX / 2);
    // Replaces the folders of an earlier build, leaving only the root, which keeps its place as
    // folder 0 even for an empty list.
    m_Folders.assign(1, SFolder());
    m_Source.GetListName(m_Folders[0].m_Name);
    m_ItemFolders.assign(m_ItemCount, 0);
    for (uint32_t item = 0; item < m_ItemCount; ++item) {
        const char* path = m_Source.GetItemName(static_cast<int32_t>(item));
        const char* fileName = GetFileNamePart(path ? path : "");
        int32_t folder = 0;
        // Walks the folder part of the path only. With "Walk/Left/Step.txt" as the sole item, Walk
        // becomes folder 1 and Left folder 2, and their handles are 2 and 3.
        for (const char* start = path; path && start < fileName;) {
            const char* end = start;
            while (end < fileName && *end != '/' && *end != '\\')
                ++end;
            const int length = static_cast<int>(end - start);
            // Empty parts, from a leading or doubled separator, name no folder.
            if (length > 0) {
                int32_t found = -1;
                // Folder names match without case, so "walk/a" and "Walk/b" share one folder,
                // spelled as the first path has it.
                for (const int32_t child : m_Folders[folder].m_Folders)
                    if (m_Folders[child].m_Name.GetLength() == length &&
                        CompareNarrowNoCaseN(m_Folders[child].m_Name.GetText(), start, length) == 0) {
                        found = child;
                        break;
                    }
                if (found < 0) {
                    found = static_cast<int32_t>(m_Folders.size());
                    SFolder added;
                    added.m_Name.AssignN(start, length);
                    added.m_Parent = folder;
                    m_Folders.push_back(added);
                    // The parent is indexed again here because the push_back above may have moved
                    // the folders in memory.
                    m_Folders[folder].m_Folders.push_back(found);
                }
                folder = found;
            }
            start = end + 1;
        }
        m_Folders[folder].m_Items.push_back(static_cast<int32_t>(item));
        m_ItemFolders[item] = folder;
    }
}

bool CDirectoryTree::IsFolder(int32_t handle) const
{
    return FolderOf(handle) != nullptr;
}

const CDirectoryTree::SFolder* CDirectoryTree::FolderOf(int32_t handle) const
{
    // Rejects negative handles as well as items, so the subtraction below cannot wrap.
    if (handle < static_cast<int32_t>(m_ItemCount))
        return nullptr;
    const size_t folder = static_cast<size_t>(handle) - m_ItemCount;
    return folder < m_Folders.size() ? &m_Folders[folder] : nullptr;
}

int32_t CDirectoryTree::Root() const
{
    return HandleOfFolder(0);
}

int32_t CDirectoryTree::Parent(int32_t handle) const
{
    if (handle >= 0 && handle < static_cast<int32_t>(m_ItemCount))
        return HandleOfFolder(static_cast<size_t>(m_ItemFolders[static_cast<size_t>(handle)]));
    const SFolder* folder = FolderOf(handle);
    return folder && folder->m_Parent >= 0 ? HandleOfFolder(static_cast<size_t>(folder->m_Parent)) : -1;
}

CJString& CDirectoryTree::GetName(CJString& name, int32_t handle) const
{
    if (handle >= 0 && handle < static_cast<int32_t>(m_ItemCount)) {
        name = GetFileNamePart(m_Source.GetItemName(handle));
        return name;
    }
    const SFolder* folder = FolderOf(handle);
    if (folder)
        name = folder->m_Name;
    else
        name.Empty();
    return name;
}

CJString& CDirectoryTree::GetText(CJString& text, int32_t handle) const
{
    if (handle >= 0 && handle < static_cast<int32_t>(m_ItemCount)) {
        CJString full;
        // Splits the source's display text rather than its item name, so a list that overrides
        // GetItemText shows its own wording here too.
        m_Source.GetItemText(full, handle).SplitPath(nullptr, &text);
        return text;
    }
    return GetName(text, handle);
}

int32_t CDirectoryTree::GetChildCount(int32_t handle) const
{
    const SFolder* folder = FolderOf(handle);
    return folder ? static_cast<int32_t>(folder->m_Folders.size() + folder->m_Items.size()) : 0;
}

int32_t CDirectoryTree::GetChild(int32_t handle, int32_t index) const
{
    const SFolder* folder = FolderOf(handle);
    if (!folder || index < 0)
        return -1;
    const size_t at = static_cast<size_t>(index);
    if (at < folder->m_Folders.size())
        return HandleOfFolder(static_cast<size_t>(folder->m_Folders[at]));
    // Items are numbered after the sub-folders: with 2 sub-folders and 3 items, index 3 gives 3 -
    // 2 = 1, the second item.
    const size_t item = at - folder->m_Folders.size();
    return item < folder->m_Items.size() ? folder->m_Items[item] : -1;
}

bool CDirectoryTree::IsItemEnabled(int32_t handle) const
{
    if (handle >= 0 && handle < static_cast<int32_t>(m_ItemCount))
        return m_Source.IsItemEnabled(handle);
    // Folders have no flag of their own and count as enabled.
    return true;
}

bool CDirectoryTree::IsItemIncluded(int32_t handle) const
{
    if (handle >= 0 && handle < static_cast<int32_t>(m_ItemCount))
        return m_Source.IsItemIncluded(handle);
    return true;
}
