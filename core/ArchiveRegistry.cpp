/*
 * Keeps mounted archives in a stack of folder trees and finds the one that answers for a path.
 * Mounting walks the prefix's folders, adding missing nodes, and hangs the archive on the last. A
 * lookup walks the path's folders down to the deepest node with an archive, checks that archive's
 * prefix, then asks it for the member. Trees are mostly searched from newest to oldest, so a later
 * tree hides the same member in an earlier one. The free functions at the end share one
 * process-wide registry.
 */
#include "core/ArchiveRegistry.h"

#include "core/FileBuf.h"
#include "core/StringRoutines.h"
#include "core/ZipArchive.h"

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
    // Cuts off the file name: "a/b/c.txt" is walked as "a/b/" and visits "a" and "b", while
    // "c.txt" visits nothing.
    while (end > path && end[-1] != '/' && end[-1] != '\\')
        --end;
    const char* start = path;
    for (const char* at = path; at < end; ++at) {
        if (*at != '/' && *at != '\\')
            continue;
        // Empty names are skipped, so a leading or doubled separator makes no folder.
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
    // The lengths are compared first, as the text comparison covers only that many characters:
    // without it "data" would match a child named "database". Case is ignored.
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
    // Children are held by pointer, so a node's address and its children's parent links stay good
    // when the vector grows.
    m_Children.push_back(std::make_unique<CArchiveTreeNode>(this, name, length));
    return m_Children.back().get();
}

void CArchiveTreeNode::AttachArchive(std::unique_ptr<CZipArchive> archive)
{
    m_Archive = std::move(archive);
}

std::unique_ptr<CZipArchive> CArchiveTreeNode::DetachArchive()
{
    // The node stays in the tree without an archive, and its children can still be reached.
    return std::move(m_Archive);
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
    // The first mount has no tree to join, so it starts one whatever newTree says.
    if (newTree || m_Trees.empty()) {
        newRoot = std::make_unique<CArchiveTreeNode>(nullptr, "", 0);
        node = newRoot.get();
    } else {
        node = m_Trees.back().get();
    }
    // The added slash makes the last folder count: "a/b" would otherwise visit only "a". An empty
    // or null prefix leaves the archive on the root.
    const std::string folder = std::string(prefix ? prefix : "") + "/";
    ForEachFolder(folder.c_str(), [&](const char* name, size_t length) {
        node = node->FindOrAddChild(name, length);
        return true;
    });

    auto archive = std::make_unique<CZipArchive>();
    // On failure a new tree is dropped unseen. In an existing tree the added nodes remain, but
    // lookups pass over nodes without an archive.
    if (!archive->Init(archivePath, prefix, writable, deferred, openFlags))
        return false;
    node->AttachArchive(std::move(archive));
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
    // The root's own archive is the fallback when no folder below it has one.
    const CArchiveTreeNode* deepest = tree.GetArchive() ? &tree : nullptr;
    ForEachFolder(folder, [&](const char* name, size_t length) {
        node = node->FindChild(name, length);
        if (node && node->GetArchive())
            deepest = node;
        // Stops at the first unknown folder, before a null node is used. With an archive at "a"
        // and no node "b", "a/b/c.txt" still answers "a".
        return node != nullptr;
    });
    return const_cast<CArchiveTreeNode*>(deepest);
}

// Unlike FindArchiveNode, this needs every folder to exist. The text must end in a separator for
// its last name to count.
CArchiveTreeNode* CArchiveRegistry::FindNode(const CArchiveTreeNode& tree, const char* folder)
{
    const CArchiveTreeNode* node = &tree;
    ForEachFolder(folder, [&](const char* name, size_t length) {
        node = node->FindChild(name, length);
        return node != nullptr;
    });
    return const_cast<CArchiveTreeNode*>(node);
}

CZipArchive* CArchiveRegistry::FindArchive(const CArchiveTreeNode& tree, const char* path)
{
    // Only the deepest archive is tried; one higher in the same tree is not asked instead.
    CArchiveTreeNode* node = FindArchiveNode(tree, path);
    if (!node || !node->GetArchive()->PrefixMatches(path))
        return nullptr;
    return node->GetArchive();
}

std::unique_ptr<CFileBuf> CArchiveRegistry::Open(const char* path, uint32_t flags)
{
    // An archive that fails to open the member does not end the search: the next older tree is
    // tried.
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
            // The newest tree holding the member decides alone. The return value says it was
            // found, and writable whether it can be changed.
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
    // Asks the newest tree only, unlike the other lookups.
    CZipArchive* archive = FindArchive(*m_Trees.back(), path);
    return archive && archive->HoldsMember(path) ? archive->GetPath() : nullptr;
}

bool CArchiveRegistry::IsNewer(const char* path, uint64_t otherTime)
{
    for (auto tree = m_Trees.rbegin(); tree != m_Trees.rend(); ++tree) {
        CZipArchive* archive = FindArchive(**tree, path);
        // The first archive with a non-empty prefix decides, by the archive file's own time and
        // without checking that it holds the path. Equal times are not newer.
        if (archive && archive->GetPrefix()[0])
            return archive->GetArchiveFileTime() > otherTime;
    }
    return false;
}

CArchiveRegistry& GetArchiveRegistry()
{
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
