/*
 * Follows sequences from picture folders through their caches and properties files to the list
 * that names and loads them. Load takes a cache when it is fresh and readable, and otherwise
 * builds the frames from the images and writes a new cache, so many tests steer it by changing
 * file times or damaging the cache. The sequence list finds entries by their file names, loads
 * them on request and saves changed properties. Tests that save open the list under a library
 * name, while the others pass nullptr. Later tests write caches by hand to check the limits on
 * their frame records.
 */
#include "graphics/frames/sequences/SequenceList.h"

#include "../ResourceFolderTest.h"

#include "core/files/File.h"
#include "core/files/MemFileBuf.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/Property.h"
#include "object/streams/ObjectStream.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceFrameInfoList.h"
#include "support/SourceTree.h"
#include "support/TempFolder.h"
#include "support/WorkingFolderScope.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A data root of its own for each test; the root goes back when the test ends.
class SequenceFilesTest : public ResourceFolderTest {
protected:
    bool Exists(const std::string& name) const { return std::filesystem::exists(m_Folder / name); }
    // Whether a cache is stale depends on file times, and files written moments apart may carry
    // nearly the same time. Moving one back by an hour settles the order without waiting; each
    // further call moves it another hour.
    void MakeOlder(const std::string& name)
    {
        const auto path = std::filesystem::path(m_Folder / name);
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::hours(1));
    }

    // Walk: three frames of 2 x 3 pixels, named so that the sorted order is not the order they were written in.
    void WriteWalk()
    {
        Write("Resources/-Walk/Walk02.TGA", MakeSolidTga(2, 3, 0xFF0000C0));
        Write("Resources/-Walk/Walk00.TGA", MakeSolidTga(2, 3, 0xFF00C000));
        Write("Resources/-Walk/walk01.tga", MakeSolidTga(2, 3, 0xFFC00000));
        Write("Resources/-Walk/Properties.txt", "CSequence\r\n{\r\n\tFrames Per Second=10\r\n}\r\n");
    }
};

// Reads the pixel at the frame's own upper-left corner, which is not (0, 0) once a hot spot has
// shifted its coordinates. A missing frame gives 0, and since the pictures used here are not fully
// transparent, 0 cannot be mistaken for one of their colours.
uint32_t FirstPixel(CSequence& sequence, int32_t index)
{
    CFrame* const frame = sequence.GetFrame(index);
    return frame ? frame->GetPixel(frame->GetLeft(), frame->GetTop()) : 0;
}

// Edges in pixels of the strip, with right and bottom exclusive: {0, 0, 4, 2} is the whole 4 x 2
// strip.
struct FrameRecord {
    int32_t left, top, right, bottom;
};

// A cache at Cache/Resources/<name>.Sequence of a 4 x 2 strip and the frame records, then a missing frame.
void WriteCacheOfRecords(const char* name, const std::vector<FrameRecord>& records)
{
    CSequence sequence;
    sequence.ResetToDefaults();
    CSequenceFrameInfoList list;
    for (const FrameRecord& info : records) {
        auto* const record = new CFrameInfo;
        record->m_Left = info.left;
        record->m_Top = info.top;
        record->m_Right = info.right;
        record->m_Bottom = info.bottom;
        list.AddInfo(record);
    }
    // The missing frame still takes a place, so four records make a cache of five frames.
    list.AddInfo(nullptr);
    CObjectStream text;
    ASSERT_TRUE(text.OpenMemory(std::make_unique<CMemFileBuf>(), kOpenCreate | kOpenWrite, true));
    // The order of writing is the order of the cache format: the sequence's properties and then
    // the frame records in one text, stored as a compressed block, followed by the strip's pixels.
    // A different order would not read back.
    sequence.WriteAscii(text, true);
    list.WriteAscii(text, true);
    uint32_t size = 0;
    // The stream gives up its buffer here, and bytes owns it from now on; size is filled in by the
    // same call.
    const std::unique_ptr<uint8_t[]> bytes = text.DetachBuffer()->DetachData(&size);
    CFrame strip;
    EXPECT_TRUE(strip.Create(4, 2, 32));
    CFile cache;
    ASSERT_TRUE(cache.Open((std::string("Cache/Resources/") + name + ".Sequence").c_str(),
                           kOpenCreate | kOpenWrite | kOpenMakeFolders));
    ASSERT_TRUE(CFile::WriteCompressedBlock(cache, bytes.get(), size, 9));
    ASSERT_TRUE(strip.WriteCacheData(cache, 80, true));
    ASSERT_TRUE(cache.Close());
}

} // namespace

TEST_F(SequenceFilesTest, BuildsAFolderIntoFramesWritesTheCacheAndReadsItBack)
{
    WriteWalk();
    CSequence built;
    ASSERT_TRUE(built.Load("Resources", "Walk", false, nullptr));
    ASSERT_EQ(built.GetCount(), 3);
    EXPECT_FLOAT_EQ(built.GetFramesPerSecond(), 10.0f);
    EXPECT_TRUE(Exists("Cache/Resources/Walk.Sequence"));
    // Sorting ignores case: Walk00 is green, walk01 red and Walk02 blue. In plain byte order the
    // lower-case walk01 would come last and the second and third colours would change places.
    const std::vector<uint32_t> colours = {0xFF00C000, 0xFFC00000, 0xFF0000C0};
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(FirstPixel(built, i), colours[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(built.GetFrame(i)->GetWidth(), 2);
        EXPECT_EQ(built.GetFrame(i)->GetHeight(), 3);
    }

    // With the images gone the cache is all there is, and it gives the same frames.
    std::filesystem::remove_all(m_Folder / "Resources/-Walk");
    // Removing the folder took the properties file too. It is written again, then dated before the
    // cache, because a newer one could make the cache stale and call for a rebuild from images
    // that no longer exist.
    Write("Resources/-Walk/Properties.txt", "CSequence\r\n{\r\n\tFrames Per Second=10\r\n}\r\n");
    MakeOlder("Resources/-Walk/Properties.txt");
    CSequence cached;
    ASSERT_TRUE(cached.Load("Resources", "Walk", false, nullptr));
    ASSERT_EQ(cached.GetCount(), 3);
    EXPECT_FLOAT_EQ(cached.GetFramesPerSecond(), 10.0f);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(FirstPixel(cached, i), colours[static_cast<size_t>(i)]) << i;
        // The corners have to match as well as the pixels, since the cache must keep where each
        // frame sits around its hot spot.
        EXPECT_EQ(cached.GetFrame(i)->GetLeft(), built.GetFrame(i)->GetLeft());
        EXPECT_EQ(cached.GetFrame(i)->GetTop(), built.GetFrame(i)->GetTop());
    }
    CRect builtBounds;
    CRect cachedBounds;
    built.GetBounds(builtBounds);
    cached.GetBounds(cachedBounds);
    EXPECT_EQ(builtBounds.m_Left, cachedBounds.m_Left);
    EXPECT_EQ(builtBounds.m_Bottom, cachedBounds.m_Bottom);
}

// A sequence whose folder or name leads outside the data folder still builds from its images, but no cache or
// properties file is deleted or written by such a path.
TEST_F(SequenceFilesTest, ASequenceNamedOutsideItsFolderWritesNoFileThere)
{
    WriteWalk();
    // The properties file is removed first so that one written by the load would show up in the
    // check below.
    std::filesystem::remove(m_Folder / "Resources/-Walk/Properties.txt");
    CSequence built;
    // The folder climbs out of -Walk and so still reaches Resources, which is how the images are
    // found. The checks below look for a cache both at the resolved place and under the path as it
    // was spelled.
    ASSERT_TRUE(built.Load("Resources/-Walk/..", "Walk", false, nullptr));
    EXPECT_EQ(built.GetCount(), 3);
    EXPECT_FALSE(Exists("Resources/-Walk/Properties.txt"));
    EXPECT_FALSE(Exists("Cache/Resources/Walk.Sequence"));
    EXPECT_FALSE(Exists("Cache/Resources/-Walk"));
}

TEST_F(SequenceFilesTest, RebuildsWhenAnImageIsNewerThanTheCache)
{
    WriteWalk();
    CSequence first;
    ASSERT_TRUE(first.Load("Resources", "Walk", false, nullptr));
    EXPECT_FALSE(IsSequenceCacheStale("Resources", "Walk", false));
    // Dating the cache an hour back makes the images newer than it. The added fourth picture then
    // shows that the second load read the folder: the old cache could give just three frames.
    MakeOlder("Cache/Resources/Walk.Sequence");
    Write("Resources/-Walk/Walk03.TGA", MakeSolidTga(2, 3, 0xFF123456));
    EXPECT_TRUE(IsSequenceCacheStale("Resources", "Walk", false));
    CSequence second;
    ASSERT_TRUE(second.Load("Resources", "Walk", false, nullptr));
    EXPECT_EQ(second.GetCount(), 4);
    EXPECT_EQ(FirstPixel(second, 3), 0xFF123456u);
}

TEST_F(SequenceFilesTest, ADamagedCacheIsRebuiltFromTheImages)
{
    WriteWalk();
    for (const std::string& damage : {std::string(), std::string("\x01\xff\xff\xff\x7f garbage", 14),
                                      std::string("CSequence\r\n{\r\n")}) {
        Write("Cache/Resources/Walk.Sequence", damage);
        // The images and properties are dated before the damaged cache, so by file times it counts
        // as fresh and Load does try to read it. The three frames can then come only from falling
        // back to the images after that read fails.
        for (const char* image : {"Walk00.TGA", "walk01.tga", "Walk02.TGA", "Properties.txt"})
            MakeOlder(std::string("Resources/-Walk/") + image);
        ASSERT_FALSE(IsSequenceCacheStale("Resources", "Walk", false));
        CSequence sequence;
        ASSERT_TRUE(sequence.Load("Resources", "Walk", false, nullptr));
        EXPECT_EQ(sequence.GetCount(), 3);
        EXPECT_EQ(FirstPixel(sequence, 0), 0xFF00C000u);
    }
}

TEST_F(SequenceFilesTest, ASingleImageIsASequenceOfOneFrameWithAPropertiesFileOfItsOwn)
{
    Write("Resources/-Spark.TGA", MakeSolidTga(3, 1, 0x80FFFFFF));
    CSequence spark;
    // The third argument says that the sequence is one image file rather than a folder. Its
    // properties go to Resources/Spark.txt, without the dash that the picture's name carries.
    ASSERT_TRUE(spark.Load("Resources", "Spark", true, nullptr));
    EXPECT_EQ(spark.GetCount(), 1);
    EXPECT_EQ(FirstPixel(spark, 0), 0x80FFFFFFu);
    EXPECT_TRUE(Exists("Resources/Spark.txt"));
    EXPECT_TRUE(Exists("Cache/Resources/Spark.Sequence"));
}

TEST_F(SequenceFilesTest, AFolderWithoutImagesLoadsNothingAndNamesTheFolder)
{
    Write("Resources/-Empty/Properties.txt", "CSequence\r\n{\r\n}\r\n");
    CSequence sequence;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(sequence.Load("Resources", "Empty", false, nullptr));
    // The whole captured text is compared, so a second message or a changed word fails the test
    // too.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "The sequence \"Resources/Empty\" has no picture: its folder \"Resources/-Empty\" holds no image file "
              "and no cache of it was built; it draws nothing.\n");
    EXPECT_EQ(sequence.GetCount(), 0);
}

TEST_F(SequenceFilesTest, AnImageThatCannotBeReadLeavesItsFrameEmptyAndIsNamed)
{
    WriteWalk();
    Write("Resources/-Walk/walk01.tga", "not a picture");
    CSequence sequence;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(sequence.Load("Resources", "Walk", false, nullptr));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "The picture \"Resources/-Walk/walk01\" of the sequence \"Resources/Walk\" could not be read; its frame "
              "draws nothing.\n");
    ASSERT_EQ(sequence.GetCount(), 3);
    EXPECT_EQ(FirstPixel(sequence, 0), 0xFF00C000u);
    // The unreadable picture keeps its place as a null frame, so Walk02 stays at index 2 instead
    // of moving down. Load still succeeds, and callers have to expect null from GetFrame.
    EXPECT_EQ(sequence.GetFrame(1), nullptr);
    EXPECT_EQ(FirstPixel(sequence, 2), 0xFF0000C0u);
}

TEST_F(SequenceFilesTest, AStandAloneFramesPropertiesFileReadsWithoutACentredHotSpot)
{
    // The class named at the top of the file decides the default: a stand-alone frame's file
    // starts without a centred hot spot and a sequence's file with one. An explicit value in the
    // file wins over that default.
    struct Case {
        const char* text;
        bool centred;
    } const cases[] = {
        {"CStandAloneFrame\r\n{\r\n}\r\n", false},
        {"CStandAloneFrame\r\n{\r\n\tCenter Hot Spot=1\r\n}\r\n", true},
        {"CSequence\r\n{\r\n}\r\n", true},
    };
    for (const Case& c : cases) {
        Write("Resources/-Door/Properties.txt", c.text);
        CSequence sequence;
        // Only the properties are read, so the folder needs no images.
        sequence.ReadProperties("Resources", "Door", false);
        EXPECT_EQ((sequence.GetFlags() & SequenceCenterHotSpot) != 0, c.centred) << c.text;
    }
}

TEST_F(SequenceFilesTest, ListsDashFoldersAndSingleImagesByTheirNamesWithoutTheDash)
{
    WriteWalk();
    Write("Resources/-Spark.TGA", MakeSolidTga(1, 1, 0xFFFFFFFF));
    Write("Resources/Plain.PNG", "not read");
    Write("Resources/People/-Run/Properties.txt", "CSequence\r\n{\r\n}\r\n");
    Write("Resources/Cache/Nothing.txt", "");
    CSequenceList list;
    list.Open(nullptr, "Resources", 0);
    // The dash folder Walk is one entry and its images are not listed on their own, a picture
    // without a dash counts as well, and the text file under Resources/Cache adds nothing. Names
    // come out sorted, with subfolders as prefixes.
    EXPECT_EQ(ListNames(list), "People/Run,Plain,Spark,Walk");

    struct Case {
        const char* name;
        bool singleFile;
        const char* path;
    } const cases[] = {
        {"Walk", false, "Resources/-Walk/Properties.txt"},
        {"Spark", true, "Resources/Spark.txt"},
        {"People/Run", false, "Resources/People/-Run/Properties.txt"},
        {"Plain", true, "Resources/Plain.txt"},
    };
    for (const Case& c : cases) {
        const int32_t index = list.Find(c.name, -1);
        ASSERT_GE(index, 0) << c.name;
        EXPECT_EQ(list.IsSingleFileEntry(index), c.singleFile) << c.name;
        CJString path;
        EXPECT_STREQ(list.GetFilePath(path, index).GetText(), c.path);
    }
}

TEST_F(SequenceFilesTest, ListsTheCacheWhenTheFolderHoldsNoSequence)
{
    // Empty files will do, because the listing takes names from the cache folder and does not open
    // the caches.
    Write("Cache/Resources/Walk.Sequence", "");
    Write("Cache/Resources/Town/Bell.Sequence", "");
    CSequenceList list;
    list.Open(nullptr, "Resources", 0);
    EXPECT_EQ(ListNames(list), "Town/Bell,Walk");
}

TEST_F(SequenceFilesTest, TheListReadsAnEntryWithItsFramesAndKnowsItsFile)
{
    WriteWalk();
    Write("Resources/-Spark.TGA", MakeSolidTga(1, 1, 0xFFFFFFFF));
    CSequenceList list;
    list.Open(nullptr, "Resources", 0);
    CSequence* const walk = list.GetAt(list.Find("Walk", -1));
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->GetCount(), 3);
    EXPECT_FLOAT_EQ(walk->GetFramesPerSecond(), 10.0f);
    CSequence* const spark = list.GetAt(list.Find("Spark", -1));
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->GetCount(), 1);
    CJString path;
    // The lookup goes from the loaded object back to its file, the opposite way to GetFilePath,
    // which starts from an index.
    ASSERT_TRUE(list.GetPathOfObject(walk, path));
    EXPECT_STREQ(path.GetText(), "Resources/-Walk/Properties.txt");

    // Walk is unloaded first so that LoadAllSequences has something to load, as both entries were
    // read above.
    list.UnloadItem(list.Find("Walk", -1));
    list.LoadAllSequences();
    for (uint32_t i = 0; i < list.GetCount(); ++i)
        EXPECT_TRUE(list.IsItemLoaded(static_cast<int32_t>(i))) << i;
}

TEST_F(SequenceFilesTest, ChangingABuildOptionSavesThePropertiesAndRebuildsTheSequence)
{
    WriteWalk();
    CSequenceList list;
    // The name registers the list as a library, through which a save finds the file that belongs
    // to the sequence.
    list.Open("Test Sequences", "Resources", 0);
    CSequence* const walk = list.GetAt(list.Find("Walk", -1));
    ASSERT_NE(walk, nullptr);
    ASSERT_EQ(walk->GetCount(), 3);
    MakeOlder("Cache/Resources/Walk.Sequence");
    // Setting the property by text goes the way an editor would: it saves the properties file and
    // rebuilds the sequence in place, so the walk pointer stays good. Taking every second of three
    // frames keeps Walk00 and Walk02, which makes the blue one frame 1.
    CSequence::SGetClassInfo()->FindProperty("Use Every")->FromText(walk, CJString("2"), nullptr);
    EXPECT_EQ(walk->GetCount(), 2);
    EXPECT_EQ(FirstPixel(*walk, 1), 0xFF0000C0u);
    EXPECT_NE(ReadWholeFile(m_Folder / "Resources/-Walk/Properties.txt").find("Use Every=2"), std::string::npos);

    // Setting the value it has already rebuilds nothing.
    MakeOlder("Cache/Resources/Walk.Sequence");
    Write("Resources/-Walk/Walk03.TGA", MakeSolidTga(2, 3, 0xFF123456));
    CSequence::SGetClassInfo()->FindProperty("Use Every")->FromText(walk, CJString("2"), nullptr);
    EXPECT_EQ(walk->GetCount(), 2);
}

TEST_F(SequenceFilesTest, ExportsEveryFrameAsANumberedPictureOverBlack)
{
    WriteWalk();
    CSequenceList list;
    list.Open("Test Sequences", "Resources", 0);
    CSequence* const walk = list.GetAt(list.Find("Walk", -1));
    ASSERT_NE(walk, nullptr);
    {
        // The export writes to a path relative to the working folder, so the test moves into its
        // data root for that one call.
        const WorkingFolderScope workingFolder(m_Folder.Path());
        walk->SaveAsAVI();
    }

    // A bitmap stores each pixel as blue, green, red, so the red 0xFFC00000 becomes 00 00 C0. The
    // length is given because the strings hold zero bytes, at which a plain literal would be cut
    // off.
    const std::vector<std::string> colours = {std::string("\x00\xC0\x00", 3), std::string("\x00\x00\xC0", 3),
                                              std::string("\xC0\x00\x00", 3)};
    for (size_t i = 0; i < colours.size(); ++i) {
        const std::string picture = ReadWholeFile(m_Folder / ("AVIs/Resources/-Walk/000" + std::to_string(i) + ".BMP"));
        // The two headers of a bitmap take 14 + 40 = 54 bytes. A row of 2 pixels at 3 bytes is 6,
        // padded to a multiple of 4 gives 8, and there are 3 rows.
        ASSERT_EQ(picture.size(), 54u + 3 * 8) << i;
        EXPECT_EQ(picture.substr(0, 2), "BM");
        EXPECT_EQ(picture.substr(54, 3), colours[i]) << i;
    }
    EXPECT_FALSE(Exists("AVIs/Resources/-Walk/MakeAVI.bat"));
}

TEST_F(SequenceFilesTest, TheSampleSequencesLoadFromTheirFolders)
{
    // The samples are copied because loading writes caches and properties files, which belong in
    // the test's folder and not in the source tree.
    std::filesystem::copy(SourcePath("data/Resources"), m_Folder / "Resources",
                          std::filesystem::copy_options::recursive);
    CSequenceList list;
    list.Open(nullptr, "Resources", 0);
    struct Case {
        const char* name;
        int32_t frames;
        float fps;
    } const cases[] = {{"Twinkle", 8, 12.0f}, {"Thimble", 1, 15.0f}};
    for (const Case& c : cases) {
        const int32_t index = list.Find(c.name, -1);
        ASSERT_GE(index, 0) << c.name;
        CSequence* const sequence = list.GetAt(index);
        EXPECT_EQ(sequence->GetCount(), c.frames) << c.name;
        EXPECT_FLOAT_EQ(sequence->GetFramesPerSecond(), c.fps) << c.name;
        // Cropped to what they show, with the hot spot in the middle of the picture.
        for (int32_t i = 0; i < c.frames; ++i) {
            CRect rect;
            sequence->GetFrame(i)->GetRect(rect);
            // The hot spot is the origin of a frame's coordinates, so containing (0, 0) means that
            // it lies inside the cropped picture.
            EXPECT_TRUE(rect.Contains(0, 0) && rect.GetWidth() <= 16 && rect.GetWidth() > 4) << c.name << " " << i;
        }
    }
}

// The first entry of the sample content's sequences, "!None", stands for no picture: it reads as an empty sequence
// without a word on standard error and without building a cache of the picture that keeps its place in the folder,
// while a picture that cannot be read is still named.
TEST_F(SequenceFilesTest, TheNoneEntryReadsAsNoSequenceWithoutReadingAPicture)
{
    // copy_file does not create missing folders, so the target folder has to exist first.
    std::filesystem::create_directories(m_Folder / "Resources");
    std::filesystem::copy_file(SourcePath("data/Resources/-!None.TGA"), m_Folder / "Resources/-!None.TGA");
    Write("Resources/-Spark.TGA", "not a picture");
    CSequenceList list;
    list.Open(nullptr, "Resources", 0);
    // The exclamation mark sorts before letters, which puts this entry at index 0 ahead of Spark.
    EXPECT_EQ(list.Find(kNoSequenceName, -1), 0);
    testing::internal::CaptureStderr();
    CSequence* const none = list.GetAt(0);
    const std::string told = testing::internal::GetCapturedStderr();
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->GetCount(), 0);
    EXPECT_EQ(told, "");
    EXPECT_FALSE(Exists("Cache/Resources/!None.Sequence"));

    testing::internal::CaptureStderr();
    // The result is not needed, since reading the entry is what produces the message. This shows
    // that the silence above belongs to the none entry and not to reading through the list.
    list.GetAt(list.Find("Spark", -1));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("The picture \"Resources/-Spark\" of the sequence "
                                                          "\"Resources/Spark\" could not be read"),
              std::string::npos);
}

TEST_F(SequenceFilesTest, ASingleImageSequenceWithNoImageOrTwoIsFatal)
{
    struct Case {
        std::vector<const char*> images;
        const char* report;
    } const cases[] = {
        {{}, "could not be loaded as a single file because no image files could be found"},
        {{"Resources/-Spark.TGA", "Resources/-Spark.png"}, "multiple files with different extensions"},
    };
    for (const Case& c : cases) {
        for (const char* image : c.images)
            Write(image, MakeSolidTga(1, 1, 0xFFFFFFFF));
        CSequence sequence;
        // The build ends the process, so it runs in a child and the sequence in this process stays
        // as it was. The report is matched against what the child writes to standard error.
        EXPECT_EXIT(sequence.BuildFromImages("Resources", "Spark", nullptr, true), testing::ExitedWithCode(255),
                    c.report);
    }
}

TEST_F(SequenceFilesTest, ANewSequenceIsSavedAsThePropertiesFileOfItsFolder)
{
    WriteWalk();
    CSequenceList list;
    list.Open("Test Sequences", "Resources", 0);
    // The folder -Bow does not exist beforehand; creating the item makes it along with the file.
    const int32_t index = list.CreateItem(CJString("Bow"));
    ASSERT_GE(index, 0);
    EXPECT_STREQ(list.GetItemName(index), "Bow");
    const std::string saved = ReadWholeFile(m_Folder / "Resources/-Bow/Properties.txt");
    // rfind with position 0 can match only at the start, so this asks whether the text begins with
    // the class name.
    EXPECT_EQ(saved.rfind("CSequence", 0), 0u) << saved;
}

TEST_F(SequenceFilesTest, FrameRectanglesOutsideTheCacheStripTakeOnlyWhatLiesInside)
{
    // Frame records that point past the strip, as a damaged file's would.
    WriteCacheOfRecords("Odd", {{0, 0, 2, 2}, {2, -5, 100000, 3}, {3, 1, 2, 0}, {4, 0, 9, 2}});
    CSequence read;
    ASSERT_TRUE(read.LoadFromCache("Resources", "Odd"));
    ASSERT_EQ(read.GetCount(), 5);
    EXPECT_EQ(read.GetFrame(0)->GetWidth(), 2);
    // The record runs from column 2 to 100000, of which the strip holds columns 2 and 3, so the
    // width comes down to 2.
    EXPECT_EQ(read.GetFrame(1)->GetWidth(), 2);
    // These are the records that leave the strip, run backwards (left 3, right 2) or start at its
    // right edge. Each still gives a frame, none larger than the strip itself.
    for (int32_t i = 1; i < 4; ++i) {
        const CFrame* const frame = read.GetFrame(i);
        ASSERT_NE(frame, nullptr) << i;
        EXPECT_LE(frame->GetWidth(), 4) << i;
        EXPECT_LE(frame->GetHeight(), 2) << i;
    }
    EXPECT_EQ(read.GetFrame(4), nullptr);
}

// A cache lays its frames side by side, so records that together ask for more of the strip than it holds (a damaged
// cache of a few kilobytes asked for the whole strip 20,000 times) are not copied out: the cache does not read.
TEST_F(SequenceFilesTest, ACacheWhoseRecordsAskForMoreThanItsStripDoesNotRead)
{
    // One record that takes the whole strip is exactly what the strip holds, so this cache must
    // still read.
    WriteCacheOfRecords("Whole", {{0, 0, 4, 2}});
    CSequence whole;
    EXPECT_TRUE(whole.LoadFromCache("Resources", "Whole"));
    // Each record lies inside the strip, but together they ask for 3 + 2 = 5 columns where there
    // are 4. Checking records one at a time would let this through.
    WriteCacheOfRecords("Overlapping", {{0, 0, 3, 2}, {2, 0, 4, 2}});
    WriteCacheOfRecords("Repeated", std::vector<FrameRecord>(20000, FrameRecord{0, 0, 4, 2}));
    for (const char* name : {"Overlapping", "Repeated"}) {
        CSequence read;
        EXPECT_FALSE(read.LoadFromCache("Resources", name)) << name;
        // A refused cache must leave no frames behind, not even those whose records would have
        // fitted.
        EXPECT_EQ(read.GetCount(), 0) << name;
    }
}
