/*
 * Checks line drawing at 8, 16, 24 and 32 bits. Each step along the longer axis is split between
 * two neighbouring pixels whose weights add up to 255, and the depth of the frame decides how a
 * weight is blended into the pixel. Further tests cover clipping, degenerate input and the frame's
 * own float line, which uses this routine below 32 bits. MulDiv, the rounding helper, is tested
 * separately.
 */
#include "graphics/blit/AntiAliasedLine.h"

#include "graphics/blit/BlitTables.h"
#include "graphics/blit/GamePalette.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/colours/Palette.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/PixelBlend.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

namespace {

CColor MakeColor(int32_t red, int32_t green, int32_t blue, int32_t alpha)
{
    CColor color;
    color.Set(red, green, blue, alpha);
    return color;
}

// Every pixel of a frame, row by row.
std::vector<uint32_t> Pixels(const CFrame& frame)
{
    std::vector<uint32_t> pixels;
    // GetPixel takes coordinates relative to the hot spot, so the frame's left and top are added
    // to reach the stored pixels from the first one on.
    for (int32_t y = 0; y < frame.GetHeight(); ++y)
        for (int32_t x = 0; x < frame.GetWidth(); ++x)
            pixels.push_back(frame.GetPixel(x + frame.GetLeft(), y + frame.GetTop()));
    return pixels;
}

class AntiAliasedLine : public testing::Test {
protected:
    // Runs before each test of this fixture, so the tables are filled before a line is drawn.
    void SetUp() override { InitBlitTables(); }
};

} // namespace

TEST(MulDiv, RoundsToNearestWithA64BitProductAndAnswersMinusOneOnZero)
{
    // Halves round away from zero: 3 / 2 gives 2 and -3 / 2 gives -2. A product may exceed 32 bits
    // as long as the quotient fits: 0x7FFFFFFF * 2 / 2 is exact, while 0x7FFFFFFF * 4 / 2 does not
    // fit and gives -1, as a zero divisor does.
    struct Case { int32_t a, b, c, expected; } const cases[] = {
        {1, 65536, 2, 32768},         {1, 65536, 3, 21845},        {2, 65536, 3, 43691},
        {-2, 65536, 3, -43691},       {2, -65536, 3, -43691},      {-2, -65536, -3, -43691},
        {1, 3, 2, 2},                 {-1, 3, 2, -2},              {65536 * 100, 65536, 65536 * 200, 32768},
        {0x7FFFFFFF, 2, 2, 0x7FFFFFFF}, {0x7FFFFFFF, 4, 2, -1},    {5, 7, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << " * " << c.b << " / " << c.c;
}

TEST_F(AntiAliasedLine, SplitsEachStepBetweenTheTwoStraddledPixelsIn32Bits)
{
    // A white opaque line over black, one row per case: the weight of the upper pixel, then the lower.
    struct Case { float y; uint32_t upper, lower; } const cases[] = {
        {10.0f, 0xFFFFFFFF, 0xFF000000}, // full weight above; the pixel below keeps its colour and turns opaque
        {10.5f, 0xFF7F7F7F, 0xFF808080}, // weights 127 and 128
    };
    for (const Case& c : cases) {
        CFrame frame;
        EXPECT_TRUE(frame.Create(16, 16, 32));
        DrawAntiAliasedLine(frame, 2.0f, c.y, 12.0f, c.y, MakeColor(255, 255, 255, 255));
        for (int32_t x = 0; x < 16; ++x) {
            // Both ends belong to the line, so columns 2 to 12 make eleven drawn pixels.
            const bool drawn = x >= 2 && x <= 12;
            EXPECT_EQ(frame.GetPixel(x, 10), drawn ? c.upper : 0u) << "y " << c.y << " x " << x;
            EXPECT_EQ(frame.GetPixel(x, 11), drawn ? c.lower : 0u) << "y " << c.y << " x " << x;
            EXPECT_EQ(frame.GetPixel(x, 9), 0u);
            EXPECT_EQ(frame.GetPixel(x, 12), 0u);
        }
    }
}

TEST_F(AntiAliasedLine, DrawsADiagonalLikeItsReferenceImageInEveryDirection)
{
    // From (0, 0) to (4, 2), white on black: the minor coordinate advances half a pixel per column. Blue bytes.
    const uint32_t reference[3][5] = {
        {255, 127, 0, 0, 0},
        {0, 128, 255, 127, 0},
        {0, 0, 0, 128, 255},
    };
    const CColor white = MakeColor(255, 255, 255, 255);
    // Column 1 has y = 0.5, so row 0 gets 127 and row 1 gets 128; column 2 has y = 1, so row 1
    // gets the full 255. In column 4 the lower pixel would be row 3, which is outside the frame.
    // Swapping the ends must not move a weight to the other pixel.
    struct Case { float x1, y1, x2, y2; } const cases[] = {{0, 0, 4, 2}, {4, 2, 0, 0}};
    for (const Case& c : cases) {
        CFrame frame;
        EXPECT_TRUE(frame.Create(5, 3, 32));
        DrawAntiAliasedLine(frame, c.x1, c.y1, c.x2, c.y2, white);
        for (int32_t y = 0; y < 3; ++y)
            for (int32_t x = 0; x < 5; ++x)
                EXPECT_EQ(frame.GetPixel(x, y) & 0xFF, reference[y][x]) << x << "," << y << " from " << c.x1;
    }

    // The same line turned to run along y, in a 24-bit frame, whose blend truncates rather than rounds (full weight
    // gives 254).
    const uint32_t transposed[5][3] = {
        {254, 0, 0}, {126, 127, 0}, {0, 254, 0}, {0, 126, 127}, {0, 0, 254},
    };
    // Here y is the longer axis, so the pair of pixels lies side by side in a row. The truncated
    // values are 255 * 255 / 256 = 254, 255 * 127 / 256 = 126 and 255 * 128 / 256 = 127.
    CFrame frame;
    EXPECT_TRUE(frame.Create(3, 5, 24));
    DrawAntiAliasedLine(frame, 2, 4, 0, 0, MakeColor(255, 255, 255, 255));
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 3; ++x)
            EXPECT_EQ(frame.GetPixel(x, y) & 0xFF, transposed[y][x]) << x << "," << y;
}

TEST_F(AntiAliasedLine, DrawsAOnePointLineAsOnePoint)
{
    CFrame frame;
    ASSERT_TRUE(frame.Create(10, 10, 32));
    DrawAntiAliasedLine(frame, 5.0f, 5.0f, 5.0f, 5.0f, MakeColor(255, 0, 0, 255));
    std::vector<uint32_t> expected(100, 0);
    // The index is y * width + x, so this is pixel (5, 5) and the next line is the pixel below it.
    expected[5 * 10 + 5] = 0xFFFF0000;
    expected[6 * 10 + 5] = 0xFF000000; // weight 0: only the alpha byte changes
    EXPECT_EQ(Pixels(frame), expected);
}

TEST_F(AntiAliasedLine, ClipsToTheFrameAndDrawsNothingOutsideIt)
{
    const CColor white = MakeColor(255, 255, 255, 255);
    CFrame frame;
    ASSERT_TRUE(frame.Create(8, 8, 32));
    frame.SetCornerOffset(-4, -4); // pixel (0, 0) sits at hot-spot (-4, -4)
    // The line overruns the frame on both sides, and all eight columns, -4 to 3, must still be
    // drawn.
    DrawAntiAliasedLine(frame, -100.0f, -2.0f, 100.0f, -2.0f, white);
    for (int32_t x = -4; x < 4; ++x) {
        EXPECT_EQ(frame.GetPixel(x, -2), 0xFFFFFFFFu) << x;
        EXPECT_EQ(frame.GetPixel(x, -1), 0xFF000000u) << x;
        EXPECT_EQ(frame.GetPixel(x, -3), 0u) << x;
    }

    CFrame untouched;
    ASSERT_TRUE(untouched.Create(8, 8, 32));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // In order: left of and above the frame, starting right of the last column 7, below the last
    // row 7, coordinates far beyond the range of int32_t, and an end that is not a number.
    struct Case { float x1, y1, x2, y2; } const outside[] = {
        {-10, -10, -1, -5}, {8.5f, 0, 20, 7}, {0, 9, 7, 9}, {1e30f, 1e30f, 2e30f, 2e30f}, {nan, 1, 2, 2},
    };
    for (const Case& c : outside)
        DrawAntiAliasedLine(untouched, c.x1, c.y1, c.x2, c.y2, white);
    // Comparing whole pixels also catches a stray weight of 0, which would still set the alpha
    // byte.
    EXPECT_EQ(Pixels(untouched), std::vector<uint32_t>(64, 0));
}

TEST_F(AntiAliasedLine, BlendsIn16BitsThroughTheFrameBlend)
{
    CFrame frame;
    ASSERT_TRUE(frame.Create(4, 4, 16));
    DrawAntiAliasedLine(frame, 0.0f, 1.5f, 3.0f, 1.5f, MakeColor(255, 255, 255, 255));
    // Half-way between rows 1 and 2 the weights are 127 and 128, as at 32 bits, but the result
    // must be exactly that of BlendRGB565.
    EXPECT_EQ(frame.GetPixel(1, 1), BlendRGB565(0, 0xFFFF, 127));
    EXPECT_EQ(frame.GetPixel(1, 2), BlendRGB565(0, 0xFFFF, 128));
}

TEST_F(AntiAliasedLine, Draws8BitLinesFromWholePixelsThroughThePalette)
{
    CPalette& palette = GetGamePalette();
    palette.SetType(EPaletteType::Colours);
    uint8_t* data = palette.GetData();
    std::memset(data, 0, 768);
    // With entry i being grey i, a pixel's index is also its brightness, so blended results can be
    // checked as plain numbers.
    for (int32_t i = 0; i < 256; ++i)
        data[3 * i] = data[3 * i + 1] = data[3 * i + 2] = static_cast<uint8_t>(i); // a grey ramp
    // Follows the rewriting of the entries, and is called again below after the palette's type
    // changes.
    ResetGamePaletteInverse();
    CColor white;
    white.SetFromPaletteIndex(255);

    CFrame whole, fractional;
    ASSERT_TRUE(whole.Create(6, 6, 8));
    ASSERT_TRUE(fractional.Create(6, 6, 8));
    whole.FillBytes(40);
    fractional.FillBytes(40);
    DrawAntiAliasedLine(whole, 1.0f, 2.0f, 4.0f, 2.0f, white);
    // Coordinates are cut, not rounded: 2.6 and 2.9 both become row 2, and 1.7 becomes column 1.
    DrawAntiAliasedLine(fractional, 1.7f, 2.6f, 4.2f, 2.9f, white);
    EXPECT_EQ(Pixels(fractional), Pixels(whole));
    // Full weight: 40 + (255 - 40) * 255 / 256 = 254; weight 0 keeps the grey.
    EXPECT_EQ(whole.GetPixel(1, 2), 254u);
    EXPECT_EQ(whole.GetPixel(1, 3), 40u);
    // The palette is global, so its type is not left at Colours for later tests.
    palette.SetType(EPaletteType::None);
    ResetGamePaletteInverse();
}

TEST_F(AntiAliasedLine, DrawsNothingIntoAFrameWithoutPixels)
{
    // A frame on which Create was never called has null pixels.
    CFrame empty;
    DrawAntiAliasedLine(empty, 0, 0, 5, 5, MakeColor(255, 255, 255, 255)); // no pixels: no crash
    EXPECT_EQ(empty.GetPixels(), nullptr);
}

TEST_F(AntiAliasedLine, FrameFloatLinesTakeItBelow32BitsAndTheShapeOutlineAt32Bits)
{
    const uint32_t white = 0xFFFFFFFF;
    CFrame frame16, expected16;
    ASSERT_TRUE(frame16.Create(16, 16, 16));
    ASSERT_TRUE(expected16.Create(16, 16, 16));
    // At 16 bits the width of 3 has no effect: the result equals the one-pixel line.
    frame16.DrawLineFloat(1.0f, 2.5f, 14.0f, 9.25f, &white, 3.0f);
    DrawAntiAliasedLine(expected16, 1.0f, 2.5f, 14.0f, 9.25f, MakeColor(255, 255, 255, 255));
    EXPECT_EQ(Pixels(frame16), Pixels(expected16));

    // Three pixels wide at 32 bits: the rows above and below the line are covered too, where the one-pixel
    // anti-aliased line would leave them.
    CFrame frame32;
    ASSERT_TRUE(frame32.Create(16, 16, 32));
    // A width of 3 around 8.5 spans 7 to 10, which leaves row 4 clear.
    frame32.DrawLineFloat(2.0f, 8.5f, 14.0f, 8.5f, &white, 3.0f);
    EXPECT_EQ(frame32.GetPixel(8, 8), 0xFFFFFFFFu);
    EXPECT_NE(frame32.GetPixel(8, 7), 0u);
    EXPECT_NE(frame32.GetPixel(8, 9), 0u);
    EXPECT_EQ(frame32.GetPixel(8, 4), 0u);
    frame32.DrawLineFloat(2.0f, 2.0f, 14.0f, 2.0f, nullptr, 1.0f); // no colour: nothing
    EXPECT_EQ(frame32.GetPixel(8, 2), 0u);
}
