/*
 * Checks reading and writing JPEG files with an image of four flat quarters in known colours. JPEG
 * is lossy, so decoded pixels are held to the known colours within a tolerance, while two results
 * that come from the same data must agree byte for byte. The reader is driven through a path, an
 * open file and a memory block; the writer's output is read back, compared between frame depths or
 * searched for its sampling factors.
 */
#include "graphics/frames/images/JPEGFileIO.h"

#include "core/files/File.h"
#include "core/files/FileOpenFlags.h"
#include "graphics/frames/frame/Frame.h"

#include "support/ImageFixtures.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The fixtures' four flat 8 x 8 quarters of a 16 x 16 image: red, green, blue; the grey image takes the red.
constexpr uint8_t kQuarters[4][3] = {{200, 40, 40}, {40, 200, 40}, {40, 40, 200}, {240, 240, 240}};
// Largest difference allowed in one colour byte. It has to cover two lossy passes, because the
// writer test saves an image that was itself read from a JPEG.
constexpr int32_t kTolerance = 6;

// Adds 2 for the lower half and 1 for the right half, so x = 9, y = 3 gives index 1, the green
// quarter.
const uint8_t* QuarterAt(int32_t x, int32_t y)
{
    return kQuarters[(y >= 8 ? 2 : 0) + (x >= 8 ? 1 : 0)];
}

// Every pixel of the frame within the tolerance of its quarter's colour (blue, green, red bytes).
void ExpectQuarters(const CFrame& frame, bool grey)
{
    // Size and depth are settled first because the loops address 16 x 16 pixels and compare three
    // bytes of each.
    ASSERT_EQ(frame.GetWidth(), 16);
    ASSERT_EQ(frame.GetHeight(), 16);
    ASSERT_EQ(frame.GetBitDepth(), 24);
    for (int32_t y = 0; y < 16; ++y) {
        for (int32_t x = 0; x < 16; ++x) {
            const uint8_t* const colour = QuarterAt(x, y);
            const uint8_t* const got = PixelAt(frame, x, y);
            for (int32_t c = 0; c < 3; ++c) {
                // The table runs red, green, blue and the frame blue, green, red, so byte c takes
                // entry 2 - c: the first quarter is expected as 40, 40, 200. In the grey image all
                // three bytes take the red entry, 200 there.
                const int32_t expected = grey ? colour[0] : colour[2 - c];
                ASSERT_LE(std::abs(got[c] - expected), kTolerance) << "pixel " << x << ", " << y << " byte " << c;
            }
        }
    }
}

// The sampling byte (horizontal << 4 | vertical) of each component in the frame header of a baseline JPEG.
std::vector<int> GetSampling(const std::string& jpeg)
{
    // Looks for the start-of-frame marker. The component count follows 9 bytes on, behind 2 bytes
    // of marker, 2 of length, 1 of precision, 2 of height and 2 of width.
    const size_t frameHeader = jpeg.find("\xFF\xC0");
    if (frameHeader == std::string::npos || frameHeader + 10 > jpeg.size())
        return {};
    const int components = static_cast<uint8_t>(jpeg[frameHeader + 9]);
    std::vector<int> sampling;
    // A component takes three bytes, its id, sampling and table number, so the sampling bytes lie
    // at 11, 14 and 17. A header that is cut short yields fewer entries and fails the caller's
    // comparison.
    for (int i = 0; i < components && frameHeader + 12 + 3 * i < jpeg.size(); ++i)
        sampling.push_back(static_cast<uint8_t>(jpeg[frameHeader + 11 + 3 * i]));
    return sampling;
}

TEST(JPEGReader, ReadsColourAndGreyImagesAsTwentyFourBitFrames)
{
    for (const bool grey : {false, true}) {
        SCOPED_TRACE(grey ? "grey" : "colour");
        const char* const name = grey ? "grey.jpg" : "colour.jpg";
        CFrame frame;
        ASSERT_TRUE(ReadJpegFile(frame, ImageFixturePath(name).c_str(), 0));
        ExpectQuarters(frame, grey);

        // From the middle of a file, as the frame cache stores them.
        TempFolder temp;
        const std::string path = temp.Write("Cached.bin", "head" + ReadImageFixture(name));
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), kOpenRead));
        // Skips the four bytes of "head", so the read succeeds only if it starts at the current
        // position and not at the beginning of the file.
        ASSERT_TRUE(file.Seek(4));
        CFrame fromFile;
        ASSERT_TRUE(ReadJpegFromFile(fromFile, file));
        ExpectQuarters(fromFile, grey);
    }
    CFrame missing;
    EXPECT_FALSE(ReadJpegFile(missing, "/nonexistent/Channel.jpg", 0));
}

// 32-bit frames, as the frame cache reads its pictures: the colours of the 24-bit read and alpha 255.
TEST(JPEGReader, ReadsThirtyTwoBitFramesWithTheColoursOfTwentyFourBits)
{
    for (const char* const name : {"colour.jpg", "grey.jpg"}) {
        SCOPED_TRACE(name);
        const std::string jpeg = ReadImageFixture(name);
        CFrame narrow;
        CFrame wide;
        ASSERT_TRUE(ReadJpegFromMemory(narrow, AsBytes(jpeg), jpeg.size()));
        ASSERT_TRUE(ReadJpegFromMemory(wide, AsBytes(jpeg), jpeg.size(), 32));
        ASSERT_EQ(wide.GetBitDepth(), 32);
        ASSERT_EQ(wide.GetWidth(), narrow.GetWidth());
        ASSERT_EQ(wide.GetHeight(), narrow.GetHeight());
        for (int32_t y = 0; y < wide.GetHeight(); ++y)
            for (int32_t x = 0; x < wide.GetWidth(); ++x) {
                // No tolerance is needed here, since both frames are decoded from the same data.
                // Three bytes are compared and the alpha byte is checked by itself.
                ASSERT_EQ(std::memcmp(PixelAt(wide, x, y), PixelAt(narrow, x, y), 3), 0) << x << ", " << y;
                ASSERT_EQ(PixelAt(wide, x, y)[3], 255);
            }
    }
}

TEST(JPEGReader, RefusesTruncatedAndForeignDataAndLeavesTheFrame)
{
    const std::string whole = ReadImageFixture("colour.jpg");
    CFrame frame;
    // One frame serves all the cuts, so a pass that replaced its block would show in the checks at
    // the end.
    ASSERT_NE(frame.Create(3, 3, 32), 0);
    const uint8_t* const block = frame.GetPixels();
    // Cut anywhere, the image is incomplete, even where the decoder could make up the rest.
    for (size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(ReadJpegFromMemory(frame, AsBytes(whole), length)) << "cut to " << length;
    const std::string png = ReadImageFixture("rgb.png");
    EXPECT_FALSE(ReadJpegFromMemory(frame, AsBytes(png), png.size()));
    EXPECT_EQ(frame.GetPixels(), block);
    EXPECT_EQ(frame.GetWidth(), 3);
    EXPECT_EQ(frame.GetBitDepth(), 32);
}

TEST(JPEGWriter, WritesFramesOfEveryDepthThatReadBack)
{
    CFrame source;
    ASSERT_TRUE(ReadJpegFile(source, ImageFixturePath("colour.jpg").c_str(), 0));
    CFrame wide;
    ASSERT_NE(wide.Create(16, 16, 32), 0);
    for (int32_t y = 0; y < 16; ++y)
        for (int32_t x = 0; x < 16; ++x)
            std::memcpy(const_cast<uint8_t*>(PixelAt(wide, x, y)), PixelAt(source, x, y), 3);

    for (CFrame* frame : {&source, &wide}) {
        SCOPED_TRACE(frame->GetBitDepth());
        TempFolder temp;
        const std::string path = temp / "Shot.jpg";
        ASSERT_TRUE(SaveJpegFile(*frame, path.c_str(), 90, 0));
        CFrame back;
        ASSERT_TRUE(ReadJpegFile(back, path.c_str(), 0));
        ExpectQuarters(back, false);
    }
}

// A 32-bit frame's rows are compressed where they are, into the very bytes its 24-bit copy gives.
TEST(JPEGWriter, WritesThirtyTwoBitRowsAsTheirTwentyFourBitCopy)
{
    CFrame wide;
    ASSERT_NE(wide.Create(40, 24, 32), 0);
    for (int32_t y = 0; y < 24; ++y)
        for (int32_t x = 0; x < 40; ++x) {
            // Alpha varies with x + y, so a writer that mixed it into the colours would give other
            // bytes than the 24-bit copy. Neither 40 nor 24 is a multiple of 16, which also brings
            // partly filled blocks at the edges into the comparison.
            const uint8_t pixel[4] = {static_cast<uint8_t>(x * 6), static_cast<uint8_t>(y * 10),
                                      static_cast<uint8_t>((x * y) & 0xFF), static_cast<uint8_t>(x + y)};
            std::memcpy(const_cast<uint8_t*>(PixelAt(wide, x, y)), pixel, 4);
        }
    CFrame narrow;
    ASSERT_TRUE(CopyIntoPlainFrame(wide, 24, narrow));
    // The two qualities lie on either side of the change in colour sampling, so both forms of
    // output are compared.
    for (const int32_t quality : {65, 90}) {
        std::string written[2];
        const CFrame* const frames[2] = {&wide, &narrow};
        for (int32_t i = 0; i < 2; ++i) {
            TempFolder temp;
            const std::string path = temp / "Shot.jpg";
            ASSERT_TRUE(SaveJpegFile(*frames[i], path.c_str(), quality, 0));
            written[i] = ReadWholeFile(path);
        }
        // Two empty strings would also be equal, so this makes sure that there is something to
        // compare.
        EXPECT_FALSE(written[0].empty());
        EXPECT_EQ(written[0], written[1]) << "quality " << quality;
    }
}

// A byte of 0x11 means one sample each way. With 0x22 for the first component and 0x11 for the
// others, colour is stored at half the width and half the height of the brightness. 89 and 90 sit
// on the two sides of the change.
TEST(JPEGWriter, KeepsFullColourResolutionOnlyAboveQuality89)
{
    CFrame frame;
    ASSERT_TRUE(ReadJpegFile(frame, ImageFixturePath("colour.jpg").c_str(), 0));
    const struct {
        int32_t quality;
        std::vector<int> sampling;
    } cases[] = {
        {90, {0x11, 0x11, 0x11}},
        {89, {0x22, 0x11, 0x11}},
        {65, {0x22, 0x11, 0x11}},
    };
    for (const auto& c : cases) {
        TempFolder temp;
        const std::string path = temp / "Cache.jpg";
        ASSERT_TRUE(SaveJpegFile(frame, path.c_str(), c.quality, 0));
        EXPECT_EQ(GetSampling(ReadWholeFile(path)), c.sampling) << "quality " << c.quality;
    }
}

TEST(JPEGWriter, LeavesTheFileAloneWhenThereIsNothingToWrite)
{
    TempFolder temp;
    const std::string path = temp.Write("Shot.jpg", "old");
    CFrame empty;
    // The old contents survive only if the writer looks for pixels before it opens the file for
    // writing.
    EXPECT_FALSE(SaveJpegFile(empty, path.c_str(), 90, 0));
    EXPECT_EQ(ReadWholeFile(path), "old");

    CFrame frame;
    ASSERT_NE(frame.Create(2, 2, 24), 0);
    // The folder does not exist, so the file cannot be created, and the writer must report that by
    // its return value.
    EXPECT_FALSE(SaveJpegFile(frame, (temp / "missing/Shot.jpg").c_str(), 90, 0));
}

} // namespace
