/*
 * Checks the listed "Normal" and "Normal Scale" blit types: one-pixel blits for the pairs of
 * depths, then whole rows for run-length sources, frame copies and stretches. The one-pixel tests
 * write raw values into two small frames, blit, and read back what is left in the destination.
 * Besides the type's own opacity and palette, the results depend on shared state, namely the game
 * palette, its inverse and the 8-bit blend table, so the fixture resets these after each test.
 * "Normal" has no transparent value: 0 overwrites the destination like any other pixel.
 */
#include "graphics/blit/BlitNormal.h"

#include "graphics/blit/BlitTables.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/blit/GamePalette.h"
#include "graphics/blit/spans/Span8.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/colours/Palette.h"
#include "graphics/frames/frame/PixelBlend.h"
#include "graphics/frames/frame/Rect.h"
#include "RunFrameBuilder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// The reference is to the list's own object and not a copy, so an opacity or palette set through
// it holds for later lookups of the same name until it is put back.
CBlitType& Listed(const char* name)
{
    CBlitTypeList& list = GetBlitTypeList();
    const int32_t index = list.Find(name, -1);
    EXPECT_GE(index, 0) << name;
    return *list.GetBlitType(index);
}

// Both pixels are raw values in the format of their depth, such as 5-6-5 bits at depth 16 or a
// palette index at depth 8; expected is the raw value that GetPixel returns.
struct PixelCase {
    int32_t sourceDepth;
    uint32_t source;
    int32_t destinationDepth;
    uint32_t destination;
    uint32_t expected;
};

// Copies the low bytes of each 32-bit value into a 1 by 1 frame, as many as the depth has, which
// relies on little-endian storage: 0x112233 at depth 24 is stored as 33 22 11.
uint32_t BlitOnePixel(const PixelCase& c, CBlitType& blitType)
{
    CFrame source, destination;
    EXPECT_TRUE(source.Create(1, 1, c.sourceDepth));
    EXPECT_TRUE(destination.Create(1, 1, c.destinationDepth));
    std::memcpy(source.GetPixels(), &c.source, static_cast<size_t>(source.GetBytesPerPixel()));
    std::memcpy(destination.GetPixels(), &c.destination, static_cast<size_t>(destination.GetBytesPerPixel()));
    EXPECT_TRUE(destination.BlitAt(source, 0, 0, blitType));
    return destination.GetPixel(0, 0);
}

// A row of distinct 32-bit pixels, 0x01..0x0N in blue with alpha 0x80.
void MakeRow32(CFrame& frame, int32_t width)
{
    // A failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(frame.Create(width, 1, 32));
    for (int32_t x = 0; x < width; ++x) {
        const uint32_t pixel = 0x80000000u | static_cast<uint32_t>(x + 1);
        std::memcpy(frame.GetPixels() + 4 * x, &pixel, 4);
    }
}

class NormalBlits : public testing::Test {
protected:
    void SetUp() override
    {
        InitBlitTables();
        Listed("Normal").SetOpacity(1.0f);
    }
    void TearDown() override
    {
        Listed("Normal").SetOpacity(1.0f);
        Listed("Normal").GetPalette()->SetType(EPaletteType::None);
        GetGamePalette().SetType(EPaletteType::None);
        // Follows the change of the game palette, as it does in the conversion test, so that
        // colours are not matched to indices of the palette just dropped.
        ResetGamePaletteInverse();
        GetBlendTableA().SetType(EPaletteType::None);
    }
};

} // namespace

TEST_F(NormalBlits, CopiesAndConvertsEveryPairWithoutColourKeys)
{
    CBlitType& normal = Listed("Normal");
    CPalette& palette = *normal.GetPalette();
    palette.SetType(EPaletteType::Colours);
    std::memset(palette.GetData(), 0, 768);
    // Entries are three bytes in the order blue, green, red, so entry 5 starts at 5 * 3 = 15 and
    // reads as 0x1E140A in a 24-bit pixel.
    palette.GetData()[15] = 10; // entry 5: blue 10, green 20, red 30
    palette.GetData()[16] = 20;
    palette.GetData()[17] = 30;
    // The game palette: grey everywhere but a pure red at 7, for the conversions into indices.
    CPalette& game = GetGamePalette();
    game.SetType(EPaletteType::Colours);
    std::memset(game.GetData(), 128, 768);
    game.GetData()[21] = 0;
    game.GetData()[22] = 0;
    game.GetData()[23] = 255;
    ResetGamePaletteInverse();
    // Pairs of 8 and 16 bits take their colour from the shared 16-bit table and not from the
    // type's palette filled above. The entries are int32_t, and the low 16 bits are the pixel.
    const uint32_t black16 = static_cast<uint32_t>(GetBlitTables().m_Palette16[0]) & 0xFFFF;
    const PixelCase cases[] = {
        {8, 0, 8, 9, 0},
        {8, 0, 16, 0x1234, black16},
        {8, 5, 24, 0x010203, 0x1E140A},
        {8, 0, 32, 0x04010203, 0xFF000000},
        {8, 5, 32, 0x04010203, 0xFF1E140A},
        {16, 0xF800, 8, 0, 7},
        {16, 0, 16, 0x1234, 0},
        {16, 0, 24, 0x010203, 0},
        {16, 0xF800, 24, 0, 0xFF0000},
        {16, 0, 32, 0x04010203, 0xFF000000},
        {24, 0xFF0000, 8, 0, 7},
        {24, 0xFFFFFF, 16, 0, 0xFFFF},
        {24, 0, 24, 0x010203, 0},
        {24, 0x112233, 32, 0x04010203, 0xFF112233},
        {32, 0x00FFFFFF, 16, 0x1234, 0xFFFF},
        {32, 0x00070307, 16, 0x1234, 0},
        {32, 0x00ABCDEF, 24, 0, 0xABCDEF},
        {32, 0x00123456, 32, 0xFFFFFFFF, 0x00123456},
    };
    // Red 0xF800 and 0xFF0000 both land on index 7, the one red entry. 0x00070307 becomes 0 at 16
    // bits because the low bits are cut off, not rounded: 7 >> 3 and 3 >> 2 are both 0. Sources of
    // 8, 16 and 24 bits get alpha 0xFF in 32-bit frames, while a 32-bit source brings its own.
    for (const PixelCase& c : cases)
        EXPECT_EQ(BlitOnePixel(c, normal), c.expected)
            << c.sourceDepth << "->" << c.destinationDepth << " source " << std::hex << c.source;

    // No kernel draws 32-bit pixels into 8-bit frames.
    CFrame source, destination;
    EXPECT_TRUE(source.Create(1, 1, 32));
    EXPECT_TRUE(destination.Create(1, 1, 8));
    EXPECT_FALSE(destination.BlitAt(source, 0, 0, normal));
}

TEST_F(NormalBlits, BlendsAtAnOpacityOnlyWhereTheFormatHasARule)
{
    CBlitType& normal = Listed("Normal");
    normal.SetOpacity(0.5f);
    const int32_t level = normal.GetLevel();
    CPalette& blend = GetBlendTableA();
    blend.SetType(EPaletteType::Table565);
    // The destination pixel picks the row and the source pixel the column: source 4 over
    // destination 9 reads entry 9 * 256 + 4.
    blend.GetData()[9 * 256 + 4] = 77;
    const PixelCase cases[] = {
        {8, 4, 8, 9, 77},
        {16, 0xFFFF, 16, 0, BlendRGB565(0, 0xFFFF, static_cast<uint8_t>(level))},
        {32, 0x00123456, 32, 0xFFFFFFFF, 0x00123456},
        {16, 0xF800, 24, 0, 0xFF0000},
    };
    // Only the 8-to-8 and 16-to-16 cases change with the opacity. The 32-to-32 and 16-to-24 cases
    // expect the plain copy at 0.5.
    for (const PixelCase& c : cases)
        EXPECT_EQ(BlitOnePixel(c, normal), c.expected)
            << c.sourceDepth << "->" << c.destinationDepth << " source " << std::hex << c.source;
}

TEST_F(NormalBlits, WritesRunLengthSourcesOpaqueIntoTwentyFourBits)
{
    CRunFrameBuilder picture(4, 1, 16);
    // Pixels 1 and 3 are not set and so are not covered by the runs. Pixel 2 has an alpha of 10
    // and still has to arrive as full blue.
    picture.Set(0, 0, 0xF800, 0);
    picture.Set(2, 0, 0x001F, 4, 10);
    CFrame runs;
    picture.Build(runs, true);
    // The alpha bytes and the opacity are not read.
    for (const float opacity : {1.0f, 0.5f}) {
        Listed("Normal").SetOpacity(opacity);
        CFrame destination;
        ASSERT_TRUE(destination.Create(4, 1, 24));
        ASSERT_TRUE(destination.BlitAt(runs, 0, 0, Listed("Normal")));
        EXPECT_EQ(destination.GetPixel(0, 0), 0xFF0000u) << opacity;
        EXPECT_EQ(destination.GetPixel(1, 0), 0u) << opacity;
        EXPECT_EQ(destination.GetPixel(2, 0), 0x0000FFu) << opacity;
    }
}

TEST_F(NormalBlits, FramesCopyThroughNormal)
{
    CFrame source, copy;
    MakeRow32(source, 5);
    source.SetCornerOffset(-2, -1);
    copy.CopyFrame(source);
    ASSERT_EQ(copy.GetWidth(), 5);
    EXPECT_EQ(copy.GetLeft(), -2);
    EXPECT_EQ(copy.GetTop(), -1);
    // GetPixel counts from the corner offset, so the leftmost pixel of the copy is at (-2, -1).
    for (int32_t x = 0; x < 5; ++x)
        EXPECT_EQ(copy.GetPixel(x - 2, -1), 0x80000000u | static_cast<uint32_t>(x + 1)) << x;
}

TEST_F(NormalBlits, ScaleSamplesTheNearestSourcePixels)
{
    CBlitType& scale = Listed("Normal Scale");
    EXPECT_FALSE(scale.KeepsSourceSize());
    // The step is 16.16 fixed point, rounded down: 4 * 65536 / 3 = 87381.33.
    EXPECT_EQ(GetScaleStep(4, 3), 87381u);
    CFrame source;
    MakeRow32(source, 6);
    const struct { CRect from; int32_t width; std::vector<uint32_t> columns; } cases[] = {
        {{0, 0, 4, 1}, 8, {0, 0, 1, 1, 2, 2, 3, 3}},
        {{0, 0, 4, 1}, 3, {0, 1, 2}},
        {{2, 0, 6, 1}, 2, {2, 4}},
        {{2, 0, 6, 1}, 5, {2, 2, 3, 4, 5}},
    };
    // A column is the start plus the whole part of i * step, with no half-pixel shift. Four
    // columns from 2 onto five have a step of 0.8: the offsets 0, 0.8, 1.6, 2.4 and 3.2 give
    // columns 2, 2, 3, 4 and 5.
    for (const auto& c : cases) {
        CFrame destination;
        EXPECT_TRUE(destination.Create(c.width, 2, 32));
        // The pitch counts pixels, hence the factor 4 for the bytes; the 2 is the number of rows.
        std::memset(destination.GetPixels(), 0x11, 4 * static_cast<size_t>(destination.GetPitch()) * 2);
        ASSERT_TRUE(destination.BlitRaw(source, c.from, CRect{0, 0, c.width, 2}, scale));
        for (int32_t x = 0; x < c.width; ++x) {
            // Blue, green and red from the sample; the destination's alpha stays.
            EXPECT_EQ(destination.GetPixel(x, 0), 0x11000000u | (c.columns[x] + 1)) << c.width << " " << x;
            EXPECT_EQ(destination.GetPixel(x, 1), destination.GetPixel(x, 0));
        }
    }
    // A destination of height 0 draws nothing.
    CFrame destination;
    EXPECT_TRUE(destination.Create(4, 1, 32));
    destination.BlitRaw(source, CRect{0, 0, 4, 1}, CRect{0, 0, 4, 0}, scale);
    EXPECT_EQ(destination.GetPixel(0, 0), 0u);
}

TEST_F(NormalBlits, AClippedStretchKeepsItsScale)
{
    // Four source columns stretched over eight destination columns, half of them left of the frame: the columns
    // that show are those of the whole stretch's right half.
    CBlitType& scale = Listed("Normal Scale");
    CFrame source;
    MakeRow32(source, 4);
    CFrame destination;
    ASSERT_TRUE(destination.Create(6, 1, 32));
    // Destination columns 0 to 3 are columns 4 to 7 of the full stretch, and at two per source
    // column those show 2, 2, 3, 3. Fitting all four source columns into the visible part would
    // give 0, 1, 2, 3 instead. The right edge is exclusive, so column 4 stays 0.
    ASSERT_TRUE(destination.Blit(source, CRect{0, 0, 4, 1}, CRect{-4, 0, 4, 1}, scale));
    const uint32_t expected[] = {2, 2, 3, 3};
    for (int32_t x = 0; x < 4; ++x)
        EXPECT_EQ(destination.GetPixel(x, 0) & 0xFFFFFF, expected[x] + 1) << x;
    EXPECT_EQ(destination.GetPixel(4, 0), 0u);
}

TEST_F(NormalBlits, ScaleConvertsEightBitIndicesIntoSixteenBits)
{
    CFrame source, destination;
    ASSERT_TRUE(source.Create(2, 1, 8));
    source.GetPixels()[0] = 3;
    source.GetPixels()[1] = 200;
    ASSERT_TRUE(destination.Create(4, 1, 16));
    ASSERT_TRUE(destination.BlitRaw(source, CRect{0, 0, 2, 1}, CRect{0, 0, 4, 1}, Listed("Normal Scale")));
    // Indices are converted through the shared 16-bit table; two columns stretched over four show
    // each index twice.
    const int32_t* table = GetBlitTables().m_Palette16;
    const uint32_t expected[4] = {static_cast<uint32_t>(table[3]) & 0xFFFF, static_cast<uint32_t>(table[3]) & 0xFFFF,
                                  static_cast<uint32_t>(table[200]) & 0xFFFF,
                                  static_cast<uint32_t>(table[200]) & 0xFFFF};
    for (int32_t x = 0; x < 4; ++x)
        EXPECT_EQ(destination.GetPixel(x, 0), expected[x]) << x;
}
