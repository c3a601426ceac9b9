/*
 * Copies, fills and blends rows of 16-bit 5-6-5 pixels. The plain span functions blend pixel by
 * pixel; those ending in Mmx send groups of four through SSE2 intrinsics and leave the remaining
 * zero to three pixels to a pixel-by-pixel loop. A blend weight comes from an alpha, from a level,
 * or from both by way of the opacity row. The four-pixel functions meet in MeanQuad, which
 * computes the weighted mean of destination and source.
 */
#include "graphics/blit/spans/Span16.h"

#include "graphics/blit/BlitTables.h"
#include "graphics/frames/frame/Pixel565.h"
#include "graphics/frames/frame/PixelBlend.h"

#include <emmintrin.h>

#include <cstring>

namespace {

// The row's last entry is the one for full alpha, so it serves as the weight of pixels that have
// no alpha of their own.
uint8_t Level(const int32_t* opacityRow)
{
    return static_cast<uint8_t>(opacityRow[255]);
}

// The mask keeps the index within the row's 256 entries, whatever the upper bits of `alpha` hold.
uint8_t RowEntry(const int32_t* opacityRow, uint32_t alpha)
{
    return static_cast<uint8_t>(opacityRow[alpha & 0xFF]);
}

// The rounded mean of four pixels at once in 16-bit lanes. Each channel is isolated in its own lane set, so the
// products (at most 31 * 31 + 31 * 0 + 16, and 16 * 63 * 63 + 512 = 64,016 on green) never leave an unsigned lane;
// the results are those of TintRGB565Pixel exactly.
__m128i MeanQuad(__m128i d, __m128i s, __m128i w5, __m128i w6)
{
    const __m128i mask5 = _mm_set1_epi16(0x1F);
    const __m128i mask6 = _mm_set1_epi16(0x3F);
    const __m128i w5Rest = _mm_sub_epi16(_mm_set1_epi16(31), w5);
    const __m128i w6Rest = _mm_sub_epi16(_mm_set1_epi16(63), w6);
    // Adding z >> 5 before the final shift divides by 31 with rounding, without a division. Source
    // 20 over 10 at weight 16: 320 + 150 + 16 = 486, plus 15 is 501, shifted to 15, which is 470 /
    // 31 rounded.
    const auto mean5 = [&](__m128i sc, __m128i dc) {
        const __m128i z = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(sc, w5), _mm_mullo_epi16(dc, w5Rest)),
                                        _mm_set1_epi16(16));
        return _mm_srli_epi16(_mm_add_epi16(z, _mm_srli_epi16(z, 5)), 5);
    };
    const __m128i blue = mean5(_mm_and_si128(s, mask5), _mm_and_si128(d, mask5));
    const __m128i red = mean5(_mm_srli_epi16(s, 11), _mm_srli_epi16(d, 11));
    const __m128i sg = _mm_and_si128(_mm_srli_epi16(s, 5), mask6);
    const __m128i dg = _mm_and_si128(_mm_srli_epi16(d, 5), mask6);
    // Green works at 16 times the sum so that the two shifts divide by 63: 40 over 20 at weight 32
    // gives 1,900, then 30,912, plus 483 is 31,395, shifted to 30. At the largest x, 64,016 +
    // 1,000 still fits 16 bits.
    const __m128i x = _mm_add_epi16(
        _mm_slli_epi16(_mm_add_epi16(_mm_mullo_epi16(sg, w6), _mm_mullo_epi16(dg, w6Rest)), 4), _mm_set1_epi16(512));
    const __m128i green = _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 6)), 10);
    return _mm_or_si128(_mm_or_si128(_mm_slli_epi16(red, 11), _mm_slli_epi16(green, 5)), blue);
}

// Four 8-bit weights, one per pixel, as 16-bit lanes of a5 and a6.
void SplitWeights(const uint8_t weights[4], __m128i& w5, __m128i& w6)
{
    // The first weight goes to the lowest lane, where the first pixel is loaded. Dropping low bits
    // turns 255 into 31 and 63, and 128 into 16 and 32.
    const __m128i w = _mm_setr_epi16(weights[0], weights[1], weights[2], weights[3], 0, 0, 0, 0);
    w5 = _mm_srli_epi16(w, 3);
    w6 = _mm_srli_epi16(w, 2);
}

// Reads and writes exactly eight bytes of pixels, so four whole ones must be there; neither pixel
// pointer needs alignment.
void BlendQuad(uint8_t* destination, const uint8_t* source, const uint8_t weights[4])
{
    __m128i w5, w6;
    SplitWeights(weights, w5, w6);
    const __m128i d = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(destination));
    const __m128i s = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(source));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(destination), MeanQuad(d, s, w5, w6));
}

void BlendPlain(uint8_t* destination, const uint8_t* source, int32_t count, uint8_t alpha)
{
    for (int32_t i = 0; i < count; ++i)
        WritePixel565(destination + 2 * i,
                      BlendRGB565(ReadPixel565(destination + 2 * i), ReadPixel565(source + 2 * i), alpha));
}

void BlendPlainFill(uint8_t* destination, uint32_t value, int32_t count, uint8_t alpha)
{
    const auto color = static_cast<uint16_t>(value);
    for (int32_t i = 0; i < count; ++i)
        WritePixel565(destination + 2 * i, BlendRGB565(ReadPixel565(destination + 2 * i), color, alpha));
}

} // namespace

// memcpy needs rows that do not overlap and a count that is not negative, as a negative one would
// become a huge size. The unnamed opacity row gives this the same signature as SpanLevel16.
void SpanCopy16(uint8_t* destination, const uint8_t* source, int32_t count, const int32_t*)
{
    std::memcpy(destination, source, 2 * static_cast<size_t>(count));
}

void SpanFill16(uint8_t* destination, uint32_t value, int32_t count, const int32_t*)
{
    // Doubles the pixel into 32 bits, 0x1234 to 0x12341234, to write two at a time; memcpy allows
    // for a destination that is not 4-byte aligned.
    const uint32_t pair = (value & 0xFFFF) * 0x10001u;
    int32_t i = 0;
    for (; i + 2 <= count; i += 2)
        std::memcpy(destination + 2 * i, &pair, 4);
    if (i < count)
        WritePixel565(destination + 2 * i, static_cast<uint16_t>(value));
}

void SpanAlpha16(uint8_t* destination, const uint8_t* source, const uint8_t* alpha, int32_t count, const int32_t*)
{
    for (int32_t i = 0; i < count; ++i)
        WritePixel565(destination + 2 * i,
                      BlendRGB565(ReadPixel565(destination + 2 * i), ReadPixel565(source + 2 * i), alpha[i]));
}

void SpanAlphaFill16(uint8_t* destination, uint32_t value, uint32_t alpha, int32_t count, const int32_t*)
{
    BlendPlainFill(destination, value, count, static_cast<uint8_t>(alpha));
}

void SpanLevel16(uint8_t* destination, const uint8_t* source, int32_t count, const int32_t* opacityRow)
{
    BlendPlain(destination, source, count, Level(opacityRow));
}

void SpanLevelFill16(uint8_t* destination, uint32_t value, int32_t count, const int32_t* opacityRow)
{
    BlendPlainFill(destination, value, count, Level(opacityRow));
}

void SpanAlphaLevel16(uint8_t* destination, const uint8_t* source, const uint8_t* alpha, int32_t count,
                      const int32_t* opacityRow)
{
    for (int32_t i = 0; i < count; ++i) {
        WritePixel565(destination + 2 * i, BlendRGB565(ReadPixel565(destination + 2 * i), ReadPixel565(source + 2 * i),
                                                       RowEntry(opacityRow, alpha[i])));
    }
}

void SpanAlphaLevelFill16(uint8_t* destination, uint32_t value, uint32_t alpha, int32_t count,
                          const int32_t* opacityRow)
{
    BlendPlainFill(destination, value, count, RowEntry(opacityRow, alpha));
}

// A group is four pixels: 8 bytes in either pixel row but 4 in the alpha row.
void BlendRGB565QuadAlpha(uint8_t* destination, const uint8_t* source, const uint8_t* alpha, int32_t groups)
{
    for (int32_t g = 0; g < groups; ++g)
        BlendQuad(destination + 8 * g, source + 8 * g, alpha + 4 * g);
}

void BlendRGB565QuadLevel(uint8_t* destination, const uint8_t* source, uint32_t level, int32_t groups)
{
    const auto weight = static_cast<uint8_t>(level);
    const uint8_t weights[4] = {weight, weight, weight, weight};
    for (int32_t g = 0; g < groups; ++g)
        BlendQuad(destination + 8 * g, source + 8 * g, weights);
}

void BlendRGB565QuadAlphaLevel(uint8_t* destination, const uint8_t* source, const uint8_t* alpha, uint32_t level,
                               int32_t groups)
{
    const uint32_t l = level & 0xFF;
    for (int32_t g = 0; g < groups; ++g) {
        uint8_t weights[4];
        // Scales alpha by the level with a shift by 8: 255 * 255 gives 254, which SplitWeights
        // still turns into the full 31 and 63.
        for (int32_t i = 0; i < 4; ++i)
            weights[i] = static_cast<uint8_t>((alpha[4 * g + i] * l) >> 8);
        BlendQuad(destination + 8 * g, source + 8 * g, weights);
    }
}

// Colour and weights are the same for the whole row, so they are spread over the lanes once,
// before the loop.
void TintRGB565Quad(uint8_t* destination, uint32_t color, uint32_t alpha, int32_t groups)
{
    const auto weight = static_cast<uint8_t>(alpha);
    const uint8_t weights[4] = {weight, weight, weight, weight};
    __m128i w5, w6;
    SplitWeights(weights, w5, w6);
    const __m128i s = _mm_set1_epi16(static_cast<int16_t>(color & 0xFFFF));
    for (int32_t g = 0; g < groups; ++g) {
        uint8_t* at = destination + 8 * g;
        const __m128i d = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(at), MeanQuad(d, s, w5, w6));
    }
}

void SpanAlpha16Mmx(uint8_t* destination, const uint8_t* source, const uint8_t* alpha, int32_t count,
                    const int32_t* opacityRow)
{
    // For 11 pixels `grouped` is 8: two groups, then a tail of 3 that starts 16 bytes into the
    // pixel rows and 8 into the alpha row.
    const int32_t grouped = count / 4 * 4;
    if (grouped > 0)
        BlendRGB565QuadAlpha(destination, source, alpha, count / 4);
    SpanAlpha16(destination + 2 * grouped, source + 2 * grouped, alpha + grouped, count - grouped, opacityRow);
}

void SpanAlphaFill16Mmx(uint8_t* destination, uint32_t value, uint32_t alpha, int32_t count,
                        const int32_t* opacityRow)
{
    const int32_t grouped = count / 4 * 4;
    if (grouped > 0)
        TintRGB565Quad(destination, value, alpha, count / 4);
    SpanAlphaFill16(destination + 2 * grouped, value, alpha, count - grouped, opacityRow);
}

void SpanLevel16Mmx(uint8_t* destination, const uint8_t* source, int32_t count, const int32_t* opacityRow)
{
    BlendRowLevel565Quad(destination, source, count, Level(opacityRow));
}

// The level travels as the alpha. The row passed along is ignored by SpanAlphaFill16, so the level
// is not applied twice.
void SpanLevelFill16Mmx(uint8_t* destination, uint32_t value, int32_t count, const int32_t* opacityRow)
{
    SpanAlphaFill16Mmx(destination, value, Level(opacityRow), count, opacityRow);
}

void SpanAlphaLevel16Mmx(uint8_t* destination, const uint8_t* source, const uint8_t* alpha, int32_t count,
                         const int32_t* opacityRow)
{
    const int32_t grouped = count / 4 * 4;
    if (grouped > 0)
        BlendRGB565QuadAlphaLevel(destination, source, alpha, Level(opacityRow), count / 4);
    SpanAlphaLevel16(destination + 2 * grouped, source + 2 * grouped, alpha + grouped, count - grouped,
                     opacityRow);
}

// The row turns the one alpha into the final weight here, once for the whole span, before the
// fill.
void SpanAlphaLevelFill16Mmx(uint8_t* destination, uint32_t value, uint32_t alpha, int32_t count,
                             const int32_t* opacityRow)
{
    SpanAlphaFill16Mmx(destination, value, RowEntry(opacityRow, alpha), count, opacityRow);
}

void BlendRowLevel565(uint8_t* destination, const uint8_t* source, int32_t count, int32_t level)
{
    BlendPlain(destination, source, count, static_cast<uint8_t>(level));
}

// Fewer than four pixels go entirely to BlendPlain. Both routes keep just the low 8 bits of
// `level`.
void BlendRowLevel565Quad(uint8_t* destination, const uint8_t* source, int32_t count, int32_t level)
{
    const int32_t grouped = count / 4 * 4;
    if (grouped > 0)
        BlendRGB565QuadLevel(destination, source, static_cast<uint32_t>(level), count / 4);
    BlendPlain(destination + 2 * grouped, source + 2 * grouped, count - grouped, static_cast<uint8_t>(level));
}
