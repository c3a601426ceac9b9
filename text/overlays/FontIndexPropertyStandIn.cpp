/*
 * Looks up the list registered under "Fonts" anew at each GetList call, and gives null while no
 * such list is registered.
 */
#include "text/overlays/FontIndexPropertyStandIn.h"

#include "core/FileListList.h"
#include "core/VirtualArray.h"

CVirtualArray* CFontIndexPropertyStandIn::GetList(const void*) const
{
    const CFileListList& lists = GetFileListList();
    const int32_t index = lists.Find("Fonts", -1);
    return index >= 0 ? lists.GetItem(index).m_List : nullptr;
}

CProperty* CFontIndexPropertyStandIn::Clone() const
{
    return new CFontIndexPropertyStandIn(*this);
}
