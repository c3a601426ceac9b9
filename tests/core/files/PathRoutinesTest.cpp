/*
 * Checks the path string helpers, the DOS time conversion, the plain disk queries, and the
 * routines that resolve a path through the data folder and mounted archives before asking. The
 * string and time tests touch no files; the others build small trees in the folder of
 * DataFolderTest. Plain disk queries start at the working folder, while the resolving ones look
 * below Data unless they get kOpenWorkingFolder or a path starting with "./". Tests that compare
 * write times set them explicitly, because files written in a row can get nearly equal ones.
 */
#include "core/files/PathRoutines.h"

#include "core/archives/ArchiveRegistry.h"
#include "core/files/DataPath.h"
#include "core/files/DiskQueries.h"
#include "core/files/FileOpenFlags.h"
#include "core/files/FileTime.h"
#include "core/strings/JString.h"

#include "platform/system/FileSystem.h"

#include "../FileTestSupport.h"
#include "support/DataRootScope.h"
#include "support/ZipWriter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

using DiskQueriesTest = DataFolderTest;
using DataPathRoutinesTest = DataFolderTest;

// Sets the time relative to the other file, whatever it was before, so a chain of calls has to run
// in the order that leaves the wanted distances.
void MakeOlder(const std::string& path, const std::string& than)
{
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(than) - std::chrono::seconds(100));
}

} // namespace

TEST(PathRoutines, FindNamesAndExtensions)
{
    struct Case {
        const char* path;
        const char* name;
        const char* extension;
    } const cases[] = {
        {"a/b\\c.txt", "c.txt", ".txt"}, {"c.txt", "c.txt", ".txt"},   {"a.b/c", "c", ""},
        {"a/c.tar.gz", "c.tar.gz", ".gz"}, {"folder/", "", ""},       {"x.", "x.", "."},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(GetFileNamePart(c.path), c.name) << c.path;
        EXPECT_STREQ(GetFileExtension(c.path), c.extension) << c.path;
    }
    // A null path gives a fixed text, not null, so the result can be printed or compared directly.
    EXPECT_STREQ(GetFileNamePart(nullptr), "In Path Name Null!");
    const char* path = "a.b/c";
    // Without an extension the result points at the path's own terminator, here at offset 5. The
    // dot in "a.b" belongs to a folder and doesn't count.
    EXPECT_EQ(GetFileExtension(path), path + 5);
}

TEST(PathRoutines, EditPaths)
{
    char path[] = "a/b\\c.txt";
    // The cut happens in place and keeps the separator. With no separator at all, the whole text
    // goes.
    CutAfterLastSeparator(path);
    EXPECT_STREQ(path, "a/b\\");
    char bare[] = "c.txt";
    CutAfterLastSeparator(bare);
    EXPECT_STREQ(bare, "");

    // Only the last extension is replaced, so "c.tar.gz" keeps ".tar". A dot in a folder name is
    // passed over, and a name without an extension gets the new one appended.
    struct Case {
        const char* path;
        const char* extension;
        const char* replaced;
    } const replacements[] = {
        {"a/b.txt", ".png", "a/b.png"}, {"a.b/c", ".x", "a.b/c.x"}, {"c.tar.gz", ".bz2", "c.tar.bz2"}};
    for (const Case& c : replacements) {
        CJString text(c.path);
        ReplaceFileExtension(text, c.extension);
        EXPECT_STREQ(text.GetText(), c.replaced) << c.path;
    }

    // A slash is added only when the folder is neither empty nor already ended by a separator of
    // either kind.
    struct Join {
        const char* folder;
        const char* joined;
    } const joins[] = {{"", "x"}, {"a\\", "a\\x"}, {"a/", "a/x"}, {"a", "a/x"}};
    for (const Join& j : joins) {
        CJString text(j.folder);
        AppendPath(text, "x");
        EXPECT_STREQ(text.GetText(), j.joined) << j.folder;
        CJString built;
        BuildPath(built, j.folder, "x");
        EXPECT_STREQ(built.GetText(), j.joined) << j.folder;
    }
}

TEST(FileTime, ConvertsDosTimesTheSameWayBothWays)
{
    // A DOS date packs years since 1980, month and day; a DOS time packs hours, minutes and half
    // seconds. 0x5A8E with 0x8C2F is 14 April 2025, 17:33:30. The first and last rows are the
    // limits of the format: the start of 1980 and the end of 2107.
    struct Case {
        uint16_t date;
        uint16_t time;
    } const cases[] = {{0x21, 0}, {0x5A8E, 0x8C2F}, {0x4E3F, 0xBF7D}, {0xFF9F, 0xBF7D}};
    for (const Case& c : cases) {
        uint16_t date = 0, time = 0;
        FileTimeToDosDateTime(ZipTimeToFileTime(c.date, c.time), date, time);
        EXPECT_EQ(date, c.date);
        EXPECT_EQ(time, c.time);
    }
    // A zero date has month 0 and day 0, which is no date, so the result is 0.
    EXPECT_EQ(ZipTimeToFileTime(0, 0), 0u);
    uint16_t date = 0, time = 0;
    // The DOS time is taken first, so it can't be later than now. It counts in steps of two
    // seconds and may lag behind, which the lower bound below allows for.
    GetDosDateTimeNow(date, time);
    const uint64_t now = GetFileTimeNow();
    EXPECT_LE(ZipTimeToFileTime(date, time), now);
    EXPECT_GT(ZipTimeToFileTime(date, time) + 30000000u, now);
}

TEST_F(DiskQueriesTest, AnswerForPatternsAndFolders)
{
    Put("Shots/Shot 00.jpg", "0");
    Put("Shots/Shot 01.jpg", "1");
    std::filesystem::create_directories(m_Folder.Path() / "Empty");

    // Names match without regard to case. A pattern needs at least one match, and a folder counts
    // as existing too.
    EXPECT_TRUE(DiskFileExists("shots/SHOT 00.JPG"));
    EXPECT_TRUE(DiskFileExists("Shots/*.jpg"));
    EXPECT_FALSE(DiskFileExists("Shots/*.png"));
    EXPECT_TRUE(DiskFileExists("Shots"));
    EXPECT_FALSE(DiskFileExists("Missing/*.*"));
    // A folder with nothing put in it still answers yes; a missing one answers no.
    EXPECT_TRUE(FolderHasEntries("Empty"));
    EXPECT_TRUE(FolderHasEntries("Empty/"));
    EXPECT_FALSE(FolderHasEntries("Missing"));

    CJString free;
    // Numbers are tried from 0 up: 00 and 01 are taken, so 02 is returned. A name without a
    // conversion offers a single candidate, so it fails when that is taken and comes back
    // unchanged when it is free.
    ASSERT_TRUE(FindFreeNumberedName(free, "Shots/Shot %02d.jpg"));
    EXPECT_STREQ(free.GetText(), "Shots/Shot 02.jpg");
    EXPECT_FALSE(FindFreeNumberedName(free, "Shots/Shot 00.jpg"));
    EXPECT_TRUE(FindFreeNumberedName(free, "Shots/Fixed.jpg"));
    EXPECT_STREQ(free.GetText(), "Shots/Fixed.jpg");
}

TEST_F(DiskQueriesTest, TellWhatCanBeWrittenAndMakeFolders)
{
    const std::string locked = Put("Locked.txt", "x");
    Put("Open.txt", "x");
    EXPECT_FALSE(IsReadOnly("Locked.txt"));
    EXPECT_TRUE(SetReadOnly("Locked.txt", true));
    EXPECT_TRUE(IsReadOnly("Locked.txt"));
    EXPECT_FALSE(SetReadOnly("Missing.txt", true));
    EXPECT_FALSE(IsReadOnly("Missing.txt"));

    // A file that doesn't exist yet is writable if its folder exists; an existing one must not be
    // read-only.
    struct Case {
        const char* path;
        bool writable;
    } const cases[] = {
        {"Locked.txt", false}, {"Open.txt", true}, {"New.txt", true}, {"Missing/New.txt", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CanWriteDiskPath(c.path), c.writable) << c.path;

    EXPECT_TRUE(CreateFolders("Made/Deeper/Still"));
    EXPECT_TRUE(platform::FolderExists(FullPath("Made/Deeper/Still")));
    // The folder is already there, so nothing is created and the answer is false.
    // EnsureFolderExists, by contrast, succeeds for an existing folder.
    EXPECT_FALSE(CreateFolders("Made/Deeper"));
    EXPECT_TRUE(SetReadOnly("Locked.txt", false));
}

TEST_F(DiskQueriesTest, ComparesWriteTimes)
{
    const std::string older = Put("Art/old.png", "o");
    const std::string newer = Put("Art/new.png", "n");
    const std::string cache = Put("Cache.dat", "c");
    // The last call moves old.png again, now relative to new.png. The result is old.png 200
    // seconds before the cache and new.png 100 seconds before it.
    MakeOlder(older, cache);
    MakeOlder(newer, cache);
    MakeOlder(older, newer);

    uint64_t time = 0;
    EXPECT_TRUE(GetDiskFileTime("Art/old.png", time));
    EXPECT_EQ(time, platform::GetFileInfo(older).lastWrite);
    // A failed query also resets the time to 0, so the value from the successful call above
    // doesn't linger.
    EXPECT_FALSE(GetDiskFileTime("Art/*.jpg", time));
    EXPECT_EQ(time, 0u);
    EXPECT_FALSE(GetDiskFileTime("Art", time));

    // A pattern is newer as soon as one of its matches is. Both pictures are older here; once
    // old.png is moved to 5 seconds after the cache, the same question gets a yes.
    EXPECT_FALSE(IsNewerOnDisk("Art/*.png", "Cache.dat"));
    EXPECT_TRUE(IsNewerOnDisk("Cache.dat", "Art/new.png"));
    EXPECT_TRUE(IsNewerOnDisk("Art/new.png", "Art/old.png"));
    // A missing second file counts as older than an existing first one.
    EXPECT_TRUE(IsNewerOnDisk("Art/*.png", "Missing.dat"));
    std::filesystem::last_write_time(older, std::filesystem::last_write_time(cache) + std::chrono::seconds(5));
    EXPECT_TRUE(IsNewerOnDisk("Art/*.png", "Cache.dat"));
}

TEST_F(DataPathRoutinesTest, ResolveBeforeAsking)
{
    Put("Data/Resources/x.txt", "x");
    Put("Data/Shots/Shot 00.jpg", "0");
    Put("Shot 00.jpg", "0");
    Put("Shot 01.jpg", "1");
    EXPECT_TRUE(DiskPathExists("Resources/", 0));
    EXPECT_TRUE(DiskPathExists("resources/X.TXT", 0));
    // Below the data folder this would mean Data/Data, which doesn't exist.
    EXPECT_FALSE(DiskPathExists("Data/", 0));
    EXPECT_TRUE(DiskPathExists("Data/", kOpenWorkingFolder));

    EXPECT_TRUE(EnsureFolderExists("Cache/Frames/", 0));
    EXPECT_TRUE(platform::FolderExists(FullPath("Data/Cache/Frames")));
    EXPECT_TRUE(EnsureFolderExists("Cache/Frames/", 0));
    EXPECT_TRUE(EnsureFolderExists("./Local", 0));
    EXPECT_TRUE(platform::FolderExists(FullPath("Local")));

    CJString free;
    // The data folder holds only 00 and the working folder holds 00 and 01, so the two searches
    // give 01 and 02. The name comes back as the caller wrote it, without the data folder in
    // front.
    ASSERT_TRUE(FindFreeNumberedName(free, "Shots/Shot %02d.jpg", 0));
    EXPECT_STREQ(free.GetText(), "Shots/Shot 01.jpg");
    ASSERT_TRUE(FindFreeNumberedName(free, "Shot %02d.jpg", kOpenWorkingFolder));
    EXPECT_STREQ(free.GetText(), "Shot 02.jpg");

    EXPECT_TRUE(CanWriteFile("Resources/x.txt", 0));
    EXPECT_TRUE(CanWriteFile("Resources/New.txt", 0));
    EXPECT_FALSE(CanWriteFile("Missing/New.txt", 0));
    EXPECT_STREQ(GetRealFilePath("Resources/x.txt", 0).GetText(), "Data/Resources/x.txt");
}

// The data folder's name is no part of the pattern: a conversion in it, even one that writes, is text.
TEST_F(DataPathRoutinesTest, FindAFreeNumberedNameBelowADataFolderWhoseNameHoldsPercentSigns)
{
    // From here on plain paths lie below this folder. Only the conversion in the caller's own
    // pattern may be filled in.
    const DataRootScope root("Data %s%n 100%d%%");
    Put("Data %s%n 100%d%%/Shots/Shot 00.jpg", "0");
    CJString free;
    ASSERT_TRUE(FindFreeNumberedName(free, "Shots/Shot %02d.jpg", 0));
    EXPECT_STREQ(free.GetText(), "Shots/Shot 01.jpg");
}

TEST_F(DataPathRoutinesTest, AskTheArchivesAboutTheirMembers)
{
    const std::string pack = Put("Data/Levels/Pack.zip", MakeZip({{"a.txt", "a"}}));
    Put("Data.ZIP", MakeZip({{"Resources/fixed.txt", "f"}}));
    const std::string cache = Put("Data/Cache/a.cache", "c");
    // Data.ZIP is mounted at the root, so its members answer to their own paths, while those of
    // Pack.zip need "Levels/Pack/" in front. The pack must be mounted last: the real path lookup
    // below depends on which tree is newest.
    ASSERT_TRUE(GetArchiveRegistry().Mount("Data.ZIP", true, false, "/", false, kOpenWorkingFolder));
    ASSERT_TRUE(GetArchiveRegistry().Mount("Levels/Pack.zip", true, true, "Levels/Pack/", true, 0));

    EXPECT_TRUE(ExistsInArchives("Levels/Pack/A.TXT"));
    EXPECT_TRUE(ExistsInArchives("Resources\\fixed.txt"));
    EXPECT_FALSE(ExistsInArchives("a.txt"));
    // Being found in an archive doesn't decide this by itself: the pack's member can be written,
    // the one in Data.ZIP can't.
    EXPECT_TRUE(CanWriteFile("Levels/Pack/a.txt", 0));
    EXPECT_FALSE(CanWriteFile("Resources/fixed.txt", 0));
    EXPECT_STREQ(GetRealFilePath("Levels/Pack/a.txt", 0).GetText(), "Data/Levels/Pack.zip");
    // Only the newest tree counts.
    EXPECT_STREQ(GetRealFilePath("Resources/fixed.txt", 0).GetText(), "Data/Resources/fixed.txt");

    // A path inside a zip folder takes the zip file's time.
    MakeOlder(pack, cache);
    EXPECT_FALSE(IsNewer("Levels/Pack/a.txt", 0, "Cache/a.cache", 0));
    std::filesystem::last_write_time(pack, std::filesystem::last_write_time(cache) + std::chrono::seconds(5));
    EXPECT_TRUE(IsNewer("Levels/Pack/a.txt", 0, "Cache/a.cache", 0));
    EXPECT_TRUE(IsNewer("Levels/Pack/a.txt", 0, "Cache/missing.cache", 0));
    EXPECT_FALSE(IsNewer("Resources/fixed.txt", 0, "Cache/a.cache", 0));
}
