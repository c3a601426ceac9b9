/*
 * Exercises a growable array with plain numbers and with records that own a string, then a
 * remapping list that answers the number stored for a former name. Each test builds its own list,
 * so no state passes between them.
 */
#include "core/lists/List.h"

#include "core/lists/RemapList.h"
#include "core/strings/JString.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(List, GrowsToTwiceTheCapacityAndKeepsEveryElement)
{
    CList<uint32_t> list;
    std::vector<uint32_t> capacities;
    for (uint32_t i = 0; i < 9; ++i) {
        EXPECT_EQ(list.Add(i * 10), i);
        capacities.push_back(list.GetCapacity());
    }
    // The capacity is read after each Add: the fifth element finds 4 of 4 places used and doubles
    // them to 8, the ninth doubles 8 to 16.
    EXPECT_EQ(capacities, (std::vector<uint32_t>{1, 2, 4, 4, 8, 8, 8, 8, 16}));
    for (uint32_t i = 0; i < 9; ++i)
        EXPECT_EQ(list[i], i * 10);
}

TEST(List, HoldsRecordsThatAreNotPlainBytes)
{
    struct SNamed {
        CJString m_Name;
        int32_t m_Number = 0;
    };
    CList<SNamed> list;
    for (int32_t i = 0; i < 4; ++i) {
        CJString name;
        name.Format("Item %d", i);
        list.Add(SNamed{name, i});
    }
    // An element added from the list itself survives the growth it causes.
    list.Add(list[0]);
    ASSERT_EQ(list.GetCount(), 5u);
    EXPECT_EQ(list.GetCapacity(), 8u);
    EXPECT_STREQ(list[3].m_Name.GetText(), "Item 3");
    EXPECT_STREQ(list[4].m_Name.GetText(), "Item 0");

    list.RemoveAt(0);
    // Index 17 is past the end and must change nothing, so five items less the one at index 0
    // leave four.
    list.RemoveAt(17);
    EXPECT_EQ(list.GetCount(), 4u);
    EXPECT_EQ(list[0].m_Number, 1);

    const uint32_t capacity = list.GetCapacity();
    list.RemoveAll();
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(list.GetCapacity(), capacity);
}

TEST(RemapList, FindsTheIndexOfTheFirstMatchingFormerName)
{
    CRemapList remap;
    EXPECT_EQ(remap.FindValue("Anything"), -1);
    remap.Add(new CRemapList::CRemapListItem{CJString("Old Bell"), 4});
    remap.Add(new CRemapList::CRemapListItem{CJString("old bell"), 9});
    remap.Add(new CRemapList::CRemapListItem{CJString("Horn"), 2});
    // Names match without regard to case and the earliest item wins, hence 4 and not 9.
    EXPECT_EQ(remap.FindValue("OLD BELL"), 4);
    EXPECT_EQ(remap.FindValue("horn"), 2);
    EXPECT_EQ(remap.FindValue("Gong"), -1);

    remap.DeleteAll();
    EXPECT_EQ(remap.GetCount(), 0u);
    EXPECT_EQ(remap.FindValue("Horn"), -1);
    // The destructor deletes what is left.
    remap.Add(new CRemapList::CRemapListItem{CJString("Gong"), 1});
}

} // namespace
