/*
 * Checks the PNG reader against a table of known pixels and checks that saving as PNG is refused.
 * Fixtures are loaded into memory and go through both the depth query and the full read, which
 * must agree on the depth. A read gives the image width on success and 0 on failure, so the tests
 * compare numbers and not a flag.
 */
#include "graphics/frames/images/PNGFileIO.h"

#include "graphics/frames/frame/Frame.h"

#include "support/ImageFixtures.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Asks for 32 bits, yet the file decides the depth: rgb.png still gives a 24-bit frame. A new
// reader for each call keeps one read from affecting the next.
int32_t Read(CFrame& frame, const std::string& data)
{
    CPNGFileIO reader;
    return reader.ReadFromMemory(frame, AsBytes(data), data.size(), "Images/Test.png", 32);
}

TEST(PNGReader, ReadsEveryColourTypeToTheFixturePixels)
{
    // Grey images show the red channel as grey; images with any transparency become 32-bit frames.
    const struct {
        const char* name;
        int32_t depth;
        bool grey;
    } cases[] = {
        {"rgb.png", 24, false},
        {"rgba.png", 32, false},
        {"rgba16.png", 32, false},
        {"interlaced.png", 32, false},
        {"grey.png", 24, true},
        {"palette.png", 32, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string data = ReadImageFixture(c.name);
        CPNGFileIO reader;
        EXPECT_EQ(reader.GetBitDepthOf(AsBytes(data), data.size()), c.depth);
        CFrame frame;
        ASSERT_EQ(Read(frame, data), kFixtureWidth);
        ASSERT_EQ(frame.GetHeight(), kFixtureHeight);
        ASSERT_EQ(frame.GetBitDepth(), c.depth);
        for (int32_t y = 0; y < kFixtureHeight; ++y) {
            for (int32_t x = 0; x < kFixtureWidth; ++x) {
                const SFixturePixel& p = kFixturePixels[y][x];
                // Frame bytes run blue, green, red and then alpha. The 16-bit fixture is held to
                // the same table of 8-bit values, so the reader has to reduce its channels.
                const std::vector<int> expected = c.grey ? std::vector<int>{p.red, p.red, p.red}
                                                  : c.depth == 32
                                                      ? std::vector<int>{p.blue, p.green, p.red, p.alpha}
                                                      : std::vector<int>{p.blue, p.green, p.red};
                const uint8_t* got = PixelAt(frame, x, y);
                EXPECT_EQ(std::vector<int>(got, got + c.depth / 8), expected) << "pixel " << x << ", " << y;
            }
        }
    }
}

TEST(PNGReader, RefusesEveryTruncatedOrDamagedFile)
{
    // Cut anywhere, even just before the end chunk, a file is an error and never a complete image.
    const std::string whole = ReadImageFixture("rgba.png");
    // Runs through every proper prefix, starting with the empty one, and gives each a new frame.
    for (size_t length = 0; length < whole.size(); ++length) {
        CFrame frame;
        EXPECT_EQ(Read(frame, whole.substr(0, length)), 0) << "cut to " << length;
    }
    CFrame damaged;
    EXPECT_EQ(Read(damaged, ReadImageFixture("bad_crc.png")), 0);

    for (const char* name : {"raw24_bottom_up.tga", "colour.jpg"}) {
        const std::string data = ReadImageFixture(name);
        CPNGFileIO reader;
        // The depth query reports foreign data with 0 too, so a caller can tell from it that the
        // data is no PNG.
        EXPECT_EQ(reader.GetBitDepthOf(AsBytes(data), data.size()), 0) << name;
        CFrame frame;
        EXPECT_EQ(Read(frame, data), 0) << name;
    }
}

TEST(PNGWriter, WritesNothing)
{
    TempFolder temp;
    const std::string path = temp / "Never.png";
    CFrame frame;
    ASSERT_NE(frame.Create(2, 2, 32), 0);
    CPNGFileIO writer;
    EXPECT_FALSE(writer.Save(frame, path.c_str(), 0));
    // The test itself puts nothing at this path, so any byte found there would have come from the
    // writer.
    EXPECT_TRUE(ReadWholeFile(path).empty());
}

} // namespace
