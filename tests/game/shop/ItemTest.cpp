#include "game/shop/goods/Item.h"

#include "game/shop/goods/ItemType.h"

#include "ItemShelf.h"

#include <gtest/gtest.h>

namespace {

using ItemTest = ItemShelfTest;

} // namespace

TEST_F(ItemTest, SortsByItsOwnOrderOrElseByItsTypes)
{
    struct Case {
        const char* item;
        int32_t sortOrder;
        int32_t stationType;
    } const cases[] = {
        {"Crown", 7, 2}, {"Helmet", 5, 2}, {"Cape", 3, 1}, {"Vest", 4, 1}, {"Boots", 1, 0},
    };
    for (const Case& c : cases) {
        const CItem& item = *GetItemArray()->GetAt(Item(c.item));
        EXPECT_EQ(item.GetSortOrder(), c.sortOrder) << c.item;
        EXPECT_EQ(CItem::GetSortOrderOf(Item(c.item)), c.sortOrder) << c.item;
        EXPECT_EQ(item.GetStationType(), c.stationType) << c.item;
    }
    EXPECT_EQ(GetItemArray()->GetAt(Item("Crown"))->GetItemType(), GetItemTypeArray()->GetAt(Type("Hat")));
}

TEST_F(ItemTest, ReadsItsFileWithTheSortOrderKeptInItsRange)
{
    struct Case {
        const char* text;
        uint32_t sortOrder;
    } const cases[] = {
        {"Sort Order=0", 0}, {"Sort Order=Sort By Type", 0}, {"Sort Order=1000", 999}, {"Sort Order=12", 12}};
    for (const Case& c : cases) {
        WriteObject("Read.txt", "CItem", {c.text, "Item Type=Shoes", "Needs Background=1", ExcludesLine("Crown")});
        CItem item;
        ASSERT_TRUE(item.LoadFromFile((m_Folder / "Resources/Read.txt").c_str(), 0));
        EXPECT_EQ(item.m_SortOrder, c.sortOrder) << c.text;
        EXPECT_EQ(item.m_ItemType, Type("Shoes"));
        EXPECT_TRUE(item.m_NeedsBackground);
        EXPECT_FALSE(item.m_BlocksHair);
        EXPECT_TRUE(item.Excludes(Item("Crown")));
        EXPECT_FALSE(item.Excludes(Item("Cape")));
    }
    const CItemType& hat = *GetItemTypeArray()->GetAt(Type("Hat"));
    EXPECT_TRUE(hat.m_GoesOnHead) << "the default";
}
