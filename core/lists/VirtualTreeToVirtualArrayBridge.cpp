/*
 * Answers tree queries from a flat list: IsItem decides whether a handle names an item, and other
 * handles fall back to the list's name or to true.
 */
#include "core/lists/VirtualTreeToVirtualArrayBridge.h"

#include "core/lists/VirtualArray.h"
#include "core/strings/JString.h"

bool CVirtualTreeToVirtualArrayBridge::IsItem(int32_t handle) const
{
    return handle >= 0 && static_cast<uint32_t>(handle) < m_List.GetCount();
}

int32_t CVirtualTreeToVirtualArrayBridge::Parent(int32_t) const
{
    // The root answers its own handle too, so a climb must stop at Root().
    return -1;
}

CJString& CVirtualTreeToVirtualArrayBridge::GetName(CJString& name, int32_t handle) const
{
    if (IsItem(handle))
        return m_List.GetItemNameString(name, handle);
    return m_List.GetListName(name);
}

CJString& CVirtualTreeToVirtualArrayBridge::GetText(CJString& text, int32_t handle) const
{
    if (IsItem(handle))
        return m_List.GetItemText(text, handle);
    return m_List.GetListName(text);
}

int32_t CVirtualTreeToVirtualArrayBridge::GetChildCount(int32_t handle) const
{
    return handle == -1 ? static_cast<int32_t>(m_List.GetCount()) : 0;
}

int32_t CVirtualTreeToVirtualArrayBridge::GetChild(int32_t handle, int32_t index) const
{
    // With three items, index 2 gives handle 2 and index 3 gives -1, which is also the root's
    // handle.
    return handle == -1 && IsItem(index) ? index : -1;
}

bool CVirtualTreeToVirtualArrayBridge::IsItemEnabled(int32_t handle) const
{
    return !IsItem(handle) || m_List.IsItemEnabled(handle);
}

bool CVirtualTreeToVirtualArrayBridge::IsItemIncluded(int32_t handle) const
{
    return !IsItem(handle) || m_List.IsItemIncluded(handle);
}
