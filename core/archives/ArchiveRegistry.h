#pragma once

#include "core/strings/JString.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CEnumerateFilesCallback;
class CFileBuf;
class CFileEnumSpec;
class CZipArchive;

// A folder of an archive tree. The folders of a tree follow the prefixes of its archives; an archive hangs in the
// folder its members appear under.
class CArchiveTreeNode {
public:
    CArchiveTreeNode(CArchiveTreeNode* parent, const char* name, size_t length);
    ~CArchiveTreeNode();
    CArchiveTreeNode(const CArchiveTreeNode&) = delete;
    CArchiveTreeNode& operator=(const CArchiveTreeNode&) = delete;

    // Names compare without case.
    CArchiveTreeNode* FindChild(const char* name, size_t length) const;
    CArchiveTreeNode* FindOrAddChild(const char* name, size_t length);
    // Replaces an archive hung here before.
    void AttachArchive(std::unique_ptr<CZipArchive> archive);
    std::unique_ptr<CZipArchive> DetachArchive();

    // Reports the folders below this one that the request asks for and enters them, then lets the archive hung here
    // report its members.
    void Enumerate(CEnumerateFilesCallback& callback, const CFileEnumSpec& request);
    // The folder's path from the tree's root, "/" between names, without a final "/".
    std::string GetPath() const;

    CZipArchive* GetArchive() const { return m_Archive.get(); }
    CArchiveTreeNode* GetParent() const { return m_Parent; }
    const CJString& GetName() const { return m_Name; }
    int32_t GetChildCount() const { return static_cast<int32_t>(m_Children.size()); }
    CArchiveTreeNode* GetChild(int32_t index) const { return m_Children[static_cast<size_t>(index)].get(); }

private:
    CArchiveTreeNode* m_Parent;
    CJString m_Name;
    std::vector<std::unique_ptr<CArchiveTreeNode>> m_Children;
    std::unique_ptr<CZipArchive> m_Archive;
};

// The mounted archives, in trees. Paths are relative to the data root, with "/" or "\" between folders. Later trees
// are searched first, and within a tree the deepest archive along a path serves it.
class CArchiveRegistry {
public:
    CArchiveRegistry();
    ~CArchiveRegistry();
    CArchiveRegistry(const CArchiveRegistry&) = delete;
    CArchiveRegistry& operator=(const CArchiveRegistry&) = delete;

    // Hangs the archive in a new tree, or in the newest one, in the folder its prefix names ("/" for the root).
    // A deferred archive is read on first use; another must read now, and false means it is no archive.
    [[nodiscard]] bool Mount(const char* archivePath, bool newTree, bool writable, const char* prefix, bool deferred,
                             uint32_t openFlags);
    // Removes every tree, newest first.
    void UnmountAll();
    bool IsMounted() const { return m_Mounted; }

    // The archive side of EnumerateFiles: every tree, newest first, from the deepest archive along the request's
    // folder, or else from the folder itself.
    void Enumerate(CEnumerateFilesCallback& callback, const CFileEnumSpec& request);
    // The member as a buffer from the newest archive that covers the path and opens it; null when none does.
    [[nodiscard]] std::unique_ptr<CFileBuf> Open(const char* path, uint32_t flags);
    // Some covering archive holds the member.
    bool Contains(const char* path);
    // Whether the newest covering archive that holds the member exists; `writable` says whether it may be
    // rewritten (a writable archive whose file can be written).
    bool CanWrite(const char* path, bool& writable);
    // The path of the newest tree's covering archive when it holds the member; null otherwise.
    const char* GetArchivePathOf(const char* path);
    // For the newest zip folder (an archive with a prefix) that covers the path: whether its file is newer than the
    // disk file at otherTime (0 for a missing one).
    bool IsNewer(const char* path, uint64_t otherTime);

    int32_t GetTreeCount() const { return static_cast<int32_t>(m_Trees.size()); }
    // Oldest first.
    CArchiveTreeNode* GetTree(int32_t index) const { return m_Trees[static_cast<size_t>(index)].get(); }

    // The archive of the deepest folder along the path's folder that has one, when its prefix covers the path.
    static CZipArchive* FindArchive(const CArchiveTreeNode& tree, const char* path);
    // The deepest folder along the folder path that has an archive, or null.
    static CArchiveTreeNode* FindArchiveNode(const CArchiveTreeNode& tree, const char* folder);
    // The folder itself, or null.
    static CArchiveTreeNode* FindNode(const CArchiveTreeNode& tree, const char* folder);

private:
    std::vector<std::unique_ptr<CArchiveTreeNode>> m_Trees;
    bool m_Mounted = false;
};

CArchiveRegistry& GetArchiveRegistry();
bool AreArchivesMounted();
void UnmountArchives();
// Some mounted archive holds the path.
bool ExistsInArchives(const char* path);
