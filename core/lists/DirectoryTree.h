#pragma once

#include "core/lists/VirtualTree.h"
#include "core/strings/JString.h"

#include <cstdint>
#include <vector>

// A folder tree over a named list whose item names are paths ("Walk/Left/Step.txt"): each item hangs in the
// folder its path names. Handles below the list's count (as it was when the tree was built) are items; the others
// are folders, the root first. The owner rebuilds the tree when the list changes.
class CDirectoryTree : public CVirtualTree {
public:
    explicit CDirectoryTree(CVirtualArray& source);
    ~CDirectoryTree() override;

    int32_t Root() const override;
    int32_t Parent(int32_t handle) const override;
    // An item's file-name part; a folder's own name (the root's is the list's name).
    CJString& GetName(CJString& name, int32_t handle) const override;
    CJString& GetText(CJString& text, int32_t handle) const override;
    // Sub-folders first, then items.
    int32_t GetChildCount(int32_t handle) const override;
    int32_t GetChild(int32_t handle, int32_t index) const override;
    CVirtualArray* GetSource() const override { return &m_Source; }
    bool IsItemEnabled(int32_t handle) const override;
    bool IsItemIncluded(int32_t handle) const override;

    bool IsFolder(int32_t handle) const;
    // Builds the tree again from the list as it is now. The tree stays the same object, so the windows showing it
    // keep a source they may read; folder handles move with the list's count.
    void Rebuild() { Build(); }

private:
    struct SFolder {
        CJString m_Name;
        int32_t m_Parent = -1;
        std::vector<int32_t> m_Folders;   // folder numbers
        std::vector<int32_t> m_Items;     // item indices
    };

    void Build();
    const SFolder* FolderOf(int32_t handle) const;
    int32_t HandleOfFolder(size_t folder) const { return static_cast<int32_t>(m_ItemCount + folder); }

    CVirtualArray& m_Source;
    uint32_t m_ItemCount = 0;
    // The root is folder 0.
    std::vector<SFolder> m_Folders;
    // The folder each item hangs in.
    std::vector<int32_t> m_ItemFolders;
};
