/*
 * Checks the TGA reader and writer on fixture files, on hand-made headers and on the exact packets
 * written for short rows. Most reads go through ReadTga, which returns the image width or 0; a
 * corrupt packet instead ends the process, and DecodeTga is called directly where the status and
 * row number matter. The writer is checked by its raw bytes and by reading its files back. The
 * depth test changes the game palette that the blit code shares, so it puts the palette's type
 * back at its end.
 */
#include "graphics/frames/images/TGAFileIO.h"

#include "graphics/blit/BlitTables.h"
#include "graphics/blit/GamePalette.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/colours/Palette.h"
#include "graphics/frames/frame/Frame.h"

#include "support/ImageFixtures.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The path takes no part in finding the data, which comes from memory; it appears in the fatal
// message for a corrupt image.
int32_t ReadTga(CFrame& frame, const std::string& data, int32_t depth, const char* path = "Images/Test.tga")
{
    CTGAFileIO reader;
    return reader.ReadFromMemory(frame, AsBytes(data), data.size(), path, depth);
}

// A plain frame of the depth whose pixel values are the given bytes, row after row.
void MakeTgaFrame(CFrame& frame, int32_t width, int32_t height, int32_t depth, const std::vector<uint8_t>& bytes)
{
    ASSERT_NE(frame.Create(width, height, depth), 0);
    // For example, 5 x 1 pixels at 24 bits need 15 bytes. The check must come before the memcpy,
    // which copies as many bytes as the vector holds.
    ASSERT_EQ(bytes.size(), static_cast<size_t>(width * height * depth / 8));
    std::memcpy(frame.GetPixels(), bytes.data(), bytes.size());
}

std::string Save(CFrameInterface& frame)
{
    TempFolder temp;
    const std::string path = temp / "Written.tga";
    CTGAFileIO writer;
    EXPECT_TRUE(writer.Save(frame, path.c_str(), 0));
    // The file is read into the return value before the TempFolder goes out of scope.
    return ReadWholeFile(path);
}

TEST(TGAReader, ReadsEveryTrueColourFormToTheFixturePixels)
{
    // 32-bit frames: 32-bit files keep their alpha; 24-bit files are keyed on pure black.
    const struct {
        const char* name;
        int32_t fileDepth;
    } cases[] = {
        {"raw24_bottom_up.tga", 24},
        {"raw32_top_down.tga", 32},
        {"rle24_top_down.tga", 24},
        {"rle32_bottom_up.tga", 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string data = ReadImageFixture(c.name);
        CTGAFileIO reader;
        EXPECT_EQ(reader.GetBitDepthOf(AsBytes(data), data.size()), c.fileDepth);
        CFrame frame;
        ASSERT_EQ(ReadTga(frame, data, 32), kFixtureWidth);
        ASSERT_EQ(frame.GetHeight(), kFixtureHeight);
        EXPECT_EQ(frame.GetBitDepth(), 32);
        for (int32_t y = 0; y < kFixtureHeight; ++y) {
            for (int32_t x = 0; x < kFixtureWidth; ++x) {
                const SFixturePixel& p = kFixturePixels[y][x];
                const bool black = p.red == 0 && p.green == 0 && p.blue == 0;
                // A 24-bit file has no alpha to give, so the expected value is made from the
                // colour: 0 for pure black and 255 for anything else.
                const uint8_t alpha = c.fileDepth == 32 ? p.alpha : (black ? 0 : 255);
                const uint8_t* got = PixelAt(frame, x, y);
                EXPECT_EQ((std::vector<int>{got[0], got[1], got[2], got[3]}),
                          (std::vector<int>{p.blue, p.green, p.red, alpha}))
                    << "pixel " << x << ", " << y;
            }
        }
    }
}

TEST(TGAReader, ConvertsRowsIntoTheFramesDepth)
{
    // A game palette of greys with pure red at 17: red maps there, black to 0 whatever the palette holds.
    CPalette& palette = GetGamePalette();
    // The type is set before the entries are filled through GetData, and each entry takes three
    // bytes.
    palette.SetType(EPaletteType::Colours);
    for (int32_t i = 0; i < 256; ++i)
        std::memset(palette.GetData() + 3 * i, i, 3);
    // The third byte of an entry is red, so entry 17 becomes 0, 0, 255 in blue, green, red order,
    // the only pure red among the greys.
    palette.GetData()[3 * 17 + 2] = 255;
    palette.GetData()[3 * 17] = palette.GetData()[3 * 17 + 1] = 0;
    // The reset comes after the last change to the colours and before the first 8-bit read, so
    // that the look-up works from the new entries.
    ResetGamePaletteInverse();

    const std::string data = ReadImageFixture("raw24_bottom_up.tga");
    CFrame eight;
    ASSERT_EQ(ReadTga(eight, data, 8), kFixtureWidth);
    EXPECT_EQ(*PixelAt(eight, 0, 0), 17);
    EXPECT_EQ(*PixelAt(eight, 3, 0), 0);

    CFrame sixteen;
    ASSERT_EQ(ReadTga(sixteen, data, 16), kFixtureWidth);
    for (int32_t x = 0; x < kFixtureWidth; ++x) {
        const SFixturePixel& p = kFixturePixels[1][x];
        uint16_t value = 0;
        // A 16-bit pixel is copied into an integer because PixelAt gives a pointer to bytes.
        std::memcpy(&value, PixelAt(sixteen, x, 1), 2);
        EXPECT_EQ(value, PackRGB565(p.red, p.green, p.blue)) << "pixel " << x;
    }

    CFrame twentyFour;
    ASSERT_EQ(ReadTga(twentyFour, data, 24), kFixtureWidth);
    // This pixel is red 200, green 100, blue 50, three different values, so a swapped byte order
    // would show.
    const uint8_t* got = PixelAt(twentyFour, 3, 1);
    EXPECT_EQ((std::vector<int>{got[0], got[1], got[2]}), (std::vector<int>{50, 100, 200}));

    // Puts the type back to None and resets the inverse again, so the test colours are not left in
    // use for later tests.
    palette.SetType(EPaletteType::None);
    ResetGamePaletteInverse();
}

TEST(TGAReader, RefillsAFrameOfAsManyPixelsAtItsOwnDepth)
{
    // An 8 x 1 32-bit frame has the pixels of the 4 x 2 image: its block and depth stay, its shape follows the file.
    CFrame frame;
    ASSERT_NE(frame.Create(8, 1, 32), 0);
    const uint8_t* const block = frame.GetPixels();
    // The call asks for 24 bits but the frame keeps its 32: with 8 x 1 = 4 x 2 pixels the existing
    // block is filled again, and the depth it already has wins over the argument.
    ASSERT_EQ(ReadTga(frame, ReadImageFixture("raw24_bottom_up.tga"), 24), kFixtureWidth);
    EXPECT_EQ(frame.GetPixels(), block);
    EXPECT_EQ(frame.GetBitDepth(), 32);
    EXPECT_EQ(frame.GetWidth(), kFixtureWidth);
    EXPECT_EQ(frame.GetHeight(), kFixtureHeight);
    // Pitch counts pixels, not bytes, and has to shrink from 8 to 4 with the new width; otherwise
    // the second row would be looked for past the block.
    EXPECT_EQ(frame.GetPitch(), kFixtureWidth);
    EXPECT_EQ(PixelAt(frame, 0, 0)[2], 255);

    // A file that ends part way is refused before the frame is touched.
    CFrame cut;
    ASSERT_NE(cut.Create(8, 1, 32), 0);
    const uint8_t* const cutBlock = cut.GetPixels();
    // 30 bytes leave the 18-byte header whole and 12 bytes of packets, so the read fails in the
    // pixel data and not in the header.
    EXPECT_EQ(ReadTga(cut, ReadImageFixture("rle24_top_down.tga").substr(0, 30), 24), 0);
    EXPECT_EQ(cut.GetPixels(), cutBlock);
    EXPECT_EQ(cut.GetWidth(), 8);
    EXPECT_EQ(cut.GetHeight(), 1);
    EXPECT_EQ(cut.GetPitch(), 8);
}

TEST(TGAReader, RefusesFilesItDoesNotTakeAndEveryTruncatedFile)
{
    for (const char* name : {"mapped8.tga", "rgb.png", "colour.jpg"}) {
        CFrame frame;
        EXPECT_EQ(ReadTga(frame, ReadImageFixture(name), 32), 0) << name;
    }
    // Cut anywhere, a file is refused: never read past its end, never taken as a whole image.
    for (const char* name : {"raw24_bottom_up.tga", "raw32_top_down.tga", "rle24_top_down.tga", "rle32_bottom_up.tga"}) {
        const std::string whole = ReadImageFixture(name);
        for (size_t length = 0; length < whole.size(); ++length) {
            CFrame frame;
            EXPECT_EQ(ReadTga(frame, whole.substr(0, length), 32), 0) << name << " cut to " << length;
        }
    }
    // A header that claims more rows than the data holds is refused before a frame is made for it.
    std::string huge = ReadImageFixture("rle24_top_down.tga");
    // Bytes 12 to 15 are width and height, low byte first, so the header now claims 65535 x 65535
    // pixels.
    huge[12] = huge[13] = huge[14] = huge[15] = '\xFF';
    CFrame frame;
    EXPECT_EQ(ReadTga(frame, huge, 32), 0);
    EXPECT_FALSE(frame.HasPixels());
}

TEST(TGAReader, RefusesAPacketThatPassesTheEndOfItsRow)
{
    const std::string data = ReadImageFixture("rle_overrun.tga");
    CFrame frame;
    int32_t row = -1;
    // DecodeTga reports corruption as a status and a row, which can be tested in this process;
    // ReadTga turns the same result into a fatal exit that names the path and the row.
    EXPECT_EQ(DecodeTga(frame, AsBytes(data), data.size(), 32, row), TgaDecodeStatus::CorruptRow);
    EXPECT_EQ(row, 0) << "the second stored row of a bottom-up image is the top row";

    // The message is matched as a regular expression, which is why the brackets and the full stop
    // are escaped.
    EXPECT_EXIT(ReadTga(frame, data, 32, "Images/Broken.tga"), testing::ExitedWithCode(255),
                "FATAL ERROR: The TGA you loaded 'Images/Broken.tga' is corrupt \\(line 0\\)\\.");

    // A 2 x 2, 24-bit, bottom-up run-length image whose one packet runs over all four pixels: far shorter than one
    // packet per row, yet the packet it has is the corruption to report.
    const std::string header = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 24, 0};
    // 0x83 is a run of (0x83 & 0x7F) + 1 = 4 pixels, and the three bytes after it are the colour.
    // The length 4 is given because the data contains zero bytes, at which a plain literal would
    // end.
    const std::string crossing = header + std::string("\x83\x00\xFF\x00", 4);
    CFrame small;
    EXPECT_EQ(DecodeTga(small, AsBytes(crossing), crossing.size(), 32, row), TgaDecodeStatus::CorruptRow);
    // In a bottom-up image the first stored row is the bottom one, so the overrun in it is
    // reported as row 1 of a two-row image.
    EXPECT_EQ(row, 1);
    EXPECT_FALSE(small.HasPixels()) << "no frame is made for a file that does not decode";
    EXPECT_EXIT(ReadTga(small, crossing, 32, "Images/Short.tga"), testing::ExitedWithCode(255),
                "FATAL ERROR: The TGA you loaded 'Images/Short.tga' is corrupt \\(line 1\\)\\.");
}

TEST(TGAWriter, EncodesRowsInPackets)
{
    // The high bit of a packet byte marks a run and the low seven bits hold the count less one:
    // 0x84 is a run of 5, 0x01 is 2 raw pixels. Pixels 9, 1, 1, 1 thus become a raw packet with 9
    // and the first 1, then the run 0x81 for the other two. At 8 bits a pair is left raw and three
    // equal pixels make a run.
    struct Case {
        const char* what;
        int32_t width;
        int32_t depth;
        std::vector<uint8_t> pixels;
        std::vector<uint8_t> packets;
    } const cases[] = {
        {"one colour", 5, 24, {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3}, {0x84, 1, 2, 3}},
        // A raw packet ends after the first pixel that equals its neighbour, and never takes the last pixel whole.
        {"a raw pair, then a run", 4, 24, {9, 9, 9, 1, 2, 3, 1, 2, 3, 1, 2, 3}, {0x01, 9, 9, 9, 1, 2, 3, 0x81, 1, 2, 3}},
        {"raw pixels up to the last", 4, 32, {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3},
         {0x02, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 0x00, 3, 3, 3, 3}},
        {"8-bit pairs stay raw", 5, 8, {1, 2, 2, 3, 3}, {0x03, 1, 2, 2, 3, 0x00, 3}},
        {"8-bit runs of three", 4, 8, {5, 5, 5, 5}, {0x83, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFrame frame;
        MakeTgaFrame(frame, c.width, 1, c.depth, c.pixels);
        const std::string file = Save(frame);
        // An 8-bit file has a colour map of 256 x 3 = 768 bytes between the header and the
        // packets.
        const size_t start = c.depth == 8 ? 18 + 768 : 18;
        ASSERT_GE(file.size(), start);
        EXPECT_EQ(std::vector<uint8_t>(file.begin() + static_cast<std::ptrdiff_t>(start), file.end()), c.packets);
    }
}

TEST(TGAWriter, WritesAHeaderForEachDepth)
{
    // Bytes 1, 2, 5-7 and 16 of the header; 16-bit frames are written as 24-bit images.
    const struct {
        int32_t depth;
        uint8_t mapType, imageType;
        uint16_t mapLength;
        uint8_t mapBits, pixelDepth;
    } cases[] = {
        {8, 1, 9, 256, 24, 8},
        {16, 0, 10, 0, 0, 24},
        {24, 0, 10, 0, 0, 24},
        {32, 0, 10, 0, 0, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        CFrame frame;
        ASSERT_NE(frame.Create(3, 2, c.depth), 0);
        const std::string file = Save(frame);
        ASSERT_GE(file.size(), 18u);
        EXPECT_EQ(file[0], 0);
        EXPECT_EQ(file[1], c.mapType);
        EXPECT_EQ(file[2], c.imageType);
        // The map length is stored low byte first, so 256 is 0 and then 1. The casts keep bytes
        // above 127 from turning negative where char is signed.
        EXPECT_EQ(static_cast<uint8_t>(file[5]) | static_cast<uint8_t>(file[6]) << 8, c.mapLength);
        EXPECT_EQ(static_cast<uint8_t>(file[7]), c.mapBits);
        EXPECT_EQ(file[12], 3);
        EXPECT_EQ(file[14], 2);
        EXPECT_EQ(static_cast<uint8_t>(file[16]), c.pixelDepth);
        EXPECT_EQ(file[17], 0) << "rows bottom-up";
        // Only 8-bit files carry a map. Entry 200 starts at 18 + 600 = 618, and its first and
        // third bytes must both be 200 for a grey.
        if (c.depth == 8) {
            // The grey ramp.
            EXPECT_EQ(static_cast<uint8_t>(file[18 + 3 * 200]), 200);
            EXPECT_EQ(static_cast<uint8_t>(file[18 + 3 * 200 + 2]), 200);
        }
    }
}

TEST(TGAWriter, WritesFilesTheReaderGivesBack)
{
    CFrame source;
    ASSERT_EQ(ReadTga(source, ReadImageFixture("rle32_bottom_up.tga"), 32), kFixtureWidth);
    CFrame back;
    ASSERT_EQ(ReadTga(back, Save(source), 32), kFixtureWidth);
    // Rows are written without loss, so all 4 x 2 x 4 = 32 bytes must match, alpha included.
    EXPECT_EQ(std::memcmp(back.GetPixels(), source.GetPixels(), kFixtureWidth * kFixtureHeight * 4), 0);

    // A 16-bit frame comes back as the 24-bit colours its 5-6-5 values stand for.
    CFrame sixteen;
    // The bytes are two values stored low byte first: 0xF800 has all five red bits set and 0x001F
    // all five blue bits. Full bits must widen to 255, not to 248.
    MakeTgaFrame(sixteen, 2, 1, 16, {0x00, 0xF8, 0x1F, 0x00});
    CFrame fromSixteen;
    ASSERT_EQ(ReadTga(fromSixteen, Save(sixteen), 24), 2);
    const uint8_t* red = PixelAt(fromSixteen, 0, 0);
    const uint8_t* blue = PixelAt(fromSixteen, 1, 0);
    EXPECT_EQ((std::vector<int>{red[0], red[1], red[2], blue[0], blue[1], blue[2]}),
              (std::vector<int>{0, 0, 255, 255, 0, 0}));
}

TEST(TGAWriter, WritesNothingForAFrameWithoutPixels)
{
    TempFolder temp;
    const std::string path = temp.Write("Kept.tga", "old");
    CFrame empty;
    CTGAFileIO writer;
    // The frame has to be checked before the file is opened, as opening it for writing would
    // already lose the old contents.
    EXPECT_FALSE(writer.Save(empty, path.c_str(), 0));
    EXPECT_EQ(ReadWholeFile(path), "old");
}

} // namespace
