#pragma once

#include "core/lists/VirtualTree.h"

// The folders of another tree: it passes everything on, but counts and names as children only the children that
// have children of their own, so a folder list over it shows no entries.
class CPrunedTree : public CVirtualTree {
public:
    explicit CPrunedTree(CVirtualTree& source) : m_Source(source) {}

    int32_t Root() const override { return m_Source.Root(); }
    int32_t Parent(int32_t handle) const override { return m_Source.Parent(handle); }
    CJString& GetName(CJString& name, int32_t handle) const override { return m_Source.GetName(name, handle); }
    CJString& GetText(CJString& text, int32_t handle) const override { return m_Source.GetText(text, handle); }
    CJString& GetPath(CJString& path, int32_t handle) const override { return m_Source.GetPath(path, handle); }
    int32_t GetChildCount(int32_t handle) const override;
    int32_t GetChild(int32_t handle, int32_t index) const override;
    CVirtualArray* GetSource() const override { return m_Source.GetSource(); }
    bool IsItemEnabled(int32_t handle) const override { return m_Source.IsItemEnabled(handle); }
    bool IsItemIncluded(int32_t handle) const override { return m_Source.IsItemIncluded(handle); }

    CVirtualTree& GetFullTree() const { return m_Source; }

private:
    CVirtualTree& m_Source;
};
