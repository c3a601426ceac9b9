/*
 * Checks how an image format is chosen for a frame and what loading through it does to the frame
 * and to the file on disk. A format object comes from a lookup or is built directly, gets its path
 * from SetPath, and Load then decodes that file into a CFrame and runs a filter chain over it. The
 * chain argument matters throughout: an empty CFrameFilter leaves the decoded pixels alone, while
 * a null pointer runs the default chain. Loading an uncompressed TGA can also replace the file
 * with a compressed one, so the later tests compare bytes and permissions as well as pixels.
 */
#include "graphics/frames/images/FrameImageIO.h"

#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "graphics/frames/colours/Palette.h"
#include "graphics/frames/filters/FrameFilter.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameSettings.h"
#include "graphics/frames/images/JPEGFileIO.h"
#include "graphics/frames/images/PNGFileIO.h"
#include "graphics/frames/images/TGAFileIO.h"

#include "support/ImageFixtures.h"
#include "support/TempFolder.h"
#include "support/BitDepthScope.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>


namespace {

TEST(FrameImageIO, RecordsOfTheFormats)
{
    const struct {
        const char* name;
        const char* parent;
        bool isAbstract;
    } cases[] = {
        {"CFrameImageIO", "CObject", true},
        {"CTGAFileIO", "CFrameImageIO", false},
        {"CPNGFileIO", "CFrameImageIO", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CClassInfo* const record = GetClassInfoList().Find(c.name);
        ASSERT_NE(record, nullptr);
        EXPECT_STREQ(record->GetParent()->GetName(), c.parent);
        EXPECT_EQ(record->IsAbstract(), c.isAbstract);
        // The property count includes inherited ones, so a difference of zero means the class adds
        // none of its own.
        EXPECT_EQ(record->GetPropertyCount() - record->GetInheritedCount(), 0);
    }
    EXPECT_EQ(GetClassInfoList().Find("CJPEGFileIO"), nullptr) << "JPEG is not a format frames are built from";
}

TEST(FrameImageIO, FindsFormatsByExtensionWithoutCase)
{
    // The dot belongs to the extension: ".tga" is found in either case, while "TGA" without it
    // finds nothing. A null format marks a lookup that must fail.
    const struct {
        const char* extension;
        const char* format;
    } cases[] = {
        {".TGA", "CTGAFileIO"}, {".tga", "CTGAFileIO"}, {".Png", "CPNGFileIO"}, {".JPG", nullptr}, {"TGA", nullptr},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<CFrameImageIO> format(FindImageIOByExtension(c.extension));
        if (!c.format) {
            EXPECT_EQ(format, nullptr) << c.extension;
            continue;
        }
        ASSERT_NE(format, nullptr) << c.extension;
        EXPECT_STREQ(format->GetClassInfo()->GetName(), c.format);
    }

    // The three parts are joined as given, so the folder has to bring its own slash. The test puts
    // no such image on disk; the lookup goes by the extension.
    const std::unique_ptr<CFrameImageIO> inFolder(GetImageIOForFile("Images/", "Hat", ".tga"));
    ASSERT_NE(inFolder, nullptr);
    EXPECT_STREQ(inFolder->GetPath().GetText(), "Images/Hat.tga");
    // A null folder leaves the bare file name, and the extension keeps the case it was passed in.
    const std::unique_ptr<CFrameImageIO> bare(GetImageIOForFile(nullptr, "Hat", ".PNG"));
    ASSERT_NE(bare, nullptr);
    EXPECT_STREQ(bare->GetPath().GetText(), "Hat.PNG");
}

TEST(FrameImageIO, FindsTheSourceImageOfAFrame)
{
    TempFolder temp;
    temp.Write("Hat.png", ReadImageFixture("rgb.png"));
    temp.Write("Coat.tga", ReadImageFixture("raw24_bottom_up.tga"));
    const std::string folder = temp.Path().string() + "/";

    const std::unique_ptr<CFrameImageIO> hat(FindSourceImage(folder.c_str(), "Hat", 0));
    ASSERT_NE(hat, nullptr);
    EXPECT_STREQ(hat->GetClassInfo()->GetName(), "CPNGFileIO");
    // The file was written as "Hat.png", yet the path ends in "Hat.PNG": it is put together from
    // the requested name and an upper-case extension, not read back from the disk.
    EXPECT_EQ(hat->GetPath().GetText(), folder + "Hat.PNG");
    const std::unique_ptr<CFrameImageIO> coat(FindSourceImage(folder.c_str(), "coat", 0));
    ASSERT_NE(coat, nullptr);
    EXPECT_STREQ(coat->GetClassInfo()->GetName(), "CTGAFileIO");
    EXPECT_EQ(FindSourceImage(folder.c_str(), "Shoe", 0), nullptr);

    // A PNG beside the TGA of the same name makes the source ambiguous, which ends the process.
    // EXPECT_EXIT runs the call in a child process, so the test itself goes on. The pattern
    // repeats the message's wording exactly, so a change to one needs the same change in the
    // other.
    temp.Write("Coat.png", ReadImageFixture("rgb.png"));
    EXPECT_EXIT(FindSourceImage(folder.c_str(), "Coat", 0), testing::ExitedWithCode(255),
                "Fatal Error loading a frame.*Coat.TGA\" has more than one image file of the same name saved in the "
                "same directior\\.  The game cannont tell which one you want\\.  Please delete or more one of them\\.");
}

TEST(FrameImageIOLoad, LoadsAFileIntoAFrameWithoutItsOldPalette)
{
    TempFolder temp;
    for (const char* name : {"rle32_bottom_up.tga", "rgba.png"}) {
        SCOPED_TRACE(name);
        const std::string path = temp.Write(name, ReadImageFixture(name));
        // extension() keeps the leading dot, as the lookup needs.
        const std::string extension = std::filesystem::path(name).extension().string();
        const std::unique_ptr<CFrameImageIO> format(FindImageIOByExtension(extension.c_str()));
        ASSERT_NE(format, nullptr);
        format->SetPath(path.c_str());
        CFrame frame;
        // The frame starts with a palette so that the null check after Load proves the old one was
        // dropped.
        frame.EnsurePalette().SetType(EPaletteType::Colours);
        CFrameFilter noFilters;
        ASSERT_TRUE(format->Load(frame, &noFilters, 0));
        EXPECT_EQ(frame.GetPalette(), nullptr);
        ASSERT_EQ(frame.GetBitDepth(), 32);
        // Bytes lie in the order blue, green, red, alpha, so this pixel has red 200 and alpha 64
        // in both fixtures.
        const uint8_t* got = PixelAt(frame, 3, 1);
        EXPECT_EQ((std::vector<int>{got[0], got[1], got[2], got[3]}), (std::vector<int>{50, 100, 200, 64}));
    }
}

TEST(FrameImageIOLoad, RunsTheChainOverTheDecodedFrame)
{
    TempFolder temp;
    const std::string path = temp.Write("Hat.tga", ReadImageFixture("rle32_bottom_up.tga"));
    CTGAFileIO format;
    format.SetPath(path.c_str());
    CFrameFilter chain;
    ASSERT_TRUE(chain.Add(2));
    CFrame frame;
    ASSERT_TRUE(format.Load(frame, &chain, 0));
    // Filter 2 puts the frame's origin at its centre. The division truncates towards zero, so a
    // width of 5 would give -2, not -3.
    EXPECT_EQ(frame.GetLeft(), -kFixtureWidth / 2);
    EXPECT_EQ(frame.GetTop(), -kFixtureHeight / 2);
}

TEST(FrameImageIOLoad, UndoesBlendingWithBlackExceptInPngImages)
{
    // Without a chain the default one runs; PNG alpha is straight, so its colours stay as stored.
    const BitDepthScope depth(32);
    TempFolder temp;
    // Both fixtures store red 200 with alpha 64 at the tested pixel. Undoing the blend gives 200 *
    // 255 / 64, about 797, which is capped at 255 for the TGA; the PNG keeps 200.
    const struct {
        const char* name;
        int red;
    } cases[] = {
        {"rle32_bottom_up.tga", 255},
        {"rgba.png", 200},
    };
    for (const auto& c : cases) {
        const std::string extension = std::filesystem::path(c.name).extension().string();
        const std::unique_ptr<CFrameImageIO> format(FindImageIOByExtension(extension.c_str()));
        ASSERT_NE(format, nullptr);
        format->SetPath(temp.Write(c.name, ReadImageFixture(c.name)).c_str());
        CFrame frame;
        ASSERT_TRUE(format->Load(frame, nullptr, 0)) << c.name;
        ASSERT_EQ(frame.GetBitDepth(), 32) << c.name;
        EXPECT_EQ(PixelAt(frame, 3, 1)[2], c.red) << c.name;
        EXPECT_EQ(PixelAt(frame, 3, 1)[3], 64) << c.name;

        // Asking for filter 7 explicitly gives the same reds, so the exception for PNG does not
        // depend on the default chain.
        CFrameFilter chain;
        ASSERT_TRUE(chain.Add(7));
        CFrame withChain;
        ASSERT_TRUE(format->Load(withChain, &chain, 0));
        EXPECT_EQ(PixelAt(withChain, 3, 1)[2], c.red) << c.name;
    }
}

TEST(FrameImageIOLoad, FailsWithoutTouchingTheFrame)
{
    TempFolder temp;
    // The third file keeps 30 bytes: the 18-byte TGA header and 12 more, so the header is complete
    // but the pixel data runs out.
    const struct {
        const char* what;
        std::string path;
    } cases[] = {
        {"missing", temp / "Missing.tga"},
        {"not a TGA", temp.Write("Text.tga", "plain text, not an image")},
        {"cut short", temp.Write("Short.tga", ReadImageFixture("rle24_top_down.tga").substr(0, 30))},
    };
    for (const auto& c : cases) {
        CTGAFileIO format;
        format.SetPath(c.path.c_str());
        CFrame frame;
        ASSERT_NE(frame.Create(1, 1, 32), 0);
        EXPECT_FALSE(format.Load(frame, nullptr, 0)) << c.what;
    }
    // The missing file once more, now with a 5 by 5 frame: its width must survive the failed load.
    CTGAFileIO format;
    format.SetPath(cases[0].path.c_str());
    CFrame frame;
    ASSERT_NE(frame.Create(5, 5, 24), 0);
    EXPECT_FALSE(format.Load(frame, nullptr, 0));
    EXPECT_EQ(frame.GetWidth(), 5);
}

TEST(FrameImageIOLoad, RewritesAnUncompressedTgaRunLengthEncoded)
{
    TempFolder temp;
    // The original bytes stay in memory because Load replaces the file they were written to.
    const std::string raw = ReadImageFixture("raw32_top_down.tga");
    const std::string path = temp.Write("Hat.tga", raw);
    CTGAFileIO format;
    format.SetPath(path.c_str());
    EXPECT_TRUE(format.IsUncompressedFile(path.c_str()));
    CFrame frame;
    CFrameFilter noFilters;
    ASSERT_TRUE(format.Load(frame, &noFilters, 0));

    const std::string rewritten = ReadWholeFile(path);
    ASSERT_GE(rewritten.size(), 18u);
    // Byte 2 of a TGA header is the image type, and 10 means run-length encoded true colour. The
    // size check above keeps this read inside the header.
    EXPECT_EQ(rewritten[2], 10);
    EXPECT_FALSE(format.IsUncompressedFile(path.c_str()));
    CFrame before;
    CFrame after;
    // Decoding the old and new bytes at the same depth shows that the rewrite loses nothing. The
    // lengths passed to the strings below count four bytes a pixel, so zero bytes are compared
    // too.
    ASSERT_NE(format.ReadFromMemory(before, AsBytes(raw), raw.size(), path.c_str(), 32), 0);
    ASSERT_NE(format.ReadFromMemory(after, AsBytes(rewritten), rewritten.size(), path.c_str(), 32), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(after.GetPixels()), kFixtureWidth * kFixtureHeight * 4),
              std::string(reinterpret_cast<const char*>(before.GetPixels()), kFixtureWidth * kFixtureHeight * 4));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(frame.GetPixels()), kFixtureWidth * kFixtureHeight * 4),
              std::string(reinterpret_cast<const char*>(before.GetPixels()), kFixtureWidth * kFixtureHeight * 4));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()), {}), 1) << "no temporary file is left";
}

TEST(FrameImageIOLoad, AWriteProtectedUncompressedTgaIsFatal)
{
    TempFolder temp;
    const std::string path = temp.Write("Hat.tga", ReadImageFixture("raw24_bottom_up.tga"));
    // Write permission is taken from the file alone; its folder stays writable. That is the
    // difference from the next test, where the folder is protected too and loading succeeds.
    std::filesystem::permissions(path, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                           std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    CTGAFileIO format;
    format.SetPath(path.c_str());
    CFrame frame;
    EXPECT_EXIT((void)format.Load(frame, nullptr, 0), testing::ExitedWithCode(255),
                "Fatal Error loading a frame.*Hat.tga' is an uncompressed TGA and is write protected\\.  The game "
                "automatically creates compressed TGAs when it finds uncompressed ones\\.");
}

TEST(FrameImageIOLoad, ReadsAnUncompressedTgaAsItIsWhereItsFolderCannotBeWritten)
{
    // Permission bits do not stop the superuser, so the folder would still be writable and the
    // case could not arise.
    if (RunsAsSuperuser())
        GTEST_SKIP() << "every folder can be written by the superuser";
    TempFolder temp;
    const std::string raw = ReadImageFixture("raw24_bottom_up.tga");
    const std::string path = temp.Write("Hat.tga", raw);
    std::filesystem::permissions(path, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    std::filesystem::permissions(temp.Path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    CTGAFileIO format;
    format.SetPath(path.c_str());
    CFrame frame;
    // EXPECT rather than ASSERT, so that a failure still reaches the line that restores the
    // folder's permission. Without that permission the files inside could not be deleted.
    EXPECT_TRUE(format.Load(frame, nullptr, 0));
    std::filesystem::permissions(temp.Path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    // The image was decoded, but its file keeps the uncompressed bytes.
    EXPECT_EQ(ReadWholeFile(path), raw);
}

} // namespace
