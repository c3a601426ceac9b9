/*
 * Tests lists that read their item names straight out of constant tables. A table is walked row by
 * row until a name is null, which gives the count; finds then compare a key with the name column,
 * an alternate column if there is one, and last the file-name part of the key.
 */
#include "core/lists/StaticContentsList.h"

#include "core/lists/CodeTableList.h"
#include "core/strings/JString.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

// The closing row repeats code 0 of "Idle", so only its null name can mark the end.
const CCodeTableRow kWorkerStates[] = {
    {0, "Idle", nullptr},
    {1, "Moving To Station", "Walking"},
    {2, "Waiting For Return Bin", nullptr},
    {3, "Working At Station", "Busy"},
    {4, "Moving Back", nullptr},
    {0, nullptr, nullptr},
};

TEST(CodeTableList, CountsTheRowsBeforeTheFirstNullName)
{
    const CCodeTableList states(kWorkerStates);
    EXPECT_EQ(states.GetCount(), 5u);
    EXPECT_STREQ(states.GetItemName(2), "Waiting For Return Bin");
    EXPECT_EQ(states.GetTable()[4].m_Code, 4);
    CJString name;
    EXPECT_STREQ(states.GetItemNameString(name, 4).GetText(), "Moving Back");

    // The end row comes first here, so its alternate name must be neither counted nor found.
    const CCodeTableRow onlyEnd[] = {{7, nullptr, "Ignored"}};
    const CCodeTableList empty(onlyEnd);
    EXPECT_EQ(empty.GetCount(), 0u);
    EXPECT_EQ(empty.Find("Ignored", -1), -1);
}

TEST(CodeTableList, FindsByNameThenAlternateNameThenFileNameWithEitherKeyForm)
{
    const CCodeTableList states(kWorkerStates);
    // A hint is only a first guess: "Moving Back" is found at 4 with the right hint 4, the wrong
    // hint 1 and the out-of-range hint 9.
    struct Case {
        const char* key;
        int32_t hint;
        int32_t expected;
    } const cases[] = {
        {"idle", -1, 0},       {"MOVING BACK", -1, 4}, {"Moving Back", 4, 4}, {"Moving Back", 1, 4},
        {"Moving Back", 9, 4}, {"busy", -1, 3},        {"Walking", 0, 1},     {"Any/Folder/Idle", -1, 0},
        {"Asleep", -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(states.Find(c.key, c.hint), c.expected) << c.key;
        EXPECT_EQ(states.Find(CJString(c.key), c.hint), c.expected) << c.key;
    }
    EXPECT_EQ(states.FindOrReportMissing(CJString("Working At Station"), -1), 3);
}

// A row whose name is neither first nor followed by an alternate column.
struct SLayoutRow {
    double m_Weight;
    const char* m_Label;
    int32_t m_Order;
};

TEST(StaticContentsList, ReadsTheNameColumnOfAnyRowLayout)
{
    const SLayoutRow rows[] = {{0.5, "Small", 1}, {2.0, "Large", 2}, {1.0, nullptr, 3}};
    // The address of the first label and the row size together locate each name: the label of row
    // 1 lies sizeof(SLayoutRow) bytes after that of row 0.
    const CStaticContentsList list(&rows[0].m_Label, nullptr, rows, sizeof(SLayoutRow));
    EXPECT_EQ(list.GetCount(), 2u);
    EXPECT_STREQ(list.GetItemName(1), "Large");
    EXPECT_EQ(list.Find("large", -1), 1);
    EXPECT_EQ(list.Find("Medium", -1), -1);
    EXPECT_EQ(static_cast<const SLayoutRow*>(list.GetTableBase())[1].m_Order, 2);
    EXPECT_EQ(list.GetRowSize(), sizeof(SLayoutRow));
}

} // namespace
