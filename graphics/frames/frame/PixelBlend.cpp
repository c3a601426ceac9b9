/*
 * Mixes a colour into 5-6-5 and 32-bit pixels in place, weighted by alpha. The plain blends step
 * each channel toward the colour through BlendChannel, while the tint takes a rounded mean and
 * leaves its last few pixels to the plain blend. The 32-bit run works on pairs with SSE2 and
 * finishes an odd pixel in scalar code; both ways must give equal bytes, or the last pixel of a
 * run would differ from its neighbours.
 */
#include "graphics/frames/frame/PixelBlend.h"

#include <emmintrin.h>

namespace {

int32_t BlendChannel(int32_t d, int32_t c, int32_t weight, int32_t shift)
{
    // The floor makes downward steps larger than upward ones: with weight 1 and shift 5, going
    // from 10 toward 0 gives 9, but from 0 toward 10 stays 0.
    return d + (((c - d) * weight) >> shift);
}

} // namespace

uint16_t BlendRGB565(uint16_t destination, uint16_t color, uint8_t alpha)
{
    // The weight is at most 31 of 32, so full alpha does not quite arrive: from 0 toward 31 gives
    // 961 >> 5 = 30.
    const int32_t w5 = alpha >> 3;
    const int32_t w6 = alpha >> 2;
    const int32_t red = BlendChannel(destination >> 11, color >> 11, w5, 5);
    const int32_t green = BlendChannel((destination >> 5) & 63, (color >> 5) & 63, w6, 6);
    const int32_t blue = BlendChannel(destination & 31, color & 31, w5, 5);
    return static_cast<uint16_t>((red << 11) | (green << 5) | blue);
}

void BlendRGB565Run(uint16_t* pixels, uint16_t color, uint8_t alpha, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        pixels[i] = BlendRGB565(pixels[i], color, alpha);
}

uint16_t TintRGB565Pixel(uint16_t destination, uint16_t color, uint8_t alpha)
{
    const int32_t w5 = alpha >> 3;
    const int32_t w6 = alpha >> 2;
    const auto mean5 = [w5](int32_t c, int32_t d) {
        const int32_t x = c * w5 + d * (31 - w5) + 16;
        // Divides by 31 without a division, the added 16 rounding to nearest. At full weight c =
        // 31 over d = 0 gives x = 977, then (977 + 30) >> 5 = 31.
        return (x + (x >> 5)) >> 5;
    };
    // Same idea for a division by 63, done at 16 times the scale, hence the final shift of 10 and
    // the 512 for rounding. Full weight of 63 over 0 gives y = 64016 and (64016 + 1000) >> 10 =
    // 63.
    const int32_t y = 16 * (((color >> 5) & 63) * w6 + ((destination >> 5) & 63) * (63 - w6)) + 512;
    const int32_t green = (y + (y >> 6)) >> 10;
    return static_cast<uint16_t>((mean5(color >> 11, destination >> 11) << 11) | (green << 5) |
                                 mean5(color & 31, destination & 31));
}

void TintRGB565Run(uint16_t* pixels, uint16_t color, uint8_t alpha, int32_t count)
{
    const int32_t groups = count / 4 * 4;
    for (int32_t i = 0; i < groups; ++i)
        pixels[i] = TintRGB565Pixel(pixels[i], color, alpha);
    BlendRGB565Run(pixels + groups, color, alpha, count - groups);
}

void BlendBGRA32Run(uint32_t* pixels, int32_t count, uint32_t colorWord)
{
    // Four channels at once in 16-bit lanes, two pixels per step: the products stay within a signed 16-bit lane
    // (|c - d| * 127 < 32768) and the arithmetic shift gives the floor, so every byte equals the scalar formula.
    const int32_t weight = static_cast<int32_t>(colorWord >> 24) >> 1;
    const __m128i zero = _mm_setzero_si128();
    // The colour is repeated in every 32-bit element, so the eight lanes line up with the channels
    // of both pixels loaded below.
    const __m128i color = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int32_t>(colorWord)), zero);
    const __m128i weights = _mm_set1_epi16(static_cast<int16_t>(weight));
    int32_t i = 0;
    // The bound keeps the 8-byte load and store inside the run; neither needs an aligned address.
    for (; i + 2 <= count; i += 2) {
        const __m128i d = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels + i)), zero);
        const __m128i delta = _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(color, d), weights), 7);
        const __m128i blended = _mm_packus_epi16(_mm_add_epi16(d, delta), zero);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(pixels + i), blended);
    }
    for (; i < count; ++i) {
        uint32_t result = 0;
        for (int32_t shift = 0; shift < 32; shift += 8) {
            const int32_t d = static_cast<int32_t>((pixels[i] >> shift) & 0xFF);
            const int32_t c = static_cast<int32_t>((colorWord >> shift) & 0xFF);
            const int32_t value = BlendChannel(d, c, weight, 7);
            result |= static_cast<uint32_t>(value < 0 ? 0 : (value > 255 ? 255 : value)) << shift;
        }
        pixels[i] = result;
    }
}
