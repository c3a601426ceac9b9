/*
 * Searches former names front to back, so the first of duplicates wins, and deletes the owned
 * items before the array forgets their pointers.
 */
#include "core/lists/RemapList.h"

CRemapList::~CRemapList()
{
    DeleteAll();
}

int32_t CRemapList::FindValue(const char* name) const
{
    const char* const key = name ? name : "";
    for (uint32_t i = 0; i < GetCount(); ++i)
        if ((*this)[i]->m_OldName.CompareNoCase(key) == 0)
            return (*this)[i]->m_Index;
    return -1;
}

void CRemapList::DeleteAll()
{
    for (uint32_t i = GetCount(); i > 0; --i)
        delete (*this)[i - 1];
    RemoveAll();
}
