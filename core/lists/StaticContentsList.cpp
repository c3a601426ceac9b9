/*
 * Reads names straight out of a static table whose row layout it does not know, stepping from the
 * row-0 field by the row size. The constructor counts rows up to the null name, and the count then
 * bounds the lookups. Both Find overloads share FindInRows. Nothing is copied, so the table must
 * outlive the list.
 */
#include "core/lists/StaticContentsList.h"

#include "core/strings/JString.h"

#include <cassert>

CStaticContentsList::CStaticContentsList(const char* const* names, const char* const* alternateNames,
                                         const void* table, std::size_t rowSize)
    : m_Names(names), m_AlternateNames(alternateNames), m_TableBase(table), m_RowSize(rowSize)
{
    // Counted once: finds and list boxes ask for the count all the time.
    if (m_Names)
        while (ColumnAt(m_Names, m_Count))
            ++m_Count;
}

const char* CStaticContentsList::ColumnAt(const char* const* column, uint32_t row) const
{
    // The step is in bytes: with 24-byte rows and the name at offset 8, row 2's name pointer lies
    // at 8 + 2 * 24 = 56 from the table's start.
    const unsigned char* const field = reinterpret_cast<const unsigned char*>(column) + row * m_RowSize;
    return *reinterpret_cast<const char* const*>(field);
}

const char* CStaticContentsList::GetItemName(int32_t index) const
{
    assert(static_cast<uint32_t>(index) < m_Count);
    return ColumnAt(m_Names, static_cast<uint32_t>(index));
}

CJString& CStaticContentsList::GetItemNameString(CJString& name, int32_t index) const
{
    const char* const text = GetItemName(index);
    name = text ? text : "";
    return name;
}

template <class Key>
int32_t CStaticContentsList::FindInRows(const Key& name, int32_t hint) const
{
    int32_t index = FindFirst(m_Count, hint, [&](uint32_t row) {
        return CompareNameNoCase(name, ColumnAt(m_Names, row)) == 0;
    });
    // A second pass, so a row name beats an alternate name even in an earlier row. The hint has
    // had its turn, and rows without an alternate are skipped.
    if (index == -1 && m_AlternateNames) {
        index = FindFirst(m_Count, -1, [&](uint32_t row) {
            const char* const alternate = ColumnAt(m_AlternateNames, row);
            return alternate && CompareNameNoCase(name, alternate) == 0;
        });
    }
    return index != -1 ? index : FindByFileName(name);
}

int32_t CStaticContentsList::Find(const CJString& name, int32_t hint) const
{
    return FindInRows(name, hint);
}

int32_t CStaticContentsList::Find(const char* name, int32_t hint) const
{
    return FindInRows(name, hint);
}
