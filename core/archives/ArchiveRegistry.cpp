/*
 * Keeps the mounted archives in trees of folders and routes questions about a path to the right
 * one. Mount walks or creates the folders of an archive's prefix and hangs the archive in the last
 * of them. Lookups walk the same folders by name, remember the deepest archive seen and check its
 * prefix before asking it for the member. The trees are stored oldest first and searched
 * backwards, so a later mount hides an earlier one. The free functions at the end work on one
 * process-wide registry.
 */
#include "core/archives/ArchiveRegistry.h"

#include "core/archives/ZipArchive.h"
#include "core/files/EnumerateFilesCallback.h"
#include "core/files/FileBuf.h"
#include "core/files/FileEnumSpec.h"
#include "core/strings/StringRoutines.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Calls visit(name, length) for each folder name of the path's folder part (up to its last separator), and stops
// when visit answers false.
template <typename Visit>
void ForEachFolder(const char* path, Visit visit)
{
    if (!path)
        return;
    const char* end = path + std::strlen(path);
    // Cuts off what follows the last separator: "Levels/Pack/a.txt" visits Levels and Pack, while
    // "Levels/Pack" visits Levels alone.
    while (end > path && end[-1] != '/' && end[-1] != '\\')
        --end;
    const char* start = path;
    for (const char* at = path; at < end; ++at) {
        if (*at != '/' && *at != '\\')
            continue;
        // Empty names from a leading or doubled separator are passed over, so "//" visits nothing.
        if (at > start && !visit(start, static_cast<size_t>(at - start)))
            return;
        start = at + 1;
    }
}

} // namespace

CArchiveTreeNode::CArchiveTreeNode(CArchiveTreeNode* parent, const char* name, size_t length)
    : m_Parent(parent), m_Name(name ? name : "", static_cast<int>(name ? length : 0))
{
}

CArchiveTreeNode::~CArchiveTreeNode() = default;

CArchiveTreeNode* CArchiveTreeNode::FindChild(const char* name, size_t length) const
{
    // The name may be a slice of a longer path with no terminator of its own. The lengths must
    // agree first, or "Pack" would match the start of "Package".
    for (const auto& child : m_Children)
        if (static_cast<size_t>(child->m_Name.GetLength()) == length &&
            CompareNarrowNoCaseN(child->m_Name.GetText(), name, static_cast<int>(length)) == 0)
            return child.get();
    return nullptr;
}

CArchiveTreeNode* CArchiveTreeNode::FindOrAddChild(const char* name, size_t length)
{
    if (CArchiveTreeNode* child = FindChild(name, length))
        return child;
    m_Children.push_back(std::make_unique<CArchiveTreeNode>(this, name, length));
    return m_Children.back().get();
}

void CArchiveTreeNode::AttachArchive(std::unique_ptr<CZipArchive> archive)
{
    m_Archive = std::move(archive);
}

std::unique_ptr<CZipArchive> CArchiveTreeNode::DetachArchive()
{
    return std::move(m_Archive);
}

std::string CArchiveTreeNode::GetPath() const
{
    // The root adds nothing, so a first-level folder is "Levels" without a leading "/".
    if (!m_Parent)
        return std::string();
    const std::string above = m_Parent->GetPath();
    return above.empty() ? std::string(m_Name.GetText()) : above + "/" + m_Name.GetText();
}

void CArchiveTreeNode::Enumerate(CEnumerateFilesCallback& callback, const CFileEnumSpec& request)
{
    const std::string folder = request.m_Folder.GetText();
    for (const auto& child : m_Children) {
        const std::string path = child->GetPath() + "/";
        // Comparing over the shorter length keeps both the folders that lead to the requested one
        // and those below it.
        const size_t shorter = std::min(path.size(), folder.size());
        if (CompareNarrowNoCaseN(path.c_str(), folder.c_str(), static_cast<int>(shorter)) != 0)
            continue;
        const char* name = child->m_Name.GetText();
        // A folder on the way down to the listed one is passed through; one below it is listed and entered as
        // deep as the flags word allows.
        const bool below = path.size() > folder.size();
        // With the folder "Levels/", "Levels/Pack/" is direct, as its next "/" at index 11 is its
        // last character; "Levels/Pack/Sub/" is not.
        const bool direct = below && path.find('/', folder.size()) == path.size() - 1;
        if (below && request.m_ListFolders && (direct || request.m_Flags != CFileEnumSpec::kThisFolderOnly) &&
            CompareNarrowNoCaseN(name, request.m_Pattern.GetText(), request.m_Pattern.GetLength()) == 0) {
            const std::string reported = request.m_NamesOnly ? std::string(name) : child->GetPath();
            callback.Add(reported.c_str(), CFileInformation());
        }
        const bool enter = !below || request.m_Flags == CFileEnumSpec::kAllFolders ||
                           (request.m_Flags == CFileEnumSpec::kSkipDashFolders && name[0] != '-');
        if (enter)
            child->Enumerate(callback, request);
    }
    if (m_Archive)
        m_Archive->Enumerate(callback, request);
}

CArchiveRegistry::CArchiveRegistry() = default;

CArchiveRegistry::~CArchiveRegistry()
{
    UnmountAll();
}

bool CArchiveRegistry::Mount(const char* archivePath, bool newTree, bool writable, const char* prefix,
                             bool deferred, uint32_t openFlags)
{
    std::unique_ptr<CArchiveTreeNode> newRoot;
    CArchiveTreeNode* node = nullptr;
    if (newTree || m_Trees.empty()) {
        newRoot = std::make_unique<CArchiveTreeNode>(nullptr, "", 0);
        node = newRoot.get();
    } else {
        node = m_Trees.back().get();
    }
    // The added "/" makes the prefix's last name count as a folder. The prefix "/" becomes "//",
    // which has no names and so stays at the tree's root.
    const std::string folder = std::string(prefix ? prefix : "") + "/";
    ForEachFolder(folder.c_str(), [&](const char* name, size_t length) {
        node = node->FindOrAddChild(name, length);
        return true;
    });

    auto archive = std::make_unique<CZipArchive>();
    if (!archive->Init(archivePath, prefix, writable, deferred, openFlags))
        return false;
    node->AttachArchive(std::move(archive));
    // A new tree joins the list only after Init succeeded, so a failed mount leaves the number of
    // trees as it was.
    if (newRoot)
        m_Trees.push_back(std::move(newRoot));
    m_Mounted = true;
    return true;
}

void CArchiveRegistry::UnmountAll()
{
    while (!m_Trees.empty())
        m_Trees.pop_back();
    m_Mounted = false;
}

CArchiveTreeNode* CArchiveRegistry::FindArchiveNode(const CArchiveTreeNode& tree, const char* folder)
{
    const CArchiveTreeNode* node = &tree;
    // The root's own archive is the answer until a deeper one is met. With archives in the root
    // and in Levels/Pack alone, "Levels/Other/a.txt" stops at the missing Other and is served by
    // the root's.
    const CArchiveTreeNode* deepest = tree.GetArchive() ? &tree : nullptr;
    ForEachFolder(folder, [&](const char* name, size_t length) {
        node = node->FindChild(name, length);
        if (node && node->GetArchive())
            deepest = node;
        return node != nullptr;
    });
    return const_cast<CArchiveTreeNode*>(deepest);
}

CArchiveTreeNode* CArchiveRegistry::FindNode(const CArchiveTreeNode& tree, const char* folder)
{
    const CArchiveTreeNode* node = &tree;
    // A missing folder leaves the node null and ends the walk; an empty path visits nothing and
    // gives the root.
    ForEachFolder(folder, [&](const char* name, size_t length) {
        node = node->FindChild(name, length);
        return node != nullptr;
    });
    return const_cast<CArchiveTreeNode*>(node);
}

CZipArchive* CArchiveRegistry::FindArchive(const CArchiveTreeNode& tree, const char* path)
{
    // When the deepest archive lacks the member, shallower archives of the same tree are not
    // tried; the callers go on to the next tree instead.
    CArchiveTreeNode* node = FindArchiveNode(tree, path);
    if (!node || !node->GetArchive()->PrefixMatches(path))
        return nullptr;
    return node->GetArchive();
}

void CArchiveRegistry::Enumerate(CEnumerateFilesCallback& callback, const CFileEnumSpec& request)
{
    const char* folder = request.m_Folder.GetText();
    for (auto tree = m_Trees.rbegin(); tree != m_Trees.rend(); ++tree) {
        // Starting at an archive above the folder lets that archive report its members too.
        // FindNode serves trees where archives hang only below the folder.
        CArchiveTreeNode* node = FindArchiveNode(**tree, folder);
        if (!node)
            node = FindNode(**tree, folder);
        if (node)
            node->Enumerate(callback, request);
    }
}

std::unique_ptr<CFileBuf> CArchiveRegistry::Open(const char* path, uint32_t flags)
{
    // An archive that covers the path but cannot open the member does not end the search: the next
    // older tree is asked.
    for (auto tree = m_Trees.rbegin(); tree != m_Trees.rend(); ++tree)
        if (CZipArchive* archive = FindArchive(**tree, path))
            if (std::unique_ptr<CFileBuf> buffer = archive->OpenMember(path, flags))
                return buffer;
    return nullptr;
}

bool CArchiveRegistry::Contains(const char* path)
{
    for (auto tree = m_Trees.rbegin(); tree != m_Trees.rend(); ++tree)
        if (CZipArchive* archive = FindArchive(**tree, path))
            if (archive->HoldsMember(path))
                return true;
    return false;
}

bool CArchiveRegistry::CanWrite(const char* path, bool& writable)
{
    writable = false;
    for (auto tree = m_Trees.rbegin(); tree != m_Trees.rend(); ++tree) {
        CZipArchive* archive = FindArchive(**tree, path);
        if (archive && archive->HoldsMember(path)) {
            // The newest archive that holds the member decides, even when it is read-only and an
            // older one could be written.
            writable = archive->IsWritable() && archive->CanWriteArchiveFile();
            return true;
        }
    }
    return false;
}

const char* CArchiveRegistry::GetArchivePathOf(const char* path)
{
    if (m_Trees.empty())
        return nullptr;
    CZipArchive* archive = FindArchive(*m_Trees.back(), path);
    return archive && archive->HoldsMember(path) ? archive->GetPath() : nullptr;
}

bool CArchiveRegistry::IsNewer(const char* path, uint64_t otherTime)
{
    for (auto tree = m_Trees.rbegin(); tree != m_Trees.rend(); ++tree) {
        CZipArchive* archive = FindArchive(**tree, path);
        // Archives hung at the root have an empty prefix and are passed over. The first zip folder
        // covering the path settles the answer whether or not it holds the member, and equal times
        // count as not newer.
        if (archive && archive->GetPrefix()[0])
            return archive->GetArchiveFileTime() > otherTime;
    }
    return false;
}

CArchiveRegistry& GetArchiveRegistry()
{
    // Built on the first call, so code running before main can use it as well.
    static CArchiveRegistry registry;
    return registry;
}

bool AreArchivesMounted()
{
    return GetArchiveRegistry().IsMounted();
}

void UnmountArchives()
{
    GetArchiveRegistry().UnmountAll();
}

bool ExistsInArchives(const char* path)
{
    return AreArchivesMounted() && GetArchiveRegistry().Contains(path);
}
