/*
 * Writes rows of 24-bit and 32-bit pixels by copying, filling, blending, tinting and expanding
 * 5-6-5 colour, and ends with a single-pixel blend that packs its result back to 5-6-5. Blends
 * differ in rounding: the Span blends truncate toward zero, the rows from 32-bit onto 24-bit
 * pixels use the biased form, and the 32-bit rows round down. Lengths are not checked against the
 * buffers, so the caller must clip the run first.
 */
#include "graphics/blit/spans/Span24.h"

#include "graphics/blit/BlitTables.h"
#include "graphics/frames/frame/Pixel565.h"

#include <cstring>

namespace {

// Writes three bytes, so 32-bit callers set the fourth themselves. The masks keep the table
// indices in range whatever the upper bits of pixel hold.
void Expand565(uint8_t* destination, uint32_t pixel)
{
    destination[0] = static_cast<uint8_t>(g_Expand5[pixel & 31]);
    destination[1] = static_cast<uint8_t>(g_Expand6[(pixel >> 5) & 63]);
    destination[2] = static_cast<uint8_t>(g_Expand5[(pixel >> 11) & 31]);
}

void Lerp3(uint8_t* d, const uint8_t* s, int32_t w)
{
    for (int32_t c = 0; c < 3; ++c)
        d[c] = static_cast<uint8_t>(Lerp24(d[c], s[c], w));
}

void Lerp3Biased(uint8_t* d, const uint8_t* s, int32_t w)
{
    for (int32_t c = 0; c < 3; ++c)
        d[c] = static_cast<uint8_t>(Lerp24Biased(d[c], s[c], w));
}

// d + floor((s - d) * w / 256) on blue, green and red.
void LerpFloor3(uint8_t* d, const uint8_t* s, int32_t w)
{
    // The shift rounds negative products down, so falls are larger than rises: at w = 100, 100
    // toward 200 gains 39 and 200 toward 100 loses 40.
    for (int32_t c = 0; c < 3; ++c)
        d[c] = static_cast<uint8_t>(d[c] + (((s[c] - d[c]) * w) >> 8));
}

void GetFillBytes(uint32_t value, uint8_t* bytes)
{
    bytes[0] = static_cast<uint8_t>(value);
    bytes[1] = static_cast<uint8_t>(value >> 8);
    bytes[2] = static_cast<uint8_t>(value >> 16);
}

// The source's blue, green and red times the tint's.
void TintSource(const uint8_t* source, uint32_t tint, uint8_t* tinted)
{
    // The shift divides by 256, not 255, so a tint channel of 255 still lowers a source 255 to
    // 254.
    for (int32_t c = 0; c < 3; ++c)
        tinted[c] = static_cast<uint8_t>((source[c] * ((tint >> (8 * c)) & 0xFF)) >> 8);
}

// Peaks at (255 * 255) >> 8 = 254. With a tint alpha of 255, a source alpha of 8 gives 7 and is
// skipped by the callers.
int32_t GetTintWeight(const uint8_t* source, uint32_t tint)
{
    return (source[3] * static_cast<int32_t>(tint >> 24)) >> 8;
}

} // namespace

int32_t Lerp24(int32_t d, int32_t s, int32_t w)
{
    // From 0 toward 255 at w = 255 the step is 65025 / 256 = 254; from 255 toward 0 it is -254,
    // leaving 1. A shift would round the fall down instead.
    return d + (s - d) * w / 256;
}

int32_t Lerp24Biased(int32_t d, int32_t s, int32_t w)
{
    // The 255 rounds a rise up, so even weight 1 lifts a channel that is below its source. It
    // shortens a fall: 200 toward 100 at w = 128 moves (-12800 + 255) / 256 = -49, giving 151.
    return d + ((s - d) * w + 255) / 256;
}

void SpanCopy24(uint8_t* destination, const uint8_t* source, int32_t count, const int32_t*)
{
    // A negative count would become a huge size in the cast.
    if (count > 0)
        std::memcpy(destination, source, 3 * static_cast<size_t>(count));
}

void SpanFill24(uint8_t* destination, uint32_t value, int32_t count, const int32_t*)
{
    // The first pixel is written outside the loop, so an empty run must leave before it.
    if (count <= 0)
        return;
    GetFillBytes(value, destination);
    // Copying forward from three bytes back repeats the first pixel across the run.
    for (int32_t i = 3; i < 3 * count; ++i)
        destination[i] = destination[i - 3];
}

// Alpha 255 is blended like the rest, not copied, so 255 over 0 ends at 254.
void SpanAlpha24(uint8_t* destination, const uint8_t* source, const uint8_t* alpha, int32_t count, const int32_t*)
{
    for (int32_t i = 0; i < count; ++i)
        Lerp3(destination + 3 * i, source + 3 * i, alpha[i]);
}

void SpanAlphaFill24(uint8_t* destination, uint32_t value, uint32_t alpha, int32_t count, const int32_t*)
{
    uint8_t color[3];
    GetFillBytes(value, color);
    for (int32_t i = 0; i < count; ++i)
        Lerp3(destination + 3 * i, color, static_cast<int32_t>(alpha & 0xFF));
}

void SpanLevel24(uint8_t* destination, const uint8_t* source, int32_t count, const int32_t* opacityRow)
{
    const int32_t level = opacityRow[255];
    for (int32_t i = 0; i < count; ++i)
        Lerp3(destination + 3 * i, source + 3 * i, level);
}

void SpanLevelFill24(uint8_t* destination, uint32_t value, int32_t count, const int32_t* opacityRow)
{
    // Read before the loop, so the row must be valid even when count is 0.
    const int32_t level = opacityRow[255];
    uint8_t color[3];
    GetFillBytes(value, color);
    for (int32_t i = 0; i < count; ++i)
        Lerp3(destination + 3 * i, color, level);
}

void SpanAlphaLevel24(uint8_t* destination, const uint8_t* source, const uint8_t* alpha, int32_t count,
                      const int32_t* opacityRow)
{
    const int32_t* row = opacityRow;
    for (int32_t i = 0; i < count; ++i)
        Lerp3(destination + 3 * i, source + 3 * i, row[alpha[i]]);
}

void SpanAlphaLevelFill24(uint8_t* destination, uint32_t value, uint32_t alpha, int32_t count,
                          const int32_t* opacityRow)
{
    const int32_t weight = opacityRow[alpha & 0xFF];
    uint8_t color[3];
    GetFillBytes(value, color);
    for (int32_t i = 0; i < count; ++i)
        Lerp3(destination + 3 * i, color, weight);
}

void Span565To32(uint8_t* destination, const uint8_t* source, int32_t count, const int32_t*)
{
    for (int32_t i = 0; i < count; ++i) {
        // The buffers must not start at the same address: the first pixel's four bytes would cover
        // the second source pixel before it is read.
        Expand565(destination + 4 * i, ReadPixel565(source + 2 * i));
        destination[4 * i + 3] = 255;
    }
}

void SpanFill565To32(uint8_t* destination, uint32_t value, int32_t count, const int32_t*)
{
    for (int32_t i = 0; i < count; ++i) {
        Expand565(destination + 4 * i, value & 0xFFFF);
        destination[4 * i + 3] = 255;
    }
}

// The alpha is stored, not applied: the old destination pixel is replaced and the colour is not
// scaled.
void Span565AlphaTo32(uint8_t* destination, const uint8_t* source, const uint8_t* alpha, int32_t count, const int32_t*)
{
    for (int32_t i = 0; i < count; ++i) {
        Expand565(destination + 4 * i, ReadPixel565(source + 2 * i));
        destination[4 * i + 3] = alpha[i];
    }
}

void SpanFill565AlphaTo32(uint8_t* destination, uint32_t value, uint32_t alpha, int32_t count, const int32_t*)
{
    for (int32_t i = 0; i < count; ++i) {
        Expand565(destination + 4 * i, value & 0xFFFF);
        destination[4 * i + 3] = static_cast<uint8_t>(alpha);
    }
}

void Span565To24(uint8_t* destination, const uint8_t* source, int32_t count, const int32_t*)
{
    for (int32_t i = 0; i < count; ++i)
        Expand565(destination + 3 * i, ReadPixel565(source + 2 * i));
}

void SpanFill565To24(uint8_t* destination, uint32_t value, int32_t count, const int32_t*)
{
    for (int32_t i = 0; i < count; ++i)
        Expand565(destination + 3 * i, value & 0xFFFF);
}

// Fits the alpha call shape without reading the alpha, so pixels with alpha 0 are written in full
// too.
void Span565To24IgnoreAlpha(uint8_t* destination, const uint8_t* source, const uint8_t*, int32_t count,
                            const int32_t* opacityRow)
{
    Span565To24(destination, source, count, opacityRow);
}

void SpanFill565To24IgnoreAlpha(uint8_t* destination, uint32_t value, uint32_t, int32_t count,
                                const int32_t* opacityRow)
{
    SpanFill565To24(destination, value, count, opacityRow);
}

void Rgb565RowTo32(uint8_t* destination, const uint8_t* source, int32_t count)
{
    Span565To32(destination, source, count, nullptr);
}

void Rgb565KeyRowTo24(uint8_t* destination, const uint8_t* source, int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        const uint32_t pixel = ReadPixel565(source + 2 * i);
        // The whole 16-bit value is tested, so a near-black such as 0x0001 still draws.
        if (pixel != 0)
            Expand565(destination + 3 * i, pixel);
    }
}

void BlendArgbRowTo24(uint8_t* destination, const uint8_t* source, int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        const uint8_t* s = source + 4 * i;
        uint8_t* d = destination + 3 * i;
        const int32_t a = s[3];
        // Copying lets a darker source arrive exactly; the biased blend at 255 would take 255
        // toward 0 by -253 and leave 2.
        if (a >= 253)
            std::memcpy(d, s, 3);
        else if (a != 0)
            Lerp3Biased(d, s, a);
    }
}

void BlendArgbRowLevelTo24(uint8_t* destination, const uint8_t* source, int32_t count, const int32_t* opacityRow)
{
    const int32_t* row = opacityRow;
    for (int32_t i = 0; i < count; ++i) {
        const uint8_t* s = source + 4 * i;
        uint8_t* d = destination + 3 * i;
        // Tested on the source alpha before the lookup, so these pixels are skipped whatever the
        // row holds.
        if (s[3] <= 5)
            continue;
        const int32_t e = row[s[3]];
        if (e > 250)
            std::memcpy(d, s, 3);
        else
            Lerp3Biased(d, s, e);
    }
}

void BlendArgbRowLevel32(uint8_t* destination, const uint8_t* source, int32_t count, const int32_t* opacityRow)
{
    const int32_t* row = opacityRow;
    for (int32_t i = 0; i < count; ++i) {
        const uint8_t* s = source + 4 * i;
        uint8_t* d = destination + 4 * i;
        const int32_t e = row[s[3]];
        // This threshold applies to the looked-up weight, so a low level can skip a pixel whose
        // own alpha is 255.
        if (e < 8)
            continue;
        if (e > 247) {
            std::memcpy(d, s, 4);
            continue;
        }
        LerpFloor3(d, s, e);
        d[3] = 0;
    }
}

void TintMultiplyRow32(uint8_t* destination, const uint8_t* source, int32_t count, uint32_t tint)
{
    for (int32_t i = 0; i < count; ++i) {
        const uint8_t* s = source + 4 * i;
        uint8_t* d = destination + 4 * i;
        const int32_t b = GetTintWeight(s, tint);
        if (b < 8)
            continue;
        // The tinted colour goes into a local buffer, which leaves the source row unchanged.
        uint8_t tinted[3];
        TintSource(s, tint, tinted);
        if (b > 247) {
            std::memcpy(d, tinted, 3);
            d[3] = 0;
        } else {
            LerpFloor3(d, tinted, b);
        }
    }
}

void TintAddRow32(uint8_t* destination, const uint8_t* source, int32_t count, uint32_t tint)
{
    for (int32_t i = 0; i < count; ++i) {
        const uint8_t* s = source + 4 * i;
        uint8_t* d = destination + 4 * i;
        const int32_t b = GetTintWeight(s, tint);
        if (b < 8)
            continue;
        uint8_t tinted[3];
        TintSource(s, tint, tinted);
        // Tinted channels and b are at most 254, so the sum is at most 255 + 252 = 507, which the
        // table must cover. For example, 200 + ((254 * 128) >> 8) looks up entry 327.
        for (int32_t c = 0; c < 3; ++c)
            d[c] = static_cast<uint8_t>(g_Saturation[d[c] + ((tinted[c] * b) >> 8)]);
    }
}

uint16_t BlendArgbOver565(uint16_t destination, uint32_t source, int32_t weight)
{
    // Adding 255 lets alpha 255 at weight 255 give 255 instead of 254. Weights from 0 to 256 keep
    // e within 255; larger ones could carry a channel past the source.
    const int32_t e = (static_cast<int32_t>(source >> 24) * weight + 255) >> 8;
    uint8_t d[3];
    Expand565(d, destination);
    const uint8_t s[3] = {static_cast<uint8_t>(source), static_cast<uint8_t>(source >> 8),
                          static_cast<uint8_t>(source >> 16)};
    Lerp3Biased(d, s, e);
    return static_cast<uint16_t>(PackRGB565(d[2], d[1], d[0]));
}
