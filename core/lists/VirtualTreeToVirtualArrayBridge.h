#pragma once

#include "core/lists/VirtualTree.h"

#include <cstdint>

// A flat named list shown as a tree of one level: the root (-1) holds every item, and an item's handle is its
// index.
class CVirtualTreeToVirtualArrayBridge : public CVirtualTree {
public:
    explicit CVirtualTreeToVirtualArrayBridge(CVirtualArray& list) : m_List(list) {}

    int32_t Root() const override { return -1; }
    int32_t Parent(int32_t handle) const override;
    // The root's name and text are the list's name.
    CJString& GetName(CJString& name, int32_t handle) const override;
    CJString& GetText(CJString& text, int32_t handle) const override;
    int32_t GetChildCount(int32_t handle) const override;
    int32_t GetChild(int32_t handle, int32_t index) const override;
    CVirtualArray* GetSource() const override { return &m_List; }
    bool IsItemEnabled(int32_t handle) const override;
    bool IsItemIncluded(int32_t handle) const override;

private:
    bool IsItem(int32_t handle) const;

    CVirtualArray& m_List;
};
