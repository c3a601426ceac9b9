/*
 * Checks how an array member of CTestAllKinds changes size and how it is read from and written to
 * object text. The size tests call SetCount on a fresh object and look at the member's count,
 * capacity and contents. The text tests let ReadText build a whole object and then inspect the
 * array it filled. ArrayProperty supplies the property under test from the class's own property
 * list.
 */
#include "../TestObjects.h"
#include "../TextSupport.h"

#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/PropertyArrayProperty.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The lookup result is dereferenced and cast without a check, so the name must be that of an array
// property of CTestAllKinds.
const CPropertyArrayProperty& ArrayProperty(const char* name)
{
    return static_cast<const CPropertyArrayProperty&>(*CTestAllKinds::SGetClassInfo()->FindProperty(name));
}

TEST(PropertyArrayProperty, GrowsByDoublingAndShrinksOnlyWhenMostlyUnused)
{
    const CPropertyArrayProperty& numbers = ArrayProperty("Numbers");
    // A full array gets twice the new count when it grows: 9 items after 8 of 8 slots give 18, and
    // 1 item after none gives 2. Five items still fit in 10 slots, so that row keeps its capacity.
    struct Case {
        int32_t count;
        int32_t capacity;
        int32_t newCount;
        int32_t newCapacity;
    } const cases[] = {
        {8, 8, 9, 18},
        {400, 400, 10, 10},  // 10 + 10 / 16
        {20, 20, 1, 20},     // never below 20 slots
        {100, 100, 5, 5},
        {3, 10, 5, 10},
        {0, 0, 1, 2},
    };
    for (const Case& c : cases) {
        CTestAllKinds object;
        // With true as the last argument the capacity becomes exactly the count asked for. The
        // next call then lowers the count and leaves spare slots, as in the row with 3 items in
        // 10.
        numbers.SetCount(&object, c.capacity, -1, true);
        numbers.SetCount(&object, c.count);
        ASSERT_EQ(object.m_Numbers.m_Capacity, c.capacity);
        numbers.SetCount(&object, c.newCount);
        EXPECT_EQ(object.m_Numbers.m_Count, c.newCount);
        EXPECT_EQ(object.m_Numbers.m_Capacity, c.newCapacity) << c.count << "/" << c.capacity << " to " << c.newCount;
    }
}

TEST(PropertyArrayProperty, InsertsAndRemovesRunsAtAPosition)
{
    const CPropertyArrayProperty& words = ArrayProperty("Words");
    for (const bool roomy : {false, true}) {
        CTestAllKinds object;
        // Ten slots reserved up front are enough for the six strings needed later.
        if (roomy)
            words.SetCount(&object, 10, -1, true);
        words.SetCount(&object, 4);
        for (int32_t i = 0; i < 4; ++i)
            object.m_Words[i].Format("w%d", i);
        // Growing from 4 to 6 at position 1 opens two empty strings at indices 1 and 2 and moves
        // w1 to w3 up by two.
        words.SetCount(&object, 6, 1);
        const char* const expected[] = {"w0", "", "", "w1", "w2", "w3"};
        for (int32_t i = 0; i < 6; ++i)
            EXPECT_STREQ(object.m_Words[i].GetText(), expected[i]) << i << (roomy ? " in place" : " moved");
        // Going from 6 to 3 at position 1 removes indices 1 to 3, which are the two empty strings
        // and w1.
        words.SetCount(&object, 3, 1);
        const char* const left[] = {"w0", "w2", "w3"};
        for (int32_t i = 0; i < 3; ++i)
            EXPECT_STREQ(object.m_Words[i].GetText(), left[i]) << i << (roomy ? " in place" : " moved");
    }
}

TEST(PropertyArrayProperty, ReadsBlocksWhateverTheirCountLineSays)
{
    // The lines that follow decide the number of elements, so a count of 3 with two Number lines
    // gives two. In the row with -4, the unknown name and its nested braces are skipped without
    // ending the array.
    struct Case {
        const char* block;
        const char* numbers;
    } const cases[] = {
        {"Numbers=Array\r\n{\r\nItem Count=3\r\nNumber=1\r\nNumber=2\r\n}\r\n", "1 2"},
        {"Numbers=Array\r\n{\r\nNumber=1\r\nNumber=2\r\nNumber=3\r\n}\r\n", "1 2 3"},
        {"Numbers=Array\r\n{\r\nItem Count=1\r\nNumber=1\r\nNumber=2\r\n}\r\n", "1 2"},
        {"Numbers=Array\r\n{\r\nArray Count=2000000000\r\nNumber=5\r\n}\r\n", "5"},
        {"Numbers=Array\r\n{\r\nItem Count=-4\r\nNumber=5\r\nOther=1\r\n{\r\n}\r\n}\r\n", "5"},
        {"Numbers=Array\r\n{\r\n}\r\n", ""},
        {"Number=4\r\nNumber=6\r\n", "4 6"},                    // one element per line in the object's body
        {"Numbers=2\r\n", "2"},                                // not a block: one element
    };
    for (const Case& c : cases) {
        const std::string text = std::string("CTestAllKinds\r\n{\r\n") + c.block + "}\r\n";
        std::unique_ptr<CObject> object(ReadText(text));
        ASSERT_NE(object, nullptr) << c.block;
        std::string numbers;
        const auto& read = static_cast<CTestAllKinds&>(*object);
        for (int32_t i = 0; i < read.m_Numbers.GetCount(); ++i)
            numbers += (i ? " " : "") + std::to_string(read.m_Numbers[i]);
        EXPECT_EQ(numbers, c.numbers) << c.block;
    }
}

TEST(PropertyArrayProperty, AnEmptyLineEndsTheBlock)
{
    // Number=2 comes after the block has ended, but a Number line in the object's body also adds
    // an element, so both are counted.
    std::unique_ptr<CObject> object(
        ReadText("CTestAllKinds\r\n{\r\nNumbers=Array\r\n{\r\nNumber=1\r\n\r\nNumber=2\r\n}\r\nInt=9\r\n}\r\n"));
    ASSERT_NE(object, nullptr);
    const auto& read = static_cast<CTestAllKinds&>(*object);
    // The array's own brace closed the object, and the line after the empty one was read in its body.
    EXPECT_EQ(read.m_Numbers.GetCount(), 2);
    EXPECT_EQ(read.m_Int, 5);
}

TEST(PropertyArrayProperty, ItemNamesNameTheElements)
{
    // One element per name whatever the data declares or appends: a count line and lines outside the block do not
    // add elements that no name could be written under.
    std::unique_ptr<CObject> object(ReadText("CTestAllKinds\r\n{\r\nShades=Array\r\n{\r\nItem Count=9\r\nblue=0.75\r\n"
                                             "Purple=1\r\nRed=0.5\r\n}\r\nGreen=0.125\r\nShades=0.5\r\n}\r\n"));
    ASSERT_NE(object, nullptr);
    auto& read = static_cast<CTestAllKinds&>(*object);
    // The index comes from the name and not from the line order: blue is read first yet lands at
    // 2. Purple matches no name and is dropped.
    ASSERT_EQ(read.m_Shades.GetCount(), 3);
    EXPECT_EQ(read.m_Shades[0], 0.5f);
    EXPECT_EQ(read.m_Shades[1], 0.125f);
    EXPECT_EQ(read.m_Shades[2], 0.75f);
    // Writing uses the property's own spelling and order, so the lower-case blue comes back as
    // Blue on the last line.
    EXPECT_NE(WriteText(read).find("\tShades=Array\r\n\t{\r\n\t\tRed=0.5\r\n\t\tGreen=0.125\r\n\t\tBlue=0.75\r\n\t}"),
              std::string::npos);
    EXPECT_TRUE(ArrayProperty("Shades").AcceptsName(CJString("green")));
    EXPECT_FALSE(ArrayProperty("Shades").AcceptsName(CJString("Purple")));
}

} // namespace
