#pragma once

#include "core/lists/List.h"
#include "core/strings/JString.h"

#include <cstdint>

// A former name of a list's entry and the index it now answers to.
struct CRemapListItem {
    CJString m_OldName;
    int32_t m_Index = -1;
};

// Former names that a list consults when a name is not found, so data written before a rename still loads. The list
// owns its items: add them with `new`.
class CRemapList : public CList<CRemapListItem*> {
public:
    using CRemapListItem = ::CRemapListItem;

    CRemapList() = default;
    ~CRemapList() override;

    // The index stored with the first item whose former name equals the name without case, or -1.
    int32_t FindValue(const char* name) const;
    // Deletes every item, last first.
    void DeleteAll();
};
