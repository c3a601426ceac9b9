/*
 * Checks the 8-bit, 24-bit and mixed-depth row routines against small tables of hand-worked
 * results. Most cases blend one pixel over a known destination, since the interest lies in
 * rounding, in cut-offs for faint or nearly opaque alpha, and in what happens to the destination's
 * alpha byte. Bytes are stored blue, green, red, then alpha. The fixture initialises the blit
 * tables before each test, while the two blend tables are shared state that the test using them
 * sets up and clears again.
 */
#include "graphics/blit/BlitTables.h"
#include "graphics/blit/spans/Span24.h"
#include "graphics/blit/spans/Span8.h"
#include "graphics/blit/spans/SpanShapes.h"
#include "graphics/frames/colours/Palette.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

using Bgr = std::array<uint8_t, 3>;
using Bgra = std::array<uint8_t, 4>;

class SpanRoutines : public testing::Test {
protected:
    void SetUp() override { InitBlitTables(); }
};

} // namespace

TEST_F(SpanRoutines, EightBitCopyAndFillWriteExactlyTheRun)
{
    // The longest run is 9 of 12 bytes, so at least three guard bytes follow it. The fill uses
    // just the low byte of its value, 0x12.
    for (int32_t count = 0; count <= 9; ++count) {
        uint8_t fill[12], copy[12];
        const uint8_t source[12] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 11, 12, 13};
        std::memset(fill, 0xEE, sizeof(fill));
        std::memset(copy, 0xEE, sizeof(copy));
        SpanFill8(fill, 0xABCDEF12, count, nullptr);
        SpanCopy8(copy, source, count, nullptr);
        for (int32_t i = 0; i < 12; ++i) {
            EXPECT_EQ(fill[i], i < count ? 0x12 : 0xEE) << count << " " << i;
            EXPECT_EQ(copy[i], i < count ? source[i] : 0xEE) << count << " " << i;
        }
    }
}

// The plain lookups use the destination as the row and the source as the column, so 1 over 2 reads
// entry 1 * 256 + 2. The SrcFirst forms swap them and read 2 * 256 + 1. Different values in the
// four entries show both which table was used and in which order.
TEST_F(SpanRoutines, EightBitLookupsReadTheirTableInTheirOrder)
{
    CPalette& a = GetBlendTableA();
    CPalette& b = GetBlendTableB();
    uint8_t d[1] = {1};
    const uint8_t s[1] = {2};
    // Without tables nothing is drawn.
    SpanLookupA8(d, s, 1, nullptr);
    SpanLookupFillBSrcFirst8(d, 2, 1, nullptr);
    EXPECT_EQ(d[0], 1);

    a.SetType(EPaletteType::Table565);
    b.SetType(EPaletteType::Table565);
    a.GetData()[1 * 256 + 2] = 40;
    a.GetData()[2 * 256 + 1] = 41;
    b.GetData()[1 * 256 + 2] = 50;
    b.GetData()[2 * 256 + 1] = 51;
    const struct {
        SpanLiteral literal;
        SpanFill fill;
        uint8_t expected;
    } cases[] = {
        {SpanLookupA8, SpanLookupFillA8, 40},
        {SpanLookupB8, SpanLookupFillB8, 50},
        {SpanLookupASrcFirst8, SpanLookupFillASrcFirst8, 41},
        {SpanLookupBSrcFirst8, SpanLookupFillBSrcFirst8, 51},
    };
    for (const auto& c : cases) {
        // The result replaces the index it was looked up with, so the destination is reset before
        // each call.
        d[0] = 1;
        c.literal(d, s, 1, nullptr);
        EXPECT_EQ(d[0], c.expected);
        d[0] = 1;
        c.fill(d, 0xFFFFFF02, 1, nullptr);
        EXPECT_EQ(d[0], c.expected);
    }
    // The tables outlive this test; clearing their type restores the state in which lookups draw
    // nothing, which the first checks above depend on.
    a.SetType(EPaletteType::None);
    b.SetType(EPaletteType::None);
}

TEST_F(SpanRoutines, PaletteRowsKeepIndexZeroTransparent)
{
    uint8_t palette[768] = {};
    palette[15] = 10; // entry 5: blue 10, green 20, red 30
    palette[16] = 20;
    palette[17] = 30;
    const uint8_t source[2] = {0, 5};
    uint8_t d32[8] = {1, 2, 3, 4, 1, 2, 3, 4};
    PalKeyRowTo32(d32, source, 2, palette);
    // Entry 0 of the palette is black, so a routine that drew index 0 would turn these bytes to
    // zero. A drawn pixel gets alpha 255.
    EXPECT_EQ(Bgra({d32[0], d32[1], d32[2], d32[3]}), Bgra({1, 2, 3, 4}));
    EXPECT_EQ(Bgra({d32[4], d32[5], d32[6], d32[7]}), Bgra({10, 20, 30, 255}));
    uint8_t d24[6] = {1, 2, 3, 1, 2, 3};
    PalKeyRowTo24(d24, source, 2, palette);
    EXPECT_EQ(Bgr({d24[0], d24[1], d24[2]}), Bgr({1, 2, 3}));
    EXPECT_EQ(Bgr({d24[3], d24[4], d24[5]}), Bgr({10, 20, 30}));
}

TEST_F(SpanRoutines, LerpsStopShortWhereTheFormulasSay)
{
    // The plain form divides by 256 and drops the fraction towards zero: 255 * 255 / 256 gives
    // 254, and going down from 255 it stops at 1. In these rows the biased form is one higher,
    // except where both ends are equal or the weight is 0; there both return the destination.
    const struct {
        int32_t d, s, w, lerp, biased;
    } cases[] = {
        {0, 255, 255, 254, 255}, {255, 0, 255, 1, 2}, {0, 255, 128, 127, 128}, {100, 100, 200, 100, 100},
        {10, 8, 128, 9, 10},     {0, 1, 1, 0, 1},     {200, 0, 0, 200, 200},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Lerp24(c.d, c.s, c.w), c.lerp) << c.d << " " << c.s << " " << c.w;
        EXPECT_EQ(Lerp24Biased(c.d, c.s, c.w), c.biased) << c.d << " " << c.s << " " << c.w;
    }
}

TEST_F(SpanRoutines, TwentyFourBitSpansBlendByAlphaLevelAndBoth)
{
    const struct {
        const char* name;
        void (*run)(uint8_t*);
        Bgr expected;
    } cases[] = {
        {"alpha",
         [](uint8_t* d) {
             const uint8_t w[3] = {255, 255, 255}, a = 255;
             SpanAlpha24(d, w, &a, 1, nullptr);
         },
         {254, 254, 254}},
        {"alpha fill", [](uint8_t* d) { SpanAlphaFill24(d, 0xFFFFFFFF, 0x1FF, 1, nullptr); }, {254, 254, 254}},
        {"level", [](uint8_t* d) { const uint8_t w[3] = {255, 255, 255}; SpanLevel24(d, w, 1, GetOpacityRow(128)); },
         {127, 127, 127}},
        {"level fill", [](uint8_t* d) { SpanLevelFill24(d, 0x00FF8040, 1, GetOpacityRow(128)); }, {32, 64, 127}},
        {"alpha level",
         [](uint8_t* d) {
             const uint8_t w[3] = {255, 255, 255}, a = 255;
             SpanAlphaLevel24(d, w, &a, 1, GetOpacityRow(128));
         },
         {127, 127, 127}},
        {"alpha level fill", [](uint8_t* d) { SpanAlphaLevelFill24(d, 0xFFFFFF, 128, 1, GetOpacityRow(128)); }, {63, 63, 63}},
        {"fill 565", [](uint8_t* d) { SpanFill565To24(d, 0xFFFFF800, 1, nullptr); }, {0, 0, 255}},
    };
    for (const auto& c : cases) {
        uint8_t d[3] = {0, 0, 0};
        c.run(d);
        EXPECT_EQ(Bgr({d[0], d[1], d[2]}), c.expected) << c.name;
    }
}

TEST_F(SpanRoutines, TwentyFourBitFillRepeatsThePixel)
{
    uint8_t d[17 * 3 + 3];
    std::memset(d, 0xEE, sizeof(d));
    SpanFill24(d, 0xFF332211, 1, nullptr);
    EXPECT_EQ(Bgr({d[0], d[1], d[2]}), Bgr({0x11, 0x22, 0x33}));
    // A single pixel must touch three bytes; a four-byte store would spill into this one.
    EXPECT_EQ(d[3], 0xEE);
    // An odd count leaves a remainder for a fill that works in blocks of two, four or more pixels,
    // and byte 51 is the first one after the run.
    SpanFill24(d, 0x00665544, 17, nullptr);
    for (int32_t i = 0; i < 17; ++i)
        EXPECT_EQ(Bgr({d[3 * i], d[3 * i + 1], d[3 * i + 2]}), Bgr({0x44, 0x55, 0x66})) << i;
    EXPECT_EQ(d[51], 0xEE);
}

TEST_F(SpanRoutines, Rgb565ExpandsThroughTheTables)
{
    const uint16_t source[3] = {0xF800, 0x07E0, 0x0000};
    const auto* s = reinterpret_cast<const uint8_t*>(source);
    uint8_t d32[12];
    std::memset(d32, 7, sizeof(d32));
    Rgb565RowTo32(d32, s, 3);
    EXPECT_EQ(Bgra({d32[0], d32[1], d32[2], d32[3]}), Bgra({0, 0, 255, 255}));
    EXPECT_EQ(Bgra({d32[4], d32[5], d32[6], d32[7]}), Bgra({0, 255, 0, 255}));
    EXPECT_EQ(Bgra({d32[8], d32[9], d32[10], d32[11]}), Bgra({0, 0, 0, 255}));
    uint8_t d24[9];
    std::memset(d24, 7, sizeof(d24));
    // The keyed routine skips the zero pixel and leaves the 7s in place, whereas the 32-bit row
    // above drew it as opaque black.
    Rgb565KeyRowTo24(d24, s, 3);
    EXPECT_EQ(Bgr({d24[0], d24[1], d24[2]}), Bgr({0, 0, 255}));
    EXPECT_EQ(Bgr({d24[6], d24[7], d24[8]}), Bgr({7, 7, 7}));
    const uint8_t alphas[1] = {77};
    Span565AlphaTo32(d32, s, alphas, 1, nullptr);
    EXPECT_EQ(d32[3], 77);
    // The alpha is stored, not blended, and is cut to its low byte: 0x1290 becomes 0x90.
    SpanFill565AlphaTo32(d32, 0x001F, 0x1290, 1, nullptr);
    EXPECT_EQ(Bgra({d32[0], d32[1], d32[2], d32[3]}), Bgra({255, 0, 0, 0x90}));
}

TEST_F(SpanRoutines, ArgbRowsIntoTwentyFourBitsByThresholds)
{
    // White over black makes each result show its effective weight. Without a level, 253 already
    // counts as opaque while 252 blends. With a level, the faint cut-off looks at the alpha
    // itself: 5 is dropped, yet 6 at level 128 still draws with a weight of 3. The opaque cut-off
    // looks at the weight after the level, so 251 copies at level 255 but blends as 250 at level
    // 254.
    const struct {
        uint8_t alpha;
        int32_t level; // -1: the full-opacity row routine
        Bgr expected;
    } cases[] = {
        {0, -1, {0, 0, 0}},      {252, -1, {252, 252, 252}}, {253, -1, {255, 255, 255}}, {1, -1, {1, 1, 1}},
        {5, 255, {0, 0, 0}},     {6, 128, {3, 3, 3}},        {255, 128, {128, 128, 128}},
        {251, 255, {255, 255, 255}}, {250, 255, {250, 250, 250}}, {251, 254, {250, 250, 250}},
    };
    for (const auto& c : cases) {
        const uint8_t source[4] = {255, 255, 255, c.alpha};
        uint8_t d[3] = {0, 0, 0};
        if (c.level < 0) {
            BlendArgbRowTo24(d, source, 1);
        } else {
            BlendArgbRowLevelTo24(d, source, 1, GetOpacityRow(c.level));
        }
        EXPECT_EQ(Bgr({d[0], d[1], d[2]}), c.expected) << int(c.alpha) << " at " << c.level;
    }
}

TEST_F(SpanRoutines, ArgbRowAtALevelIntoThirtyTwoBits)
{
    // At level 128, alpha 15 is skipped and leaves the destination's alpha of 9, while 17 weighs 8
    // and gives 255 * 8 / 256 = 7. A blended pixel ends with alpha 0.
    const struct {
        uint8_t alpha;
        Bgra expected;
    } cases[] = {{255, {127, 127, 127, 0}}, {15, {0, 0, 0, 9}}, {17, {7, 7, 7, 0}}};
    for (const auto& c : cases) {
        const uint8_t source[4] = {255, 255, 255, c.alpha};
        uint8_t d[4] = {0, 0, 0, 9};
        BlendArgbRowLevel32(d, source, 1, GetOpacityRow(128));
        EXPECT_EQ(Bgra({d[0], d[1], d[2], d[3]}), c.expected) << int(c.alpha);
    }
    // At full level, alpha 250 is copied whole with its own alpha; blending would have darkened
    // the colour.
    const uint8_t opaque[4] = {1, 2, 3, 250};
    uint8_t d[4] = {0, 0, 0, 9};
    BlendArgbRowLevel32(d, opaque, 1, GetOpacityRow(255));
    EXPECT_EQ(Bgra({d[0], d[1], d[2], d[3]}), Bgra({1, 2, 3, 250}));
}

TEST_F(SpanRoutines, TintRowsMultiplyAndAdd)
{
    // Source and tint are multiplied first: 200 by 0x20 is 6400 / 256 = 25. An opaque multiply
    // stores that product and clears alpha, while the half-opaque one blends and keeps 40. Adding
    // scales the product by the alpha once more, giving 24, then clamps at 255 and keeps alpha
    // throughout. A tint alpha of 0 or a source alpha of 7 changes nothing.
    const struct {
        uint32_t tint;
        Bgra source;
        Bgra destination;
        Bgra multiplied;
        Bgra added;
    } cases[] = {
        {0x00FFFFFF, {255, 255, 255, 255}, {10, 20, 30, 40}, {10, 20, 30, 40}, {10, 20, 30, 40}},
        {0xFFFFFFFF, {255, 255, 255, 255}, {10, 20, 30, 40}, {254, 254, 254, 0}, {255, 255, 255, 40}},
        {0xFF804020, {200, 200, 200, 255}, {0, 0, 0, 40}, {25, 50, 100, 0}, {24, 49, 99, 40}},
        {0x80FFFFFF, {200, 100, 0, 255}, {100, 100, 100, 40}, {149, 99, 50, 40}, {198, 149, 100, 40}},
        {0xFFFFFFFF, {200, 100, 0, 7}, {100, 100, 100, 40}, {100, 100, 100, 40}, {100, 100, 100, 40}},
    };
    for (const auto& c : cases) {
        Bgra d = c.destination;
        TintMultiplyRow32(d.data(), c.source.data(), 1, c.tint);
        EXPECT_EQ(d, c.multiplied) << std::hex << c.tint;
        d = c.destination;
        TintAddRow32(d.data(), c.source.data(), 1, c.tint);
        EXPECT_EQ(d, c.added) << std::hex << c.tint;
    }
}

TEST_F(SpanRoutines, ArgbOver565)
{
    // Half-opaque white over black gives channels of 128, which pack to 16, 32 and 16, or 0x8410.
    const struct {
        uint16_t destination;
        uint32_t source;
        uint16_t expected;
    } cases[] = {
        {0x1234, 0x00FFFFFF, 0x1234}, {0x0000, 0xFFFFFFFF, 0xFFFF}, {0xFFFF, 0xFF000000, 0x0000},
        {0x0000, 0x80FFFFFF, 0x8410},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BlendArgbOver565(c.destination, c.source, 255), c.expected) << std::hex << c.source;
    // Expanding and repacking every 565 value gives it back: a transparent source changes nothing.
    for (uint32_t p = 0; p < 65536; ++p)
        ASSERT_EQ(BlendArgbOver565(static_cast<uint16_t>(p), 0x00123456, 255), p);
}
