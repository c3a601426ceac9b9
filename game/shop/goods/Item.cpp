/*
 * Describes a costume piece to the property system and answers questions about it by way of its
 * type. An item stores only the index of its type, and through that type it finds its station and,
 * when it has no order of its own, its sort key. Outfits use these answers to group, sort and
 * reject pieces.
 */
#include "game/shop/goods/Item.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/UintProperty.h"
#include "game/framework/ContentChoice.h"
#include "game/shop/goods/ItemType.h"

namespace {

void RegisterItem(CClassInfo* classInfo)
{
    classInfo->AddProperty(NewSequenceChoice("Appearance", TATTERLY_MEMBER(CItem, m_Appearance)));
    classInfo->AddProperty(
        NewSequenceChoice("Appearance when Blocked By Hat", TATTERLY_MEMBER(CItem, m_AppearanceWhenBlockedByHat)));
    classInfo->AddProperty(NewSequenceChoice("Highlight Sequence", TATTERLY_MEMBER(CItem, m_HighlightSequence)));
    classInfo->AddProperty(
        NewSequenceChoice("Undiscovered Sequence", TATTERLY_MEMBER(CItem, m_UndiscoveredSequence)));
    classInfo->AddProperty(new CListProperty("Item Type", TATTERLY_MEMBER(CItem, m_ItemType), GetItemTypeArray(),
                                             kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(
        new CBoolProperty("Blocks Hair", TATTERLY_MEMBER(CItem, m_BlocksHair), kPropertyListed, false, nullptr));
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Items Excluded By This Item", TATTERLY_MEMBER(CItem, m_ItemsExcludedByThisItem), "m_ItemsExcludedByThisItem",
        true, CItem::NewItemChoice("Item Excluded By This Item", 0, static_cast<int32_t>(sizeof(int32_t))),
        kPropertyListed));
    auto* const sortOrder =
        new CUintProperty("Sort Order", TATTERLY_MEMBER(CItem, m_SortOrder), kPropertyListed, 0, nullptr, 1, 999);
    // 0 lies outside the range of 1 to 999 and gets its own name, because GetSortOrder reads it as
    // a request for the type's order.
    sortOrder->AddNamedValue(0, "Sort By Type");
    classInfo->AddProperty(sortOrder);
    classInfo->AddProperty(new CBoolProperty("Needs Background", TATTERLY_MEMBER(CItem, m_NeedsBackground),
                                             kPropertyListed, false, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CItem, CObject, 1.0f, &RegisterItem)

CItemType* CItem::GetItemType() const
{
    return GetItemTypeArray()->GetAt(m_ItemType);
}

int32_t CItem::GetStationType() const
{
    const CItemType* const type = GetItemType();
    // -1 equals no library index, so such an item matches no station type.
    return type ? type->m_StationType : -1;
}

int32_t CItem::GetSortOrder() const
{
    // An own order of 15 wins over a type order of 40; an own order of 0 gives 40.
    if (m_SortOrder != 0)
        return static_cast<int32_t>(m_SortOrder);
    const CItemType* const type = GetItemType();
    return type ? type->m_SortOrder : 0;
}

// Reads one direction only: the other item may exclude this one without being listed here, so a
// full test asks both items.
bool CItem::Excludes(int32_t item) const
{
    for (int32_t i = 0; i < m_ItemsExcludedByThisItem.GetCount(); ++i)
        if (m_ItemsExcludedByThisItem[i] == item)
            return true;
    return false;
}

int32_t CItem::GetSortOrderOf(int32_t item)
{
    const CItem* const found = GetItemArray()->GetAt(item);
    return found ? found->GetSortOrder() : 0;
}

// Lists of items pass offset 0 and the size of one int32_t, since each element is a bare index.
CListProperty* CItem::NewItemChoice(const char* displayName, int32_t memberOffset, int32_t valueSize)
{
    return new CListProperty(displayName, memberOffset, valueSize, GetItemArray(), kPropertyListed, nullptr, nullptr);
}

CObjectArrayTemplate<CItem>* GetItemArray()
{
    static CObjectArrayTemplate<CItem> library("Item", "Resources");
    return &library;
}
