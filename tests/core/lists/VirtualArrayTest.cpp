/*
 * Tests the searching, id handling, notification and missing-item report that a virtual array
 * builds on top of a few overridden accessors. A small list over strings supplies the names and
 * logs which indexes a search reads, so the tests can check the order of comparisons as well as
 * the result. Searches run linearly or by bisection, with an optional hint, and fall back to the
 * file-name part of the key. The missing-item report ends the program, so those tests run as death
 * tests and match its text.
 */
#include "core/lists/VirtualArray.h"

#include "core/files/CurrentObjectFile.h"
#include "core/lists/ListIdPool.h"
#include "core/messages/GamePlugIn.h"
#include "core/messages/Message.h"
#include "core/strings/JString.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// A list over plain names that records which items a find looked at.
class CNameList : public CSimpleVirtualArray {
public:
    // The defaults give a list with neither a name nor a folder, for which the missing-item report
    // leaves out both phrases.
    explicit CNameList(std::vector<std::string> names, const char* listName = "", const char* folder = nullptr)
        : m_Names(std::move(names)), m_ListName(listName), m_Folder(folder)
    {
    }

    // Logs the index before it reads the name. The at() throws on an index out of range, so a
    // search that followed a stale hint would fail its test instead of reading stray memory.
    const char* GetItemName(int32_t index) const override
    {
        m_Probes.push_back(index);
        return m_Names.at(static_cast<size_t>(index)).c_str();
    }
    // Does not log its index: m_Probes holds only reads made through GetItemName(), which the
    // searches with a CJString key are expected to use too.
    CJString& GetItemNameString(CJString& name, int32_t index) const override
    {
        name = m_Names.at(static_cast<size_t>(index)).c_str();
        return name;
    }
    uint32_t GetCount() const override { return static_cast<uint32_t>(m_Names.size()); }
    CJString& GetListName(CJString& name) const override
    {
        name = m_ListName.c_str();
        return name;
    }
    const char* GetFolder() const override { return m_Folder; }

    // Mutable because the accessors that fill it are const. It grows until a test clears it, so a
    // test that compares probes clears it between searches.
    mutable std::vector<int32_t> m_Probes;

private:
    std::vector<std::string> m_Names;
    std::string m_ListName;
    const char* m_Folder;
};

// Runs a find with the key as a C string and as a CJString; both must agree.
int32_t FindBoth(const CVirtualArray& list, const char* key, int32_t hint)
{
    const int32_t byText = list.Find(key, hint);
    const int32_t byString = list.Find(CJString(key), hint);
    EXPECT_EQ(byText, byString) << "key " << key;
    return byText;
}

TEST(SimpleVirtualArray, FindsLinearlyWithoutCaseAndFallsBackToTheFileName)
{
    const CNameList list({"Art/Bell.txt", "Art/Horn.txt", "other/b.txt", "Gong"});
    // "Sub/B.TXT" equals no whole name, so the search goes on to compare "B.TXT" with the
    // file-name part of each item and finds "other/b.txt" at 2. An empty key matches nothing.
    struct Case {
        const char* key;
        int32_t hint;
        int32_t expected;
    } const cases[] = {
        {"gong", -1, 3},
        {"ART/HORN.TXT", -1, 1},
        {"Gong", 7, 3},      // a stale hint is not read
        {"Gong", -5, 3},
        {"Sub/B.TXT", -1, 2}, // only the file-name part matches
        {"Horn.txt", 0, 1},
        {"Missing", -1, -1},
        {"", -1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindBoth(list, c.key, c.hint), c.expected) << "key " << c.key << " hint " << c.hint;
}

TEST(SimpleVirtualArray, TriesTheHintFirstAndNeverAHintOfMinusOne)
{
    const CNameList list({"a", "b", "c", "d"});

    // The hint is right, so a single comparison settles the search.
    EXPECT_EQ(list.Find("c", 2), 2);
    EXPECT_EQ(list.m_Probes, std::vector<int32_t>{2});

    list.m_Probes.clear();
    // A hint of -1 means there is none: the scan starts at 0 and stops at the match.
    EXPECT_EQ(list.Find("c", -1), 2);
    EXPECT_EQ(list.m_Probes, (std::vector<int32_t>{0, 1, 2}));

    list.m_Probes.clear();
    // The hint 1 reads "b" and misses. The scan then starts over at 0 and does not skip the index
    // already tried, which gives the probes 1, 0, 1, 2, 3.
    EXPECT_EQ(list.Find(CJString("d"), 1), 3);
    EXPECT_EQ(list.m_Probes, (std::vector<int32_t>{1, 0, 1, 2, 3}));
}

TEST(SimpleVirtualArray, BisectsWhileSortedAndFallsBackToTheFileName)
{
    // Bisection needs the names in order without regard to case, so "Banana" stands between
    // "apple" and "cherry", and "!first" comes before the letters.
    CNameList list({"!first", "apple", "Banana", "cherry", "date", "x/eel.txt"});
    list.SetSorted(true);
    struct Case {
        const char* key;
        int32_t hint;
        int32_t expected;
    } const cases[] = {
        {"!FIRST", -1, 0}, {"apple", -1, 1}, {"banana", -1, 2}, {"CHERRY", 4, 3},
        {"date", 4, 4},    {"date", 99, 4},  {"fig", -1, -1},   {"y/EEL.TXT", -1, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindBoth(list, c.key, c.hint), c.expected) << "key " << c.key << " hint " << c.hint;
}

TEST(SimpleVirtualArray, BisectionProbesTheHintOrTheMiddleFirstAndStartsBangKeysAtZero)
{
    CNameList list({"!bang", "apple", "banana", "cherry", "date"});
    list.SetSorted(true);
    // For "cherry" without a usable hint, index 2 holds "banana", which is smaller, so 3 .. 4
    // remains; its middle rounds down to 3, the match. That makes two probes.
    struct Case {
        const char* key;
        int32_t hint;
        int32_t firstProbe;
        size_t probes;
    } const cases[] = {
        {"date", 4, 4, 1},   // the hint costs one comparison
        {"cherry", -1, 2, 2}, // the middle of 0 .. 4, then 3
        {"cherry", 12, 2, 2}, // a hint past the end is not probed
        {"!bang", 3, 0, 1},   // "!" starts at index 0 whatever the hint
    };
    for (const Case& c : cases) {
        for (const bool asString : {false, true}) {
            // The log must be emptied for each key form, or the first probe and the count would
            // include those of the search before.
            list.m_Probes.clear();
            const int32_t found = asString ? list.Find(CJString(c.key), c.hint) : list.Find(c.key, c.hint);
            EXPECT_NE(found, -1) << c.key;
            // Stops the test here on an empty log, because front() on an empty vector is
            // undefined.
            ASSERT_FALSE(list.m_Probes.empty()) << c.key;
            EXPECT_EQ(list.m_Probes.front(), c.firstProbe) << c.key;
            EXPECT_EQ(list.m_Probes.size(), c.probes) << c.key;
        }
    }
}

TEST(VirtualArray, FindByFileNameTakesThePartAfterEitherSeparator)
{
    const CNameList list({"one/two.txt", "a/b/C.TXT", "plain"});
    // Folders are dropped from both the key and the item, so "c.txt" meets "C.TXT" although the
    // folders differ.
    EXPECT_EQ(list.FindByFileName("x\\y\\c.txt"), 1);
    EXPECT_EQ(list.FindByFileName(CJString("z/PLAIN")), 2);
    // The extension belongs to the file name: "two" does not match "two.txt".
    EXPECT_EQ(list.FindByFileName("two"), -1);
    EXPECT_EQ(CNameList({}).FindByFileName("a"), -1);
}

TEST(ListIdPool, ReusesGivenBackIdsAndLowersTheCounterForTheNewest)
{
    CListIdPool pool;
    for (int32_t id = 0; id < 6; ++id)
        ASSERT_EQ(pool.Allocate(), id);
    // The counter stands at 6: 3 goes on the stack, 5 lowers the counter.
    pool.Release(3);
    pool.Release(5);
    // Ids on the stack go out before the counter is used: first 3, then the counter, which
    // Release(5) set back from 6 to 5, gives 5 and 6.
    EXPECT_EQ(pool.Allocate(), 3);
    EXPECT_EQ(pool.Allocate(), 5);
    EXPECT_EQ(pool.Allocate(), 6);
}

TEST(VirtualArray, KeepsItsListIdAndGivesItBackWhenDestroyed)
{
    int32_t id = -1;
    {
        CNameList list({"a"});
        id = list.GetListId();
        EXPECT_GE(id, 0);
        EXPECT_EQ(list.GetListId(), id);
    }
    // The pool hands out the very id the list had, which shows that the destructor released it.
    // The test then returns it so that the shared pool keeps no id taken.
    EXPECT_EQ(GetListIdPool().Allocate(), id);
    GetListIdPool().Release(id);
}

// A plug-in that keeps the list and index of the last item-added message and gives the answer the
// test has chosen. Constructing it is enough to have it receive messages.
class CItemAddedRecorder : public CGamePlugIn {
public:
    bool HandleMessage(CMessage& message) override
    {
        // The type has to be compared before the cast below, which is unchecked. Other messages
        // are answered with false, that is, as not handled.
        if (message.GetType() != CItemAddedToVirtualArrayMessage::GetTypeId())
            return false;
        const auto& added = static_cast<CItemAddedToVirtualArrayMessage&>(message);
        m_List = added.m_List;
        m_Index = added.m_Index;
        return m_Answer;
    }

    bool m_Answer = true;
    CVirtualArray* m_List = nullptr;
    int32_t m_Index = -1;
};

TEST(VirtualArray, NotifyItemAddedTellsThePlugInsAndAnswersWhetherOneHandledIt)
{
    CNameList list({"a", "b"});
    // With no recorder built yet, nobody handles the message and the answer is false.
    EXPECT_FALSE(list.NotifyItemAdded(1));

    CItemAddedRecorder recorder;
    EXPECT_TRUE(list.NotifyItemAdded(1));
    EXPECT_EQ(recorder.m_List, &list);
    EXPECT_EQ(recorder.m_Index, 1);

    // The plug-in still receives the message and records index 0; only its answer changes, and
    // NotifyItemAdded() passes that on.
    recorder.m_Answer = false;
    EXPECT_FALSE(list.NotifyItemAdded(0));
    EXPECT_EQ(recorder.m_Index, 0);
}

TEST(VirtualArray, FindOrReportMissingAnswersTheIndexOfAnItemThatIsThere)
{
    const CNameList list({"Bell", "Horn"});
    EXPECT_EQ(list.FindOrReportMissing("horn", -1), 1);
    // The hint 1 points at "Horn"; a wrong hint must lead to a further search and not to the fatal
    // report.
    EXPECT_EQ(list.FindOrReportMissing(CJString("BELL"), 1), 0);
}

// Sets the current object file name for one scope. The old name is saved in the initializer list,
// before the body replaces it, and the destructor puts it back.
class ScopedObjectFileName {
public:
    explicit ScopedObjectFileName(const char* name) : m_Saved(GetCurrentObjectFileName())
    {
        SetCurrentObjectFileName(CJString(name));
    }
    ~ScopedObjectFileName() { SetCurrentObjectFileName(m_Saved); }

private:
    CJString m_Saved;
};

// The tail of the report for a key given as a C string. It is compared letter for letter, so its
// spelling and its line ends must stay those of the report.
const char* const kExplanationByText =
    "\r\n\r\nThe item was referenced by \"Levels/One.txt\"\r\n\r\nThis could mean:\r\n\r\n   A) You recently got a new "
    "file, some art or a new proram EXE, possible \"Levels/One.txt\", and the new file requires some other new file, "
    "\"Gong\", to make them work.  You should be able to get these other files by doing a get.  It is also possable "
    "that someone else did not check these files in yet.  If doing a get doesn't fix the problem them find out who "
    "changed \"Levels/One.txt\" and ask them to add the new \"Gong\" files.\r\n\r\n or\r\n\r\n   B) You (or someone "
    "else) deleted \"Gong\" but it is being used by \"Levels/One.txt\".  You need to un-delete \"Gong\" or manually "
    "edit the text for \"Levels/One.txt\" to make it no longer reference \"Gong\"";

TEST(VirtualArrayDeathTest, AMissingItemEndsTheProgramWithTheFullReport)
{
    const CNameList list({"Bell", "Horn"}, "Sounds", "Data/Sounds");
    const std::string head = "The game is looking for some data or a file but can not find it.  The item we are "
                             "looking for is \"Gong\" which should be in the \"Sounds\" list located in the "
                             "\"Data/Sounds\" folder\r\n\r\nThat list does contain the following items but \"Gong\" "
                             "is missing:\r\n 0) Bell\r\n 1) Horn";
    // The statement runs in a child process, so the exit and the changed object file name do not
    // reach this one. The matcher reads what the child wrote to standard error, and the exit code
    // must be 255.
    EXPECT_EXIT(
        {
            ScopedObjectFileName source("Levels/One.txt");
            list.FindOrReportMissing("Gong", -1);
        },
        testing::ExitedWithCode(255),
        AllOf(HasSubstr("Fatal Not Found Error"), HasSubstr(head + kExplanationByText)));

    // The string form words its first explanation a little differently.
    EXPECT_EXIT(
        {
            ScopedObjectFileName source("Levels/One.txt");
            list.FindOrReportMissing(CJString("Gong"), -1);
        },
        testing::ExitedWithCode(255),
        AllOf(HasSubstr("Fatal Not Found Error"),
              HasSubstr("some art or a new program EXE, possible \"Levels/One.txt\""),
              HasSubstr("It is also passable that someone else"), Not(HasSubstr("proram")),
              Not(HasSubstr("possable"))));
}

TEST(VirtualArrayDeathTest, TheReportNamesTheListAndFolderAsTheyDiffer)
{
    // The folder is named only if it says more than the list name: "SOUNDS" equals "Sounds"
    // without regard to case and is left out, as are an empty and a null folder. The "\r\n" that
    // closes each expected text proves that nothing follows on that line.
    struct Case {
        const char* listName;
        const char* folder;
        const char* expected;
    } const cases[] = {
        {"Sounds", "SOUNDS", "\"Gong\" which should be in the \"Sounds\" list\r\n"},
        {"Sounds", "", "\"Gong\" which should be in the \"Sounds\" list\r\n"},
        {"Sounds", nullptr, "\"Gong\" which should be in the \"Sounds\" list\r\n"},
        {"", "Data/Sounds", "\"Gong\" which should be in the \"Data/Sounds\" folder\r\n"},
        {"", nullptr, "\"Gong\"\r\n"},
    };
    for (const Case& c : cases) {
        const CNameList list({"Bell"}, c.listName, c.folder);
        EXPECT_EXIT(list.FindOrReportMissing("Gong", -1), testing::ExitedWithCode(255), HasSubstr(c.expected))
            << c.listName << " / " << (c.folder ? c.folder : "null");
    }
}

TEST(VirtualArrayDeathTest, TheReportListsTenItemsAtMostAndSaysWhenTheListIsEmpty)
{
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i)
        names.push_back("Item" + std::to_string(i));
    // Of twelve items the report prints indexes 0 to 9 and then " ...", so "Item10" must not
    // appear.
    const CNameList twelve(names);
    EXPECT_EXIT(twelve.FindOrReportMissing("Gong", -1), testing::ExitedWithCode(255),
                AllOf(HasSubstr("is missing:\r\n 0) Item0\r\n 1) Item1"),
                      HasSubstr("\r\n 9) Item9\r\n ...\r\n\r\nThe item was referenced by"), Not(HasSubstr("Item10"))));

    const CNameList empty({});
    EXPECT_EXIT(empty.FindOrReportMissing(CJString("Gong"), -1), testing::ExitedWithCode(255),
                HasSubstr("\"Gong\"\r\n\r\n***List contains no items*** \r\n\r\nThe item was referenced by"));
}

TEST(VirtualArrayDeathTest, TheReportNamesTheReferringFileOrAnUnknownSource)
{
    const CNameList list({"Bell"});
    // No object file has been named here, and the report then blames "Program.EXE". Only a name
    // set to empty, as below, yields the unknown source.
    EXPECT_EXIT(list.FindOrReportMissing("Gong", -1), testing::ExitedWithCode(255),
                HasSubstr("The item was referenced by \"Program.EXE\""));
    EXPECT_EXIT(
        {
            ScopedObjectFileName source("");
            list.FindOrReportMissing("Gong", -1);
        },
        testing::ExitedWithCode(255), HasSubstr("The item was referenced by an unknown source\r\n"));
}

} // namespace
