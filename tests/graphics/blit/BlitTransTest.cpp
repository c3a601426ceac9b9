/*
 * Checks the transparent mask blit type and the two tint types derived from a colour. One-pixel
 * blits pin down which source values are skipped, copied or blended for a pair of depths; longer
 * rows are compared with a plain reference calculation of the same rule. The mask type is a shared
 * object with its own palette, and 8-bit sources may also read the game palette or the 16-bit
 * table built from it, so tests that change these put them back. Tints are held by scope objects
 * and last as long as the scope.
 */
#include "graphics/blit/BlitTrans.h"

#include "graphics/blit/BlitTables.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/blit/GamePalette.h"
#include "graphics/blit/spans/Span24.h"
#include "graphics/frames/colours/Palette.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// One-pixel frames of a depth holding a raw value, and the value a blit leaves.
struct TransPixelCase {
    int32_t sourceDepth;
    uint32_t source;
    int32_t destinationDepth;
    uint32_t destination;
    uint32_t expected;
};

// Returns what is in the destination after the blit. The blit has to report success even where the
// pixel is skipped, so a skipped case shows as an unchanged destination and not as a failure.
uint32_t BlitTransOnePixel(const TransPixelCase& c, CBlitType& blitType)
{
    CFrame source, destination;
    EXPECT_TRUE(source.Create(1, 1, c.sourceDepth));
    EXPECT_TRUE(destination.Create(1, 1, c.destinationDepth));
    std::memcpy(source.GetPixels(), &c.source, static_cast<size_t>(source.GetBytesPerPixel()));
    std::memcpy(destination.GetPixels(), &c.destination, static_cast<size_t>(destination.GetBytesPerPixel()));
    EXPECT_TRUE(destination.BlitAt(source, 0, 0, blitType));
    return destination.GetPixel(0, 0);
}

class TransparentMask : public testing::Test {
protected:
    void SetUp() override
    {
        InitBlitTables();
        GetBlitTrans().SetOpacity(1.0f);
    }
    void TearDown() override
    {
        GetBlitTrans().SetOpacity(1.0f);
        GetBlitTrans().GetPalette()->SetType(EPaletteType::None);
    }
};

} // namespace

TEST_F(TransparentMask, KeysAndBlendsEachPairOfDepthsAtFullOpacity)
{
    CPalette& palette = *GetBlitTrans().GetPalette();
    palette.SetType(EPaletteType::Colours);
    std::memset(palette.GetData(), 0, 768);
    palette.GetData()[15] = 10; // entry 5: blue 10, green 20, red 30
    palette.GetData()[16] = 20;
    palette.GetData()[17] = 30;
    const TransPixelCase cases[] = {
        {8, 0, 8, 9, 9},
        {8, 5, 8, 9, 5},
        {8, 0, 24, 0x010203, 0x010203},
        {8, 5, 24, 0x010203, 0x1E140A},
        {8, 0, 32, 0x04010203, 0x04010203},
        {8, 5, 32, 0x04010203, 0xFF1E140A},
        {16, 0, 16, 0x1234, 0x1234},
        {16, 0xF800, 16, 0x1234, 0xF800},
        {16, 0, 24, 0x010203, 0x010203},
        {16, 0x07E0, 24, 0x010203, 0x00FF00},
        {16, 0, 32, 0x04010203, 0xFF000000},
        {16, 0x001F, 32, 0x04010203, 0xFF0000FF},
        {24, 0, 24, 0x010203, 0},
        {24, 0x112233, 32, 0x04010203, 0xFF112233},
        {32, 0xFCFFFFFF, 24, 0, 0xFCFCFC},
        {32, 0xFDFFFFFF, 24, 0, 0xFFFFFF},
        {32, 0x00FFFFFF, 24, 0x010203, 0x010203},
        {32, 0x03FFFFFF, 32, 0, 0},
        {32, 0x04FFFFFF, 32, 0, 0x00030303},
        {32, 0xFBFFFFFF, 32, 0, 0xFBFFFFFF},
        {32, 0x80FFFFFF, 32, 0xFF000000, 0xBF7F7F7F},
        {32, 0xFFFFFFFF, 16, 0, 0xFFFF},
        {32, 0x00FFFFFF, 16, 0x1234, 0x1234},
    };
    // Value 0 is skipped for 8-bit sources and for 16-bit sources into 16 or 24 bits, but 16-bit 0
    // turns into opaque black in 32 bits, and 24-bit 0 is copied. Between 32-bit frames, alpha
    // below 4 skips and 251 or more copies. Alpha 0x80 has weight 64 of 128: over 0xFF000000 the
    // colours become 127, and the alpha moves from 255 by -63.5, rounded down to -64, giving 0xBF.
    for (const TransPixelCase& c : cases)
        EXPECT_EQ(BlitTransOnePixel(c, GetBlitTrans()), c.expected)
            << c.sourceDepth << "->" << c.destinationDepth << " source " << std::hex << c.source;
}

TEST_F(TransparentMask, BlendsThirtyTwoBitSourcesAtTheOpacityLevel)
{
    GetBlitTrans().SetOpacity(0.5f);
    ASSERT_EQ(GetBlitTrans().GetLevel(), 128);
    const TransPixelCase cases[] = {
        // e = (255 * 128) >> 8 = 127: weight 63 of 128.
        {32, 0xFFFFFFFF, 32, 0, 0x7D7D7D7D},
        // e = (7 * 128) >> 8 = 3: below 4, unchanged.
        {32, 0x07FFFFFF, 32, 0x01020304, 0x01020304},
        // Into 24 bits: alpha 5 and below skips; e = row[255] = 128.
        {32, 0x05FFFFFF, 24, 0, 0},
        {32, 0xFFFFFFFF, 24, 0, 0x808080},
    };
    for (const TransPixelCase& c : cases)
        EXPECT_EQ(BlitTransOnePixel(c, GetBlitTrans()), c.expected)
            << c.sourceDepth << "->" << c.destinationDepth << " source " << std::hex << c.source;
}

TEST_F(TransparentMask, OpacityLeavesEightSixteenAndTwentyFourBitSourcesAlone)
{
    const TransPixelCase cases[] = {
        {8, 5, 8, 9, 5},
        {16, 0xF800, 16, 0x1234, 0xF800},
        {16, 0xF800, 32, 0, 0xFFFF0000},
        {24, 0x112233, 24, 0, 0x112233},
        {24, 0x112233, 32, 0, 0xFF112233},
    };
    // Even an opacity of 0 draws these sources in full, since their pixels have no alpha byte for
    // the level to scale.
    for (const float opacity : {1.0f, 0.5f, 0.0f}) {
        GetBlitTrans().SetOpacity(opacity);
        for (const TransPixelCase& c : cases)
            EXPECT_EQ(BlitTransOnePixel(c, GetBlitTrans()), c.expected) << opacity << " " << c.sourceDepth;
    }
}

TEST_F(TransparentMask, EightBitSourcesUseTheGamePaletteWithoutOwnColoursAndNothingWithoutAny)
{
    // The expected field is not used in this test. With no palette on the type or in the game
    // palette, the pixel is left alone.
    const TransPixelCase c{8, 5, 32, 0x04010203, 0};
    EXPECT_EQ(BlitTransOnePixel(c, GetBlitTrans()), 0x04010203u);
    CPalette& game = GetGamePalette();
    game.SetType(EPaletteType::Colours);
    std::memset(game.GetData(), 0, 768);
    // Byte 15 is the blue of entry 5, so 40 arrives as 0xFF000028.
    game.GetData()[15] = 40;
    EXPECT_EQ(BlitTransOnePixel(c, GetBlitTrans()), 0xFF000028u);
    game.SetType(EPaletteType::None);
}

TEST_F(TransparentMask, EightBitSourcesIntoSixteenBitsTakeTheGamePalettesColours)
{
    const TransPixelCase c{8, 5, 16, 0x1234, 0};
    // Without a game palette the table entry is 0, and index 5 is drawn as black over 0x1234. The
    // pixel is not skipped, because the key is the index and not the colour.
    EXPECT_EQ(BlitTransOnePixel(c, GetBlitTrans()), 0u);
    CPalette& game = GetGamePalette();
    game.SetType(EPaletteType::Colours);
    std::memset(game.GetData(), 0, 768);
    game.GetData()[17] = 255; // entry 5: red
    // The blit reads the prebuilt 16-bit table, so a changed game palette has no effect until the
    // table is rebuilt.
    BuildPaletteTable16();
    EXPECT_EQ(BlitTransOnePixel(c, GetBlitTrans()), 0xF800u);
    EXPECT_EQ(BlitTransOnePixel(TransPixelCase{8, 0, 16, 0x1234, 0}, GetBlitTrans()), 0x1234u);
    game.SetType(EPaletteType::None);
    // Rebuilt after the palette is dropped, or later tests would still find red at entry 5.
    BuildPaletteTable16();
}

TEST_F(TransparentMask, CopiesWholeRowsBetweenFramesWithPitch)
{
    CFrame source, destination;
    ASSERT_TRUE(source.Create(4, 3, 32));
    ASSERT_TRUE(destination.Create(6, 5, 32));
    auto* pixels = reinterpret_cast<uint32_t*>(source.GetPixels());
    for (uint32_t i = 0; i < 12; ++i)
        pixels[i] = 0xFF000000u | i;
    // The corner offset is added to the position given to BlitAt: drawing at (2, 2) puts the top
    // left pixel at (1, 1), so the 4 by 3 picture covers columns 1 to 4 and rows 1 to 3.
    source.SetCornerOffset(-1, -1); // hot spot at pixel (1, 1)
    ASSERT_TRUE(destination.BlitAt(source, 2, 2, GetBlitTrans()));
    for (int32_t y = 0; y < 5; ++y) {
        for (int32_t x = 0; x < 6; ++x) {
            const bool inside = x >= 1 && x < 5 && y >= 1 && y < 4;
            const uint32_t expected = inside ? 0xFF000000u | static_cast<uint32_t>((y - 1) * 4 + (x - 1)) : 0;
            EXPECT_EQ(destination.GetPixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST_F(TransparentMask, BlendsLongRowsOfThirtyTwoBitPixelsByTheSameRuleAsSinglePixels)
{
    // Every alpha against varied destinations, in rows long enough for the four-pixel steps and their tails.
    constexpr int32_t width = 259;
    // A width of 259 is 64 groups of four and a tail of three. The two rows hold 518 pixels, so
    // the alpha cycle of 256 runs through about twice and meets different colours.
    CFrame source, destination;
    ASSERT_TRUE(source.Create(width, 2, 32));
    ASSERT_TRUE(destination.Create(width, 2, 32));
    auto* s = reinterpret_cast<uint32_t*>(source.GetPixels());
    auto* d = reinterpret_cast<uint32_t*>(destination.GetPixels());
    for (uint32_t i = 0; i < 2 * width; ++i) {
        // From i = 254 on, the product reaches into the top byte and changes some alphas, so the
        // reference below reads the alpha back from the pixel instead of computing it from i.
        s[i] = ((i % 256) << 24) | (0x00F01080u ^ (i * 0x010307u));
        d[i] = 0x7F80FF00u ^ (i * 0x05030201u);
    }
    for (const float opacity : {1.0f, 0.5f, 0.8f}) {
        GetBlitTrans().SetOpacity(opacity);
        const int32_t level = GetBlitTrans().GetLevel();
        // Starts from the destination as it is now. It is not refilled between opacities, so the
        // second and third rounds blend over the result of the round before.
        std::vector<uint32_t> expected(d, d + 2 * width);
        for (uint32_t i = 0; i < 2 * width; ++i) {
            int32_t a = static_cast<int32_t>(s[i] >> 24);
            // The level scales the alpha before the thresholds are applied. At 0.5 the largest
            // alpha becomes (255 * 128) >> 8 = 127, so that round has no pixel copied whole.
            if (opacity != 1.0f)
                a = (a * level) >> 8;
            if (a < 4)
                continue;
            if (a >= 251) {
                expected[i] = s[i];
                continue;
            }
            uint32_t result = 0;
            // All four bytes are blended alike, the alpha included.
            for (int32_t shift = 0; shift < 32; shift += 8) {
                const int32_t dc = static_cast<int32_t>((expected[i] >> shift) & 0xFF);
                const int32_t sc = static_cast<int32_t>((s[i] >> shift) & 0xFF);
                // Halving the alpha gives a weight out of 128. The difference can be negative, and
                // C++ division rounds towards zero, so that case is handled separately: -127 * 64
                // = -8128 must give -64, not -63.
                const int32_t difference = (sc - dc) * (a >> 1);
                // Floor division by 128.
                const int32_t step = difference >= 0 ? difference / 128 : -((-difference + 127) / 128);
                result |= static_cast<uint32_t>(dc + step) << shift;
            }
            expected[i] = result;
        }
        ASSERT_TRUE(destination.BlitAt(source, 0, 0, GetBlitTrans()));
        for (uint32_t i = 0; i < 2 * width; ++i)
            ASSERT_EQ(d[i], expected[i]) << "pixel " << i << " at opacity " << opacity;
    }
}

TEST(TintBlitTypes, MultiplyAndAddTheTintColour)
{
    InitBlitTables();
    {
        // Each scope sets the tint of one type, so the two can be active together. Multiplying
        // takes 200 * 0x80 / 256 = 100 for red, 50 for green and 25 for blue, and clears the alpha
        // byte. Adding over black comes out one lower per channel and keeps the destination's
        // alpha of 0x28.
        const CBlitTintScope multiplyTint(GetBlitTransBlendMultColor(), 0xFF804020);
        const CBlitTintScope addTint(GetBlitTransBlendAddColor(), 0xFF804020);
        const TransPixelCase multiply{32, 0xFFC8C8C8, 32, 0x28000000, 0x00643219};
        EXPECT_EQ(BlitTransOnePixel(multiply, GetBlitTransBlendMultColor()), multiply.expected);
        const TransPixelCase add{32, 0xFFC8C8C8, 32, 0x28000000, 0x28633118};
        EXPECT_EQ(BlitTransOnePixel(add, GetBlitTransBlendAddColor()), add.expected);
    }
    {
        // A tint alpha of 0 changes nothing.
        const CBlitTintScope tint(GetBlitTransBlendMultColor(), 0x00FFFFFF);
        const TransPixelCase none{32, 0xFFC8C8C8, 32, 0x28000000, 0x28000000};
        EXPECT_EQ(BlitTransOnePixel(none, GetBlitTransBlendMultColor()), none.expected);

        // Below full opacity the tint is not applied: the source blends at the level, its alpha byte cleared.
        GetBlitTransBlendMultColor().SetOpacity(0.5f);
        const TransPixelCase faded{32, 0xFFFFFFFF, 32, 0x28000000, 0x007F7F7F};
        EXPECT_EQ(BlitTransOnePixel(faded, GetBlitTransBlendMultColor()), faded.expected);
        // There is no fixture here to restore the opacity, and the checks after this one need it
        // at full.
        GetBlitTransBlendMultColor().SetOpacity(1.0f);

        // A scope inside another gives its own tint and then the outer one's back.
        {
            const CBlitTintScope inner(GetBlitTransBlendMultColor(), 0xFF102030);
            EXPECT_EQ(GetBlitTransBlendMultColor().GetTint(), 0xFF102030u);
        }
        // The inner scope has ended by now, and its end brought back the value found when it
        // began, not 0.
        EXPECT_EQ(GetBlitTransBlendMultColor().GetTint(), 0x00FFFFFFu);
    }
    // Outside every scope the tint draws nothing.
    EXPECT_EQ(GetBlitTransBlendMultColor().GetTint(), 0u);
    const TransPixelCase untinted{32, 0xFFC8C8C8, 32, 0x28000000, 0x28000000};
    EXPECT_EQ(BlitTransOnePixel(untinted, GetBlitTransBlendMultColor()), untinted.expected);

    // Only 32-bit frames into 32-bit frames.
    CFrame source, destination;
    ASSERT_TRUE(source.Create(1, 1, 24));
    ASSERT_TRUE(destination.Create(1, 1, 32));
    EXPECT_FALSE(destination.BlitAt(source, 0, 0, GetBlitTransBlendAddColor()));
}
