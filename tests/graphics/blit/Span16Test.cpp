/*
 * Pins down the exact 16-bit results of the span routines, which come in a plain form and in a
 * form that works on groups of four pixels. The two round differently, so a run whose length is
 * not a multiple of four changes rounding where its tail begins. Expected values are either
 * written out or taken from the scalar blend functions. Counts are in pixels although the buffers
 * are passed as bytes, and the blit tables have to be initialised first.
 */
#include "graphics/blit/spans/Span16.h"

#include "graphics/blit/BlitTables.h"
#include "graphics/frames/frame/PixelBlend.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using Span16Pixels = std::vector<uint16_t>;

uint8_t* Bytes(Span16Pixels& pixels)
{
    return reinterpret_cast<uint8_t*>(pixels.data());
}

const uint8_t* Bytes(const Span16Pixels& pixels)
{
    return reinterpret_cast<const uint8_t*>(pixels.data());
}

class Span16 : public testing::Test {
protected:
    void SetUp() override
    {
        InitBlitTables();
    }
};

} // namespace

TEST_F(Span16, PlainAndFourPixelBlendsDifferAsStoredArtExpects)
{
    // The expected numbers fit a weight of alpha >> 2, divided by 63 with rounding in groups and
    // by 64 with rounding down in the plain blend. For white over black at 128 the weight is 32,
    // so a 5-bit channel becomes 31 * 32 / 63 = 16 (0x8410) or 31 * 32 / 64 = 15 (0x7BEF). At 255
    // the plain blend therefore stops one step short of white, at 0xF7DE.
    struct Case { uint16_t d; uint16_t s; uint8_t a; uint16_t quad; uint16_t plain; } const cases[] = {
        {0x0000, 0xFFFF, 128, 0x8410, 0x7BEF},
        {0xFFFF, 0x0000, 128, 0x7BEF, 0x7BEF},
        {0x0000, 0xFFFF, 255, 0xFFFF, 0xF7DE},
        {0xFFFF, 0x0000, 255, 0x0000, 0x0000},
        {0x1234, 0xBEEF, 3, 0x1234, 0x1234},
        {0x1234, 0xBEEF, 252, 0xBEEF, 0xB6CF},
    };
    for (const Case& c : cases) {
        Span16Pixels quad(4, c.d), plain(4, c.d);
        const Span16Pixels source(4, c.s);
        const uint8_t alpha[4] = {c.a, c.a, c.a, c.a};
        SpanAlpha16Mmx(Bytes(quad), Bytes(source), alpha, 4, nullptr);
        SpanAlpha16(Bytes(plain), Bytes(source), alpha, 4, nullptr);
        EXPECT_EQ(quad, Span16Pixels(4, c.quad)) << std::hex << c.d << " " << c.s << " " << int(c.a);
        EXPECT_EQ(plain, Span16Pixels(4, c.plain)) << std::hex << c.d << " " << c.s << " " << int(c.a);
        EXPECT_EQ(plain[0], BlendRGB565(c.d, c.s, c.a));
    }
}

TEST_F(Span16, FourPixelBlendIsTheRoundedMeanForEveryInput)
{
    // The vector lanes against the scalar mean, over pseudo-random pixels and every alpha.
    uint32_t seed = 99;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<uint16_t>(seed >> 12);
    };
    for (int32_t a = 0; a < 256; ++a) {
        Span16Pixels d(8), s(8);
        for (int32_t i = 0; i < 8; ++i) {
            d[i] = next();
            s[i] = next();
        }
        // Random pixels seldom match, so one equal pair is planted in the second group to check
        // that blending a colour with itself changes nothing at any alpha.
        s[5] = d[5];
        const Span16Pixels before = d;
        const uint8_t alpha[8] = {uint8_t(a), uint8_t(a), uint8_t(a), uint8_t(a),
                                  uint8_t(a), uint8_t(a), uint8_t(a), uint8_t(a)};
        // The last argument counts groups of four, so 2 covers the eight pixels. The blend works
        // in place, which is why a copy was kept for the comparison.
        BlendRGB565QuadAlpha(Bytes(d), Bytes(s), alpha, 2);
        for (int32_t i = 0; i < 8; ++i) {
            ASSERT_EQ(d[i], TintRGB565Pixel(before[i], s[i], static_cast<uint8_t>(a))) << a << " " << i;
            if (a < 4 || s[i] == before[i]) {
                ASSERT_EQ(d[i], before[i]);
            }
            if (a >= 252) {
                ASSERT_EQ(d[i], s[i]);
            }
        }
    }
}

TEST_F(Span16, FourPixelTablesBlendGroupsAndLeaveTheTailToThePlainBlend)
{
    // Alphas 0, 3, 252, 255 in one group: the first two stay, the last two reach the source.
    {
        Span16Pixels quad(4, 0), plain(4, 0);
        const Span16Pixels source(4, 0xFFFF);
        const uint8_t alpha[4] = {0, 3, 252, 255};
        SpanAlpha16Mmx(Bytes(quad), Bytes(source), alpha, 4, nullptr);
        SpanAlpha16(Bytes(plain), Bytes(source), alpha, 4, nullptr);
        EXPECT_EQ(quad, (Span16Pixels{0, 0, 0xFFFF, 0xFFFF}));
        EXPECT_EQ(plain, (Span16Pixels{0, 0, 0xF7DE, 0xF7DE}));
    }
    // Seven pixels: one group of four, a plain tail of three; the pixel after the run is left alone.
    {
        Span16Pixels d(8, 0);
        const Span16Pixels source(8, 0xFFFF);
        const uint8_t alpha[8] = {128, 128, 128, 128, 128, 128, 128, 128};
        SpanAlpha16Mmx(Bytes(d), Bytes(source), alpha, 7, nullptr);
        EXPECT_EQ(d, (Span16Pixels{0x8410, 0x8410, 0x8410, 0x8410, 0x7BEF, 0x7BEF, 0x7BEF, 0}));
        Span16Pixels fill(8, 0);
        // One colour and one alpha for the whole run must give the same pixels as the arrays
        // above, including the change of rounding at the fifth pixel.
        SpanAlphaFill16Mmx(Bytes(fill), 0xFFFF, 128, 7, nullptr);
        EXPECT_EQ(fill, d);
    }
    // At level 255 a fill reaches white in its groups and stops short in its tail; the plain fill everywhere.
    {
        const int32_t* const opacityRow = GetOpacityRow(255);
        Span16Pixels quad(6, 0), plain(6, 0);
        SpanLevelFill16Mmx(Bytes(quad), 0xFFFF, 6, opacityRow);
        SpanLevelFill16(Bytes(plain), 0xFFFF, 6, opacityRow);
        EXPECT_EQ(quad, (Span16Pixels{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xF7DE, 0xF7DE}));
        EXPECT_EQ(plain, Span16Pixels(6, 0xF7DE));
    }
}

TEST_F(Span16, AlphaAtLevelWeighsGroupsByTheProductAndTheTailByTheOpacityRow)
{
    const int32_t* const opacityRow = GetOpacityRow(128);
    const Span16Pixels source(5, 0xFFFF);
    const uint8_t alpha[5] = {255, 255, 255, 255, 255};
    Span16Pixels quad(5, 0), plain(5, 0);
    SpanAlphaLevel16Mmx(Bytes(quad), Bytes(source), alpha, 5, opacityRow);
    SpanAlphaLevel16(Bytes(plain), Bytes(source), alpha, 5, opacityRow);
    // Groups multiply alpha by level, and 255 * 128 / 256 rounds down to 127. The tail looks up
    // alpha 255 in the row for level 128 and gets 128, so the two parts differ in weight as well
    // as in rounding.
    const uint16_t group = TintRGB565Pixel(0, 0xFFFF, 127);
    const uint16_t tail = BlendRGB565(0, 0xFFFF, 128);
    EXPECT_EQ(quad, (Span16Pixels{group, group, group, group, tail}));
    EXPECT_EQ(plain, Span16Pixels(5, tail));

    // The fills weigh every pixel by the row's entry for the alpha, and by the level.
    Span16Pixels alphaFill(5, 0), levelFill(5, 0);
    SpanAlphaLevelFill16Mmx(Bytes(alphaFill), 0xFFFF, 255, 5, opacityRow);
    SpanLevelFill16Mmx(Bytes(levelFill), 0xFFFF, 5, opacityRow);
    const uint16_t rowGroup = TintRGB565Pixel(0, 0xFFFF, 128);
    EXPECT_EQ(alphaFill, (Span16Pixels{rowGroup, rowGroup, rowGroup, rowGroup, tail}));
    // At alpha 255 the row's entry is the level itself, so both fills end up with a weight of 128.
    EXPECT_EQ(levelFill, alphaFill);
    Span16Pixels level(5, 0);
    SpanLevel16(Bytes(level), Bytes(source), 5, opacityRow);
    EXPECT_EQ(level, Span16Pixels(5, tail));
}

TEST_F(Span16, CopyAndFillWriteExactlyTheRunWithTheLowHalfOfTheValue)
{
    // Counts 0 to 5 run from an empty span to one pixel past a group of four, and the sixth pixel
    // remains as a guard against overrun.
    for (int32_t count = 0; count <= 5; ++count) {
        Span16Pixels fill(6, 0xEEEE), copy(6, 0xEEEE);
        const Span16Pixels source{1, 2, 3, 4, 5, 6};
        SpanFill16(Bytes(fill), 0xABCD1234, count, nullptr);
        SpanCopy16(Bytes(copy), Bytes(source), count, nullptr);
        for (int32_t i = 0; i < 6; ++i) {
            EXPECT_EQ(fill[i], i < count ? 0x1234 : 0xEEEE) << count;
            EXPECT_EQ(copy[i], i < count ? source[i] : 0xEEEE) << count;
        }
    }
}
