#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/libraries/ObjectArrayTemplate.h"
#include "object/properties/PropertyArrayProperty.h"

#include <cstdint>

class CItemType;
class CListProperty;

// One costume piece with its looks.
class CItem : public CObject {
    TATTERLY_DECLARE_CLASS(CItem)

public:
    CItem() { ConstructMembers(); }
    ~CItem() override { DestroyMembers(); }

    // The item type's entry; null only while the item type library is empty.
    CItemType* GetItemType() const;
    // The station type index of the item's type, -1 without one.
    int32_t GetStationType() const;
    // The item's own "Sort Order", or its type's when that is 0.
    int32_t GetSortOrder() const;
    bool Excludes(int32_t item) const;
    // The sort key of the item library's entry; 0 while the library is empty.
    static int32_t GetSortOrderOf(int32_t item);

    // A list property choosing an entry of the item library: the element of every list of items.
    static CListProperty* NewItemChoice(const char* displayName, int32_t memberOffset, int32_t valueSize);

    // Sequence list indices; 0 is none.
    int32_t m_Appearance = 0;
    int32_t m_AppearanceWhenBlockedByHat = 0;
    int32_t m_HighlightSequence = 0;
    int32_t m_UndiscoveredSequence = 0;
    // Index in the item type library.
    int32_t m_ItemType = 0;
    bool m_BlocksHair = false;
    // Item library indices of the pieces that cannot be worn with this one.
    CPropertyArray<int32_t> m_ItemsExcludedByThisItem;
    // 0 sorts by the item type's order.
    uint32_t m_SortOrder = 0;
    bool m_NeedsBackground = false;
};

template <>
struct CObjectFileTraits<CItem> {
    static constexpr CObjectFileKind kKind{"Item.txt"};
};

// "Item": every "Item.txt" file under "Resources", listed on first use.
CObjectArrayTemplate<CItem>* GetItemArray();
