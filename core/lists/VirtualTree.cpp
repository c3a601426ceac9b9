/*
 * Builds an item's path by recursing up to the top ancestor, then appending names on the way back.
 */
#include "core/lists/VirtualTree.h"

#include "core/strings/JString.h"

CVirtualTree::~CVirtualTree() = default;

CJString& CVirtualTree::GetPath(CJString& path, int32_t handle) const
{
    path.Empty();
    if (handle == Root())
        return path;
    // A parent of -1 also ends the climb, leaving just the name.
    const int32_t parent = Parent(handle);
    if (parent != Root() && parent != -1)
        GetPath(path, parent).Append("/");
    CJString name;
    path.Append(GetName(name, handle));
    return path;
}

uint32_t CVirtualTree::GetItemWord(int32_t) const
{
    return 0;
}
