#pragma once

#include "core/lists/VirtualArray.h"

#include <cstddef>
#include <cstdint>

// A read-only named list over a static table of rows, each holding a name pointer; the rows end at the first null
// name. A column is given by the address of its field in row 0 and read in every row at the row size, so any row
// layout serves. An optional alternate-name column gives second names that also find a row.
class CStaticContentsList : public CVirtualArray {
public:
    // `names` and `alternateNames` (may be null) point into row 0 of `table`; `rowSize` is the size of one row.
    CStaticContentsList(const char* const* names, const char* const* alternateNames, const void* table,
                        std::size_t rowSize);

    const char* GetItemName(int32_t index) const override;
    // Empty for a null name.
    CJString& GetItemNameString(CJString& name, int32_t index) const override;
    // The row names (the hinted row first), then the alternate names, then the file-name parts.
    int32_t Find(const CJString& name, int32_t hint) const override;
    int32_t Find(const char* name, int32_t hint) const override;
    uint32_t GetCount() const override { return m_Count; }

    // Derived lists read their own columns through these.
    const void* GetTableBase() const { return m_TableBase; }
    std::size_t GetRowSize() const { return m_RowSize; }

private:
    // The entry of a column (given by its row-0 field) in a row.
    const char* ColumnAt(const char* const* column, uint32_t row) const;
    template <class Key>
    int32_t FindInRows(const Key& name, int32_t hint) const;

    const char* const* m_Names;
    const char* const* m_AlternateNames;
    const void* m_TableBase;
    std::size_t m_RowSize;
    uint32_t m_Count = 0;
};
