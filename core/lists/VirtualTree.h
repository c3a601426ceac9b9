#pragma once

#include "core/memory/SmallBlockPool.h"

#include <cstdint>

class CJString;
class CVirtualArray;

// The data source of tree-shaped list boxes: items named by integer handles, each with a parent, a name, a text and
// children; -1 names no item. A tree may stand over a flat named list (its source).
class CVirtualTree : public CPooledClassBase {
public:
    CVirtualTree() = default;
    virtual ~CVirtualTree();
    CVirtualTree(const CVirtualTree&) = delete;
    CVirtualTree& operator=(const CVirtualTree&) = delete;

    virtual int32_t Root() const = 0;
    virtual int32_t Parent(int32_t handle) const = 0;
    virtual CJString& GetName(CJString& name, int32_t handle) const = 0;
    virtual CJString& GetText(CJString& text, int32_t handle) const = 0;
    // The parent's path, "/" (unless the parent is the root) and the handle's name; empty for the root.
    virtual CJString& GetPath(CJString& path, int32_t handle) const;
    virtual int32_t GetChildCount(int32_t handle) const = 0;
    virtual int32_t GetChild(int32_t handle, int32_t index) const = 0;
    // Null when the tree stands over no list.
    virtual CVirtualArray* GetSource() const = 0;
    virtual uint32_t GetItemWord(int32_t handle) const;
    // Whether the item can be chosen, and whether the tree shows it; folders answer true to both.
    virtual bool IsItemEnabled(int32_t handle) const = 0;
    virtual bool IsItemIncluded(int32_t handle) const = 0;
};
