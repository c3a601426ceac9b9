/*
 * Exercises CDynamicList, a growing list of names with a value, a description and an enabled flag,
 * and its typed form for float and pointer values. Lookups by name and by value answer an index or
 * -1. The tests also cover removal, swapping and what a copy takes over.
 */
#include "core/lists/DynamicList.h"

#include "core/strings/JString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A declaration is enough, as the list below only holds pointers to it.
class CClassInfo;

namespace {

// Stays within the count because GetItemName gives null outside it, and a std::string must not be
// built from null.
std::vector<std::string> NamesOf(const CVirtualArray& list)
{
    std::vector<std::string> names;
    for (uint32_t i = 0; i < list.GetCount(); ++i)
        names.emplace_back(list.GetItemName(static_cast<int32_t>(i)));
    return names;
}

TEST(DynamicList, AddsEntriesInOrderAndFindsThemByNameAndValue)
{
    CDynamicList list;
    EXPECT_EQ(list.Add("Red", 0xFF0000u), 0);
    EXPECT_EQ(list.AddEntry(CJString("Green"), 0x00FF00u), 1);
    EXPECT_EQ(list.AddItem("Sounds/Blue.wav"), 2);
    // A name may occur twice; it gets an entry of its own.
    EXPECT_EQ(list.AddItem(CJString("Green")), 3);

    EXPECT_EQ(list.GetCount(), 4u);
    EXPECT_EQ(list.GetValue(0), 0xFF0000u);
    EXPECT_EQ(list.GetValue(2), 0u);
    EXPECT_EQ(list.FindByValue(0x00FF00u), 1);
    // Entries 2 and 3 were both added without a value and hold 0, and the first one is answered.
    EXPECT_EQ(list.FindByValue(0u), 2);
    EXPECT_EQ(list.FindByValue(7u), -1);

    // Case is ignored, and an entry at the hint that matches wins: Green with hint 3 gives 3. Hint
    // 40 is outside the list, so the search finds 1. Other/BLUE.WAV finds Sounds/Blue.wav by its
    // last part alone, but Blue without the extension does not.
    struct Case {
        const char* key;
        int32_t hint;
        int32_t expected;
    } const cases[] = {
        {"red", -1, 0}, {"GREEN", -1, 1}, {"Green", 3, 3}, {"Green", 40, 1}, {"Other/BLUE.WAV", -1, 2},
        {"Blue", -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(list.Find(c.key, c.hint), c.expected) << c.key;
        EXPECT_EQ(list.Find(CJString(c.key), c.hint), c.expected) << c.key;
    }
    EXPECT_EQ(list.FindOrReportMissing("RED", -1), 0);
}

TEST(DynamicList, ItemNameIsNullOutsideTheList)
{
    CDynamicList list;
    list.Add("Only", 1);
    EXPECT_STREQ(list.GetItemName(0), "Only");
    EXPECT_EQ(list.GetItemName(1), nullptr);
    EXPECT_EQ(list.GetItemName(-1), nullptr);
}

TEST(DynamicList, KeepsDescriptionsAndEnabledFlagsPerEntry)
{
    CDynamicList list;
    list.Add("A", 1);
    list.Add("B", 2);
    EXPECT_TRUE(list.GetItemDescription(0).IsEmpty());
    EXPECT_TRUE(list.IsItemEnabled(1));

    list.SetItemDescription(1, CJString("The second"));
    list.SetItemEnabled(0, false);
    EXPECT_STREQ(list.GetItemDescription(1).GetText(), "The second");
    EXPECT_FALSE(list.IsItemEnabled(0));
    EXPECT_TRUE(list.IsItemEnabled(1));
    EXPECT_EQ(list.GetEntry(1)->m_Value, 2u);
    CJString text;
    EXPECT_STREQ(list.GetItemText(text, 1).GetText(), "B");
}

TEST(DynamicList, RemovesSwapsAndClearsEntries)
{
    CDynamicList list;
    // The value is the letter's own code, so the swap below can show that values move with their
    // names.
    for (const char* name : {"A", "B", "C", "D"})
        list.Add(name, static_cast<unsigned>(name[0]));

    list.RemoveItem(1);
    EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"A", "C", "D"}));
    // Three entries are left, so 3 is just past the end; this and -1 are ignored.
    list.RemoveItem(3);
    list.RemoveItem(-1);
    EXPECT_EQ(list.GetCount(), 3u);

    list.SwapItems(0, 2);
    EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"D", "C", "A"}));
    EXPECT_EQ(list.GetValue(0), static_cast<unsigned>('D'));

    list.Clear();
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(list.Find("A", -1), -1);
}

TEST(DynamicList, CopyTakesNamesAndValuesButNotDescriptionsOrFlags)
{
    CDynamicList original;
    original.Add("A", 10);
    original.Add("B", 20);
    original.SetItemDescription(0, CJString("first"));
    original.SetItemEnabled(1, false);
    const int32_t originalId = original.GetListId();

    CDynamicList copy(original);
    EXPECT_EQ(NamesOf(copy), NamesOf(original));
    EXPECT_EQ(copy.GetValue(1), 20u);
    EXPECT_TRUE(copy.GetItemDescription(0).IsEmpty());
    EXPECT_TRUE(copy.IsItemEnabled(1));
    // A copy gets an id of its own.
    EXPECT_NE(copy.GetListId(), originalId);

    // Changing the copy must not reach the original, so descriptions are not shared.
    copy.SetItemDescription(1, CJString("changed"));
    EXPECT_TRUE(original.GetItemDescription(1).IsEmpty());
}

TEST(TypedDynamicList, FloatListFindsNamedSpecialValues)
{
    CTypedDynamicList<float> named;
    named.Add("Forever", -1.0f);
    named.Add("Never", 0.0f);
    // Added without a value it holds 0.0, the same as Never, yet searching for 0.0 finds Never
    // because it comes first.
    named.AddItem("Default");
    EXPECT_EQ(named.FindByValue(-1.0f), 0);
    EXPECT_EQ(named.FindByValue(0.0f), 1);
    EXPECT_EQ(named.FindByValue(0.5f), -1);
    EXPECT_EQ(named.GetValue(2), 0.0f);

    const CTypedDynamicList<float> copy(named);
    EXPECT_EQ(copy.FindByValue(-1.0f), 0);
    EXPECT_EQ(copy.Find("forever", -1), 0);
}

TEST(TypedDynamicList, ClassInfoListAddsNullByName)
{
    CTypedDynamicList<CClassInfo*> classes;
    // Without a value the pointer is null, and null can be searched for like another value.
    EXPECT_EQ(classes.AddItem("CSprite"), 0);
    EXPECT_EQ(classes.GetValue(0), nullptr);
    EXPECT_EQ(classes.FindByValue(nullptr), 0);
}

} // namespace
