#pragma once

#include "core/lists/StaticContentsList.h"

#include <cstdint>

// One row of a code table: the code a property stores and the names that choose it.
struct CCodeTableRow {
    int32_t m_Code;
    const char* m_Name;
    // Null when the code has no second name.
    const char* m_AlternateName;
};

// The choices of a list-valued property over a static code table, ended by a row whose name is null: for example
// the worker states "Idle" (0) to "Moving Back" (4).
class CCodeTableList : public CStaticContentsList {
public:
    explicit CCodeTableList(const CCodeTableRow* table);

    const CCodeTableRow* GetTable() const { return static_cast<const CCodeTableRow*>(GetTableBase()); }
    // The row's code, which list properties that store codes keep in place of the index; 0 outside the table.
    uint32_t GetItemData(int32_t index) const override;
};
