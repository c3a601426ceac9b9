/*
 * Lets a static table of code rows serve as a named list: the base gets the row-0 addresses of
 * both name fields and the row size as stride, and GetItemData adds the code column.
 */
#include "core/lists/CodeTableList.h"

CCodeTableList::CCodeTableList(const CCodeTableRow* table)
    : CStaticContentsList(table ? &table[0].m_Name : nullptr, table ? &table[0].m_AlternateName : nullptr, table,
                          sizeof(CCodeTableRow))
{
}

uint32_t CCodeTableList::GetItemData(int32_t index) const
{
    if (index < 0 || static_cast<uint32_t>(index) >= GetCount())
        return 0;
    return static_cast<uint32_t>(GetTable()[index].m_Code);
}
