/*
 * Checks how station types are listed, read from text files, written back and reset. A test writes
 * its files into a temporary resource folder before it first touches the type library, since that
 * first use takes the listing. A file's contents are read later, when its type is fetched, and
 * names of icons, slots and other types become indices into their libraries. The fixture therefore
 * fills the sequence and slot libraries before a type is read.
 */
#include "game/shop/stations/StationType.h"

#include "core/files/DataPath.h"
#include "core/files/FileListList.h"
#include "core/strings/JString.h"
#include "graphics/frames/ResourceFolderTest.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "game/progression/upgrades/UpgradeSlot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

// The text is built from the reported size and not from a terminating zero. The buffer belongs to
// the caller, so the unique_ptr frees it once the string has its copy.
std::string StationTypeText(CObject& object)
{
    uint32_t size = 0;
    const std::unique_ptr<uint8_t[]> text = object.WriteToMemory(size);
    return std::string(reinterpret_cast<const char*>(text.get()), size);
}

// Two icons in the sequence list and two upgrade slots, each after the first entry, which a choice of none takes; the station-type library lists the test's folder at its next use and is
// emptied again when the test ends.
class StationTypeTest : public ResourceFolderTest {
protected:
    // The lists are ordered by name, so Blank is 0, Hanger 1 and Scissors 2, and among the slots
    // "!None" is 0, Cutter 1 and Cutting Chair 2. The entries that the test file names are thus
    // not 0, and a property left unread cannot pass for one that was read.
    StationTypeTest()
    {
        Write("Resources/-Blank.TGA", MakeSolidTga(1, 1, 0));
        Write("Resources/-Hanger.TGA", MakeSolidTga(2, 2, 0xFF0000FF));
        Write("Resources/-Scissors.TGA", MakeSolidTga(2, 2, 0xFFFF0000));
        GetSequenceList().Open(nullptr, "Resources", 0);
        for (const char* slot : {"!None", "Cutter", "Cutting Chair"})
            Write(std::string("Resources/") + slot + ".UpgradeSlot.txt", "CUpgradeSlot\r\n{\r\n}\r\n");
        GetUpgradeSlotArray()->Open(nullptr, "Resources", 0);
    }
    // Taken down in the reverse order of use: the types first, then the slots and sequences that
    // their indices point into.
    ~StationTypeTest() override
    {
        Types().ClearEntries();
        Types().Open(nullptr, "Resources", 0);
        GetUpgradeSlotArray()->ClearEntries();
        GetUpgradeSlotArray()->Open(nullptr, "Resources", 0);
        GetSequenceList().ClearEntries();
    }

    static CObjectArrayTemplate<CStationType>& Types() { return *GetStationTypeArray(); }
    // Gives null for a name that is not listed, so a test can assert on it before use. Fetching
    // reads the file if it has not been read yet; the object stays the library's, and later calls
    // for the name return the same one.
    static CStationType* Type(const char* name)
    {
        const int32_t index = Types().Find(name, -1);
        return index < 0 ? nullptr : Types().GetAt(index);
    }
};

// The lines stand in the order and form in which a type is written, down to the tabs, line ends
// and short numbers such as 3.5, because the round trip compares the whole text. A property added
// to the type or moved within it needs the same change here.
const char kCutting[] = "CStationType\r\n{\r\n"
                        "\tName=Cutting\r\n"
                        "\tGo To Icon Frame Index=Scissors\r\n"
                        "\tHelp Me Icon Frame Index=Hanger\r\n"
                        "\tTime To Service Customer=3.5\r\n"
                        "\tAutomaticly Move Customer To Station=1\r\n"
                        "\tCan Be Done When Returns Are Full=1\r\n"
                        "\tMicro Game=\r\n"
                        "\tUpgrade Slot=Cutting Chair\r\n"
                        "\tAssistant Upgrade Slot=Cutter\r\n"
                        "\tRevenue=12.5\r\n"
                        "\tCustomer Stand Offset=4,-6.5\r\n"
                        "\tWorker Stand Offset=-20,80\r\n"
                        "\tHearts To Add When Work Started=1.5\r\n"
                        "\tSupress Wanted Station Balloon=1\r\n"
                        "\tGroup Pacifier Offset=7,8\r\n"
                        "\tCan Force Customer Visit=1\r\n"
                        "\tUsed To Calculate Stations To Visit=1\r\n"
                        "\tCustomers Sit Here=1\r\n"
                        "\tCustomers Stand Behind Counter Here=1\r\n"
                        "\tStation Type To Check For Group Pacifier=Waiting\r\n"
                        "\tAllow Queue With No Customer=0\r\n"
                        "\tCustomer Prop Offset=-3,9\r\n"
                        "\tDrop Prop On Top=1\r\n"
                        "\tBlocked By Full Return Bin=1\r\n"
                        "}\r\n";

} // namespace

// Files of another kind in the same folder must stay out of the list, and a file in a subfolder
// must be found.
TEST_F(StationTypeTest, FirstUseListsTheFolderForItsKindOnce)
{
    Write("Resources/Waiting.StationType.txt", "CStationType\r\n{\r\nName=Waiting\r\n}\r\n");
    Write("Resources/Floor/Cutting.StationType.txt", kCutting);
    Write("Resources/Waiting.Background.txt", "CBackgroundStyleSheet\r\n{\r\n}\r\n");

    // The first use in this test: the files above have to exist by now to be listed.
    CObjectArrayTemplate<CStationType>& types = Types();
    EXPECT_EQ(GetStationTypeArray(), &types);
    const int32_t registered = GetFileListList().IndexOfObject(&types);
    ASSERT_GE(registered, 0);
    EXPECT_STREQ(GetFileListList().GetItemName(registered), "Station Type");
    // The subfolder is part of an entry's name and takes part in the ordering, so "Floor/Cutting"
    // comes before "Waiting". The background file shares the name "Waiting" but has another kind
    // in its file name, so it adds no second entry.
    EXPECT_EQ(ListNames(types), "Floor/Cutting,Waiting");
    EXPECT_STREQ(types.GetFolder(), "Resources");

    Write("Resources/Register.StationType.txt", "CStationType\r\n{\r\n}\r\n");
    EXPECT_EQ(types.GetCount(), 2u) << "listed at the first use only";
}

TEST_F(StationTypeTest, ReadsEveryPropertyAndWritesItBack)
{
    // The cutting type names "Waiting" for its group pacifier, so this file must be listed for the
    // name to resolve. With the two files Cutting is 0 and Waiting is 1.
    Write("Resources/Waiting.StationType.txt", "CStationType\r\n{\r\nName=Waiting\r\n}\r\n");
    Write("Resources/Cutting.StationType.txt", kCutting);

    // Lower case on purpose: lookup by name ignores case.
    CStationType* const cutting = Type("cutting");
    ASSERT_NE(cutting, nullptr);
    EXPECT_STREQ(cutting->m_Name.GetText(), "Cutting");
    EXPECT_EQ(cutting->m_GoToIconFrameIndex, GetSequenceList().Find("Scissors", -1));
    EXPECT_EQ(cutting->m_HelpMeIconFrameIndex, GetSequenceList().Find("Hanger", -1));
    // Exact comparison works here because 3.5, like the other fractions in the file, has an exact
    // binary form.
    EXPECT_EQ(cutting->m_TimeToServiceCustomer, 3.5f);
    EXPECT_EQ(cutting->m_UpgradeSlot, GetUpgradeSlotArray()->Find("Cutting Chair", -1));
    EXPECT_EQ(cutting->m_AssistantUpgradeSlot, GetUpgradeSlotArray()->Find("Cutter", -1));
    EXPECT_EQ(cutting->m_Revenue, 12.5f);
    EXPECT_EQ(cutting->m_HeartsToAddWhenWorkStarted, 1.5f);
    EXPECT_EQ(cutting->m_StationTypeToCheckForGroupPacifier, Types().Find("Waiting", -1));
    struct Point {
        const char* name;
        float x, y;
        const float* actual;
    } const points[] = {
        {"Customer Stand Offset", 4.0f, -6.5f, cutting->m_CustomerStandOffset},
        {"Worker Stand Offset", -20.0f, 80.0f, cutting->m_WorkerStandOffset},
        {"Group Pacifier Offset", 7.0f, 8.0f, cutting->m_GroupPacifierOffset},
    };
    for (const Point& p : points) {
        EXPECT_EQ(p.actual[0], p.x) << p.name;
        EXPECT_EQ(p.actual[1], p.y) << p.name;
    }
    // Compared as whole numbers, apart from the table of float pairs above.
    EXPECT_EQ(cutting->m_CustomerPropOffset[0], -3);
    EXPECT_EQ(cutting->m_CustomerPropOffset[1], 9);
    // The rows expect true. "Allow Queue With No Customer" is on by default and the file turns it
    // off, so its value goes in negated.
    struct Flag {
        const char* name;
        bool value;
    } const flags[] = {
        {"Automaticly Move Customer To Station", cutting->m_AutomaticlyMoveCustomerToStation},
        {"Can Be Done When Returns Are Full", cutting->m_CanBeDoneWhenReturnsAreFull},
        {"Supress Wanted Station Balloon", cutting->m_SupressWantedStationBalloon},
        {"Can Force Customer Visit", cutting->m_CanForceCustomerVisit},
        {"Used To Calculate Stations To Visit", cutting->m_UsedToCalculateStationsToVisit},
        {"Customers Sit Here", cutting->m_CustomersSitHere},
        {"Customers Stand Behind Counter Here", cutting->m_CustomersStandBehindCounterHere},
        {"Allow Queue With No Customer", !cutting->m_AllowQueueWithNoCustomer},
        {"Drop Prop On Top", cutting->m_DropPropOnTop},
        {"Blocked By Full Return Bin", cutting->m_BlockedByFullReturnBin},
    };
    for (const Flag& f : flags)
        EXPECT_TRUE(f.value) << f.name << " differs from its default";

    // Also covers what the checks above pass over, such as the empty "Micro Game" line.
    EXPECT_EQ(StationTypeText(*cutting), kCutting);
}

TEST_F(StationTypeTest, AnEmptyFileGivesTheDefaults)
{
    Write("Resources/Plain.StationType.txt", "CStationType\r\n{\r\n}\r\n");

    CStationType* const plain = Type("Plain");
    ASSERT_NE(plain, nullptr);
    // The name is a property of its own and is not filled in from the file name "Plain".
    EXPECT_STREQ(plain->m_Name.GetText(), "default");
    // Index 0 is the list's first entry, which stands for no choice.
    EXPECT_EQ(plain->m_GoToIconFrameIndex, 0);
    EXPECT_EQ(plain->m_UpgradeSlot, 0);
    EXPECT_EQ(plain->m_TimeToServiceCustomer, 2.0f);
    // With this offset the worker of a station at (500, 200) stands at (465, 295).
    EXPECT_EQ(plain->m_WorkerStandOffset[0], -35.0f);
    EXPECT_EQ(plain->m_WorkerStandOffset[1], 95.0f);
    EXPECT_TRUE(plain->m_AllowQueueWithNoCustomer);
    EXPECT_FALSE(plain->IsCashRegister());
}

TEST_F(StationTypeTest, LevelStartClearsTheGroupPacifierStateOfEveryType)
{
    Write("Resources/Waiting.StationType.txt", "CStationType\r\n{\r\n}\r\n");
    Write("Resources/Cutting.StationType.txt", "CStationType\r\n{\r\n}\r\n");
    Write("Resources/Unused.StationType.txt", "CStationType\r\n{\r\n}\r\n");
    // Only these two are fetched and so read; "Unused" is listed but stays unread.
    for (const char* name : {"Waiting", "Cutting"}) {
        CStationType* const type = Type(name);
        ASSERT_NE(type, nullptr) << name;
        type->m_GroupPacifierRunning = true;
        type->m_GroupPacifierSecondsPerHeart = 4.0f;
    }
    // Copied while the original's pacifier state is still set, so a copy that took it along would
    // show it.
    CStationType copy;
    copy.CopyFrom(*Type("Waiting"));
    EXPECT_FALSE(copy.m_GroupPacifierRunning) << "run-time state is not a property";

    ResetStationTypeRunTimeValues();
    // Asked through the index alone, since fetching the type would read it and spoil the check.
    EXPECT_FALSE(Types().IsItemLoaded(Types().Find("Unused", -1))) << "a type not read yet is left unread";
    for (const char* name : {"Waiting", "Cutting"}) {
        EXPECT_FALSE(Type(name)->m_GroupPacifierRunning) << name;
        EXPECT_EQ(Type(name)->m_GroupPacifierSecondsPerHeart, 0.0f) << name;
    }
}

using StationTypeDeathTest = StationTypeTest;

// Googletest runs suites whose names end in "DeathTest" ahead of the others, which is why this
// test has its own suite name.
TEST_F(StationTypeDeathTest, RefusesAFileOfAnotherClass)
{
    Write("Resources/Wrong.StationType.txt", "CSequenceOfCoordinates\r\n{\r\n}\r\n");
    // Finding the entry only lists the folder; fetching it reads the file and meets the wrong
    // class. The statement runs in a child process, so the exit does not end the test program. In
    // the pattern ".*" stands for the path, and the escaped dot matches a real full stop.
    EXPECT_EXIT(Types().GetAt(Types().Find("Wrong", -1)), testing::ExitedWithCode(255),
                "Fatal Error: Error loading file .*\\.  File contains invalid class type of CSequenceOfCoordinates");
}
