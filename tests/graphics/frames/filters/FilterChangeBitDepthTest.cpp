/*
 * Runs CFilterChangeBitDepth over small hand-built frames and compares the resulting bytes, depth
 * and placement. Plain frames are filled by MakePlain, run-length frames by SetRunPlane, and both
 * go through Convert, which applies the filter to the frame's whole area in place. DepthPixelBytes
 * and RunPlaneBytes then read the result back as byte lists. Tests that pick palette indices need
 * a FewColoursPaletteScope alive during the conversion, because the game palette is shared by the
 * whole program.
 */
#include "graphics/frames/filters/FilterChangeBitDepth.h"

#include "graphics/blit/BlitTables.h"
#include "graphics/blit/GamePalette.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/colours/Palette.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Game palette: entry 1 black, 2 grey 100, 3 pure red, 4 pure green; the rest white.
class FewColoursPaletteScope {
public:
    // Entries 0 and 1 are both black, yet the tests expect black pixels to become index 1, so
    // entry 0 is not picked for them. Each entry is stored blue, green, red, which is why pure red
    // is written as 0, 0, 255.
    FewColoursPaletteScope()
    {
        CPalette& palette = GetGamePalette();
        palette.SetType(EPaletteType::Colours);
        std::memset(palette.GetData(), 255, 768);
        const uint8_t colors[][3] = {{0, 0, 0}, {0, 0, 0}, {100, 100, 100}, {0, 0, 255}, {0, 255, 0}};
        for (int32_t i = 0; i < 5; ++i)
            std::memcpy(palette.GetData() + 3 * i, colors[i], 3);
        // The reset comes after the last palette write; done earlier, colour lookups could still
        // answer for the previous colours.
        ResetGamePaletteInverse();
    }
    // Puts the shared palette back to no type and resets the inverse again, so that later tests do
    // not match colours against these five entries.
    ~FewColoursPaletteScope()
    {
        GetGamePalette().SetType(EPaletteType::None);
        ResetGamePaletteInverse();
    }
};

// A plain frame of the depth with the given pixel bytes, hot spot at (-3, -4).
void MakePlain(CFrame& frame, int32_t width, int32_t height, int32_t depth, const Bytes& pixels)
{
    // A failed ASSERT in a helper leaves only the helper, so the calling test would go on with an
    // unfilled frame.
    ASSERT_TRUE(frame.Create(width, height, depth));
    // The corner is placed after Create, because Create sets it back to zero.
    frame.SetCornerOffset(-3, -4);
    // Copies as many bytes as the list holds, so the list must not be longer than width times
    // height times the bytes of a pixel.
    std::memcpy(frame.GetPixels(), pixels.data(), pixels.size());
}

// Reads the pixels as one tight block, which holds only for plain frames whose rows follow each
// other without padding. The cast makes the product a size_t before it can grow.
Bytes DepthPixelBytes(const CFrame& frame)
{
    const uint8_t* pixels = frame.GetPixels();
    return Bytes(pixels, pixels + static_cast<size_t>(frame.GetWidth()) * frame.GetHeight() * frame.GetBytesPerPixel());
}

// Low byte first, as a 16-bit pixel lies in memory: 0xF800 gives 0x00, 0xF8.
Bytes Word(uint32_t value)
{
    return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
}

Bytes JoinDepthBytes(std::initializer_list<Bytes> parts)
{
    Bytes joined;
    for (const Bytes& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// The rectangle starts at pixel 0, 0 whatever the corner offset is. For a frame without pixels it
// is simply empty. Note that the filter takes the dither flag before the depth.
bool Convert(CFrame& frame, int32_t depth, bool dither)
{
    CFilterChangeBitDepth filter(dither, depth);
    return filter.Apply(frame, CRect{0, 0, frame.GetWidth(), frame.GetHeight()});
}

// A one-row run-length plane: the size word, then the row's bytes.
void SetRunPlane(CFrame& frame, int32_t plane, const Bytes& row)
{
    // The size word counts itself: six row bytes make a block of 10.
    const auto size = static_cast<int32_t>(row.size() + 4);
    auto* data = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(size)));
    std::memcpy(data, &size, 4);
    std::memcpy(data + 4, row.data(), row.size());
    // Two entries for one row: its start, just behind the size word, and the end of the block.
    // Neither block is freed here, since both are handed over to the frame.
    auto* rows = static_cast<int32_t*>(std::malloc(2 * sizeof(int32_t)));
    rows[0] = 4;
    rows[1] = size;
    frame.SetPlane(plane, data, rows);
}

// The length comes from the block's own size word, so the result shows whether the filter rewrote
// that word when the row shrank.
Bytes RunPlaneBytes(const CFrame& frame, const uint8_t* plane)
{
    int32_t size = 0;
    std::memcpy(&size, plane, 4);
    (void)frame;
    return Bytes(plane + 4, plane + size);
}

} // namespace

// Conversions the filter does not offer still answer true and leave depth and bytes alone, so the
// depth has to be checked as well as the result. Going from 32 to 24 bits depends on the alpha:
// 250 counts as opaque, while a single pixel of 249 keeps the whole frame at 32. Going to 16 or 8
// bits ignores alpha, so a red pixel with alpha 10 or 0 becomes plain red.
TEST(FilterChangeBitDepth, ConvertsPlainFramesInPlace)
{
    FewColoursPaletteScope palette;
    const uint32_t red565 = PackRGB565(255, 0, 0);
    // Arguments run red, green, blue, while the pixel bytes run blue, green, red: this is the
    // pixel written 104, 100, 96 below.
    const uint32_t grey565 = PackRGB565(96, 100, 104);
    struct Case {
        const char* name;
        int32_t depth;
        Bytes pixels;
        int32_t target;
        int32_t expectedDepth;
        Bytes expected;
    } const cases[] = {
        {"32 to 24 when nearly opaque",
         32,
         {1, 2, 3, 255, 4, 5, 6, 250, 7, 8, 9, 255},
         24,
         24,
         {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"32 to 24 keeps real transparency",
         32,
         {1, 2, 3, 255, 4, 5, 6, 249, 7, 8, 9, 255},
         24,
         32,
         {1, 2, 3, 255, 4, 5, 6, 249, 7, 8, 9, 255}},
        {"32 to 16",
         32,
         {0, 0, 255, 10, 104, 100, 96, 255, 0, 0, 0, 0},
         16,
         16,
         JoinDepthBytes({Word(red565), Word(grey565), Word(0)})},
        {"24 to 16", 24, {0, 0, 255, 104, 100, 96, 0, 0, 0}, 16, 16,
         JoinDepthBytes({Word(red565), Word(grey565), Word(0)})},
        {"24 to 8", 24, {0, 0, 250, 90, 100, 110, 0, 250, 0}, 8, 8, {3, 2, 4}},
        {"32 to 8", 32, {0, 0, 250, 0, 90, 100, 110, 255, 0, 0, 0, 255}, 8, 8, {3, 2, 1}},
        {"16 to 8", 16, JoinDepthBytes({Word(0xF800), Word(0x07E0), Word(0)}), 8, 8, {3, 4, 1}},
        {"8 to 16 has no conversion", 8, {1, 2, 3}, 16, 8, {1, 2, 3}},
        {"16 to 24 has no conversion", 16, JoinDepthBytes({Word(1), Word(2), Word(3)}), 24, 16,
         JoinDepthBytes({Word(1), Word(2), Word(3)})},
        {"32 to 32", 32, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 32, 32, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const Case& c : cases) {
        CFrame frame;
        MakePlain(frame, 3, 1, c.depth, c.pixels);
        EXPECT_TRUE(Convert(frame, c.target, false)) << c.name;
        EXPECT_EQ(frame.GetBitDepth(), c.expectedDepth) << c.name;
        EXPECT_EQ(DepthPixelBytes(frame), c.expected) << c.name;
        EXPECT_EQ(frame.GetLeft(), -3) << c.name;
        EXPECT_EQ(frame.GetTop(), -4) << c.name;
    }
}

// The pitch counts pixels, not bytes. After the conversion the second row must start at byte 2 * 3
// = 6; a row table left from 32 bits would still point at byte 8 and read the wrong colour.
TEST(FilterChangeBitDepth, RowsOfAConvertedFrameAreItsWidthApart)
{
    CFrame frame;
    MakePlain(frame, 2, 2, 32, {1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 255});
    ASSERT_TRUE(Convert(frame, 24, false));
    EXPECT_EQ(frame.GetPitch(), 2);
    CColor color;
    // With the corner at (-3, -4) this is column 0 of row 1, the pixel 7, 8, 9.
    ASSERT_TRUE(frame.GetPixelColor(-3, -3, color));
    EXPECT_EQ(color.m_Red, 9);
    EXPECT_EQ(color.m_Blue, 7);
}

// Each case has one row of two equal pixels, so a difference between the two results can only come
// from the error passed on. In the grey case the second pixel counts as 60 - 40 = 20, nearer to 0
// than to 100. In the red case it counts as 7 + 7 = 14, past the 5-bit step of about 8.2. In the
// green case it counts as 6, past 4.05 but not past 8.2.
TEST(FilterChangeBitDepth, DitheringCarriesTheErrorAlongTheRow)
{
    FewColoursPaletteScope palette;
    struct Case {
        const char* name;
        int32_t depth;
        Bytes pixels;
        int32_t target;
        bool dither;
        Bytes expected;
    } const cases[] = {
        // Grey 60 takes grey 100, and the 40 over pushes the next pixel to black.
        {"8 bits plain", 24, {60, 60, 60, 60, 60, 60}, 8, false, {2, 2}},
        {"8 bits dithered", 24, {60, 60, 60, 60, 60, 60}, 8, true, {2, 1}},
        // Red 7 lies below the first 5-bit step; the error it leaves lifts the next pixel over it.
        {"16 bits plain",
         24,
         {0, 0, 7, 0, 0, 7},
         16,
         false,
         JoinDepthBytes({Word(PackRGB565(7, 0, 0)), Word(PackRGB565(7, 0, 0))})},
        {"16 bits dithered", 24, {0, 0, 7, 0, 0, 7}, 16, true, JoinDepthBytes({Word(0), Word(PackRGB565(8, 0, 0))})},
        // Green 3 lies below the first 6-bit step (4.05), red and blue 3 below the 5-bit one: the error lifts only
        // green, which has 63 steps.
        {"16 bits dithered green", 24, {3, 3, 3, 3, 3, 3}, 16, true,
         JoinDepthBytes({Word(0), Word(PackRGB565(0, 4, 0))})},
    };
    for (const Case& c : cases) {
        CFrame frame;
        MakePlain(frame, 2, 1, c.depth, c.pixels);
        EXPECT_TRUE(Convert(frame, c.target, c.dither)) << c.name;
        EXPECT_EQ(DepthPixelBytes(frame), c.expected) << c.name;
    }
}

// There is nothing to convert, yet the call succeeds and the frame's depth changes from none to
// 16.
TEST(FilterChangeBitDepth, FrameWithoutPixelsTakesTheDepth)
{
    CFrame frame;
    EXPECT_TRUE(Convert(frame, 16, false));
    EXPECT_EQ(frame.GetBitDepth(), 16);
}

// In the code bytes, 0x80 plus n skips n pixels, 0x40 plus n is followed by n values, and a plain
// n repeats one value n times. Converting changes the values only, so the codes have to come out
// the same.
TEST(FilterChangeBitDepth, NarrowsTranslucentRunPlanesAndKeepsTheirCodes)
{
    // Three pixels: an opaque red in plane 0, then two translucent pixels in planes 4 and 3.
    const Bytes opaque = {0x41, 0, 0, 255, 255, 0x82};
    // Skip one pixel, then two literal values: green with alpha 128 and a grey with alpha 64.
    const Bytes translucent = {0x81, 0x42, 0, 255, 0, 128, 104, 100, 96, 64};
    for (const int32_t target : {16, 24}) {
        CFrame frame;
        // SetRunPlane sets neither size nor flags, and without them the planes could not be read
        // as 32-bit runs three pixels wide.
        frame.SetSize(3, 1);
        frame.SetFlags(FrameRunTranslucent | FrameDepth32);
        SetRunPlane(frame, 0, opaque);
        SetRunPlane(frame, 4, translucent);
        // At 32 bits plane 3 is given the same codes and colours as plane 4; the conversion
        // reduces it to one alpha byte for each translucent pixel.
        SetRunPlane(frame, 3, translucent);
        ASSERT_TRUE(Convert(frame, target, false)) << target;
        EXPECT_EQ(frame.GetBitDepth(), target);
        if (target == 16) {
            EXPECT_EQ(RunPlaneBytes(frame, frame.GetPixels()),
                      JoinDepthBytes({{0x41}, Word(PackRGB565(255, 0, 0)), {0x82}}));
            EXPECT_EQ(RunPlaneBytes(frame, frame.GetPlane4()),
                      JoinDepthBytes({{0x81, 0x42}, Word(PackRGB565(0, 255, 0)), Word(PackRGB565(96, 100, 104))}));
        } else {
            EXPECT_EQ(RunPlaneBytes(frame, frame.GetPixels()), Bytes({0x41, 0, 0, 255, 0x82}));
            EXPECT_EQ(RunPlaneBytes(frame, frame.GetPlane4()), Bytes({0x81, 0x42, 0, 255, 0, 104, 100, 96}));
        }
        // The alpha plane keeps the alpha bytes alone, as the translucent blits read it.
        EXPECT_EQ(RunPlaneBytes(frame, frame.GetPlane3()), Bytes({128, 64}));
        // The rebuilt row still starts right behind the size word.
        EXPECT_EQ(frame.GetPlane3Rows()[0], 4);
        CColor color;
        // Pixel 2 is the second translucent one. The skipped pixel has no alpha byte, so its alpha
        // is the second byte of the plane, 64.
        ASSERT_TRUE(frame.GetPixelColor(2, 0, color));
        EXPECT_EQ(color.m_Alpha, 64);
    }
}

// Plane 0 repeats red twice and skips one pixel; plane 2 skips two and holds one green. Each
// four-byte value shrinks to a single index and its alpha is dropped, even the 60 of the green.
// The repeat code keeps its count of 2 with one index behind it.
TEST(FilterChangeBitDepth, BandedRunPlanesBecomeGamePaletteIndices)
{
    FewColoursPaletteScope palette;
    CFrame frame;
    frame.SetSize(3, 1);
    frame.SetFlags(FrameRunBanded | FrameDepth32);
    SetRunPlane(frame, 0, {0x02, 0, 0, 250, 255, 0x81});
    SetRunPlane(frame, 2, {0x82, 0x41, 0, 250, 0, 60});
    ASSERT_TRUE(Convert(frame, 8, false));
    EXPECT_EQ(frame.GetBitDepth(), 8);
    EXPECT_EQ(RunPlaneBytes(frame, frame.GetPixels()), Bytes({0x02, 3, 0x81}));
    EXPECT_EQ(RunPlaneBytes(frame, frame.GetPlane2()), Bytes({0x82, 0x41, 4}));
}

// The first row announces three literal values, 12 bytes, and holds four. The second covers one
// pixel of three. Both must be refused before anything is changed, so that the frame keeps its
// depth and its bytes.
TEST(FilterChangeBitDepth, DamagedRunPlanesAreLeftAsTheyAre)
{
    struct Case {
        const char* name;
        Bytes plane0;
    } const cases[] = {
        {"a literal past the block", {0x43, 0, 0, 255, 255}},
        {"codes end before the row", {0x81}},
    };
    for (const Case& c : cases) {
        CFrame frame;
        frame.SetSize(3, 1);
        frame.SetFlags(FrameRunTranslucent | FrameDepth32);
        SetRunPlane(frame, 0, c.plane0);
        EXPECT_FALSE(Convert(frame, 16, false)) << c.name;
        EXPECT_EQ(frame.GetBitDepth(), 32) << c.name;
        EXPECT_EQ(RunPlaneBytes(frame, frame.GetPixels()), c.plane0) << c.name;
    }
}
