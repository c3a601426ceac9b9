/*
 * Checks how objects are saved to and loaded from files on disk, each test in a temporary folder
 * of its own. SaveToFile and LoadFromFile work on an object that exists, while LoadObjectFromFile
 * makes one from the class line of the file. To tell whether a save wrote anything, the tests set
 * the file's time back with MakeOld and look whether it stays. Files are also compared byte by
 * byte with the object's text.
 */
#include "../TestObjects.h"
#include "../TextSupport.h"

#include "core/files/CurrentObjectFile.h"
#include "core/files/FileOpenFlags.h"
#include "core/strings/JString.h"
#include "object/forms/ObjectFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using std::filesystem::file_time_type;

// An old time, so that any rewrite shows in the file's time without waiting.
file_time_type MakeOld(const std::string& path)
{
    // Two days back is far more than the step in which file times are kept, so a rewrite cannot
    // land on the same time by chance. The returned value is what an untouched file must still
    // show.
    const file_time_type old = std::filesystem::last_write_time(path) - std::chrono::hours(48);
    std::filesystem::last_write_time(path, old);
    return old;
}

// Three saves: the first creates the file, the second has nothing new and must not touch it, and
// the third has another count and must write.
TEST(SaveToFile, AnUnchangedSaveLeavesTheFileAlone)
{
    TempFolder folder;
    const std::string path = folder / "Hat.Object.txt";
    CTestBase object;
    object.m_Count = 3;
    ASSERT_TRUE(object.SaveToFile(path.c_str(), 0));
    EXPECT_EQ(ReadWholeFile(path), WriteText(object));

    const file_time_type old = MakeOld(path);
    ASSERT_TRUE(object.SaveToFile(path.c_str(), 0));
    EXPECT_EQ(std::filesystem::last_write_time(path), old);

    object.m_Count = 4;
    ASSERT_TRUE(object.SaveToFile(path.c_str(), 0));
    EXPECT_NE(std::filesystem::last_write_time(path), old);
    EXPECT_EQ(ReadWholeFile(path), WriteText(object));
}

// Here an unchanged object is written again, unlike in the plain mode. The same flag has to be
// given for loading, since the file's bytes are not the object's text.
TEST(SaveToFile, TheCompressedModeWritesEveryTimeAndReadsBack)
{
    TempFolder folder;
    const std::string path = folder / "Stats.dat";
    CTestAllKinds object;
    object.m_Text = "saved";
    ASSERT_TRUE(object.SaveToFile(path.c_str(), kOpenCompressed));
    const file_time_type old = MakeOld(path);
    ASSERT_TRUE(object.SaveToFile(path.c_str(), kOpenCompressed));
    EXPECT_NE(std::filesystem::last_write_time(path), old);
    EXPECT_NE(ReadWholeFile(path), WriteText(object)) << "one compressed block";

    CTestAllKinds read;
    ASSERT_TRUE(read.LoadFromFile(path.c_str(), kOpenCompressed));
    EXPECT_TRUE(read.IsEqual(object));
}

// Two folders of the nested path are missing, so the save works only with the flag that makes
// them.
TEST(SaveToFile, RefusesPathsItMayNotWriteAndKeepsTheOldFile)
{
    TempFolder folder;
    CTestBase object;
    const std::string nested = folder / "New/Folder/Hat.txt";
    EXPECT_FALSE(object.SaveToFile(nested.c_str(), 0)) << "no such folder";
    EXPECT_TRUE(object.SaveToFile(nested.c_str(), kOpenMakeFolders)) << "its folders are made";
    EXPECT_EQ(ReadWholeFile(nested), WriteText(object));

    const std::string locked = folder.Write("Locked.txt", "old bytes");
    // Takes away the right to write. The file's old bytes must outlast both failed saves, so a
    // save may not empty the file before it knows it can write.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
    EXPECT_FALSE(object.SaveToFile(locked.c_str(), 0));
    EXPECT_FALSE(object.SaveToFile(locked.c_str(), kOpenMakeFolders)) << "the write itself fails and says so";
    EXPECT_EQ(ReadWholeFile(locked), "old bytes");
}

TEST(LoadFromFile, ReadsIntoTheObjectOrResetsIt)
{
    TempFolder folder;
    const std::string path = folder.Write("Base.txt", "CTestBase\r\n{\r\n\tCount=8\r\n}\r\n");
    CTestDerived derived;
    ASSERT_TRUE(derived.LoadFromFile(path.c_str(), 0)) << "a base's file reads into a derived object";
    EXPECT_EQ(derived.m_Count, 8);
    // The file has no line for the speed, so the property has its default.
    EXPECT_EQ(derived.m_Speed, 1.5f);

    // Set to something other than the default, so that the 0 after the failed load shows a reset
    // and not a leftover.
    derived.m_Count = 2;
    EXPECT_FALSE(derived.LoadFromFile((folder / "Missing.txt").c_str(), 0));
    EXPECT_EQ(derived.m_Count, 0);

    CTestOther other;
    // The file's class and CTestOther have no line of descent between them, unlike the base's file
    // above that a derived object accepts.
    const std::string derivedPath = folder.Write("Derived.txt", "CTestDerived\r\n{\r\n\tCount=8\r\n}\r\n");
    EXPECT_FALSE(other.LoadFromFile(derivedPath.c_str(), 0)) << "a sibling's file is refused";
}

// Counts the calls of the progress callback in the test below. It stands outside the test because
// the lambda there captures nothing.
int g_Progress = 0;

TEST(LoadObjectFromFile, CreatesTheRootByItsClassLineAndNamesTheFileWhileReading)
{
    TempFolder folder;
    const std::string path =
        folder.Write("Rules.Object.txt", "CTestAllKinds\r\n{\r\n\tInt=12\r\n\tNotes=multi-line\r\n{\r\nx\r\n\t}\r\n}\r\n");
    // Receives the loaded object's address. A failed load sets it back to null, which is checked
    // below while it still points to the first object.
    CObject* slot = nullptr;
    SetLoadProgressCallback([] { ++g_Progress; });
    std::unique_ptr<CObject> object(LoadObjectFromFile(path.c_str(), 0, false, &slot, false, true, nullptr));
    // The callback is taken back before the first assertion can leave the test, so later loads do
    // not add to the count.
    SetLoadProgressCallback(nullptr);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(slot, object.get());
    EXPECT_EQ(static_cast<CTestAllKinds&>(*object).m_Int, 12);
    EXPECT_EQ(g_Progress, 1);
    // The name that stands when no file is being read; the load must put it back when it ends.
    EXPECT_STREQ(GetCurrentObjectFileName().GetText(), "Program.EXE");

    // Cut off before the closing brace. The sixth argument is false here and the error text is
    // handed back to the caller instead.
    const std::string broken = folder.Write("Broken.txt", "CTestAllKinds\r\n{\r\n\tInt=12\r\n");
    CJString error;
    EXPECT_EQ(LoadObjectFromFile(broken.c_str(), 0, false, &slot, false, false, &error), nullptr);
    EXPECT_EQ(slot, nullptr);
    EXPECT_STREQ(error.GetText(), "Corrupt file missing closing '}' in CTestAllKinds");
    const std::string unknown = folder.Write("Unknown.txt", "CNoSuchClass\r\n{\r\n}\r\n");
    EXPECT_EQ(LoadObjectFromFile(unknown.c_str(), 0, false, nullptr, false, false, &error), nullptr);
    EXPECT_STREQ(error.GetText(), "Corrupt file (no class name)");
    // A missing file gives null even with the sixth argument true, with which an unknown class
    // ends the program (see the death test below).
    EXPECT_EQ(LoadObjectFromFile((folder / "Missing.txt").c_str(), 0, false, nullptr, false, true, nullptr), nullptr);
}

// The third argument asks for the save. The old class name and the alternate property name come
// back as the present ones, line ends and indentation are normalised, and the Count that the file
// lacked is written with its default.
TEST(LoadObjectFromFile, SavesBackInTheSystemsOwnForm)
{
    TempFolder folder;
    const std::string path = folder.Write("Old.txt", "COldTestBase\n{\n  Title=hand written\n}\n");
    std::unique_ptr<CObject> object(LoadObjectFromFile(path.c_str(), 0, true, nullptr, false, true, nullptr));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(ReadWholeFile(path), "CTestBase\r\n{\r\n\tCount=0\r\n\tName=hand written\r\n}\r\n");
}

// The exit happens in a child process, so the expected report is matched against that process's
// error output.
TEST(LoadObjectFromFileDeathTest, AnUnknownClassNamesTheFileInItsReport)
{
    TempFolder folder;
    const std::string path = folder.Write("Unknown.txt", "CNoSuchClass\r\n{\r\n}\r\n");
    EXPECT_EXIT((void)LoadObjectFromFile(path.c_str(), 0, false, nullptr, false, true, nullptr),
                testing::ExitedWithCode(255), "The bad class name is used in the file \".*Unknown\\.txt\"");
}

} // namespace
