/*
 * Passes the first row's name fields and the row size to the base list; a null table gives null
 * fields.
 */
#include "core/CodeTableList.h"

CCodeTableList::CCodeTableList(const CCodeTableRow* table)
    : CStaticContentsList(table ? &table[0].m_Name : nullptr, table ? &table[0].m_AlternateName : nullptr, table,
                          sizeof(CCodeTableRow))
{
}
