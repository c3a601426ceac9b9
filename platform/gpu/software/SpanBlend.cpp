#include "platform/gpu/software/SpanBlend.h"

#include <immintrin.h>

#include <algorithm>

namespace platform {
namespace {

// Each 16-bit lane (0..255) times its factor (0..255) / 255, rounded: p = l f + 128, then (p + (p >> 8)) >> 8. That
// is the high half of p times 257 for every p below 65536: with p = 256 h + l, both are h plus one exactly when
// h + l >= 256. One multiply does the shifts and the sum.
__m128i ScaleWords(__m128i lanes, __m128i factors)
{
    const __m128i product = _mm_add_epi16(_mm_mullo_epi16(lanes, factors), _mm_set1_epi16(128));
    return _mm_mulhi_epu16(product, _mm_set1_epi16(257));
}

// 255 less each pixel's alpha lane, in all four lanes of the pixel.
__m128i InverseAlphaWords(__m128i lanes)
{
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(lanes, 0xFF), 0xFF);
    return _mm_sub_epi16(_mm_set1_epi16(255), alpha);
}

template <bool Modulate, BlendMode Blend>
void BlendFour(uint32_t* pixels, const uint32_t* texels, __m128i factors)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i texel = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels));
    const __m128i target = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
    __m128i sourceLow = _mm_unpacklo_epi8(texel, zero);
    __m128i sourceHigh = _mm_unpackhi_epi8(texel, zero);
    if constexpr (Modulate) {
        sourceLow = ScaleWords(sourceLow, factors);
        sourceHigh = ScaleWords(sourceHigh, factors);
    }
    __m128i kept = target;
    if constexpr (Blend == BlendMode::Over) {
        kept = _mm_packus_epi16(
            ScaleWords(_mm_unpacklo_epi8(target, zero), InverseAlphaWords(sourceLow)),
            ScaleWords(_mm_unpackhi_epi8(target, zero), InverseAlphaWords(sourceHigh)));
    }
    const __m128i sum = _mm_adds_epu8(_mm_packus_epi16(sourceLow, sourceHigh), kept);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels),
                     _mm_or_si128(sum, _mm_set1_epi32(static_cast<int32_t>(0xFF000000u))));
}

__attribute__((target("avx2"))) __m256i ScaleWords8(__m256i lanes, __m256i factors)
{
    const __m256i product = _mm256_add_epi16(_mm256_mullo_epi16(lanes, factors), _mm256_set1_epi16(128));
    return _mm256_mulhi_epu16(product, _mm256_set1_epi16(257));
}

// BlendFour over eight pixels. The source stays in bytes where the colour leaves it as it is, and the inverted source
// alphas are spread over each pixel's four 16-bit lanes by one byte shuffle for each half; unpacking, packing and
// shuffling stay within each 128-bit half, so the pixels keep their order.
template <bool Modulate, BlendMode Blend>
__attribute__((target("avx2"))) __m256i BlendEight(__m256i texel, __m256i target, __m256i factors)
{
    const __m256i zero = _mm256_setzero_si256();
    __m256i source = texel;
    if constexpr (Modulate) {
        source = _mm256_packus_epi16(ScaleWords8(_mm256_unpacklo_epi8(texel, zero), factors),
                                     ScaleWords8(_mm256_unpackhi_epi8(texel, zero), factors));
    }
    __m256i kept = target;
    if constexpr (Blend == BlendMode::Over) {
        // 255 less an alpha byte is the byte inverted; a shuffle index with its top bit set gives 0.
        const __m256i inverse = _mm256_xor_si256(source, _mm256_set1_epi32(-1));
        const __m256i lowAlphas = _mm256_setr_epi8(3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1, 3, -1, 3, -1,
                                                   3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1);
        const __m256i highAlphas = _mm256_setr_epi8(11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1, 11,
                                                    -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1);
        kept = _mm256_packus_epi16(
            ScaleWords8(_mm256_unpacklo_epi8(target, zero), _mm256_shuffle_epi8(inverse, lowAlphas)),
            ScaleWords8(_mm256_unpackhi_epi8(target, zero), _mm256_shuffle_epi8(inverse, highAlphas)));
    }
    const __m256i sum = _mm256_adds_epu8(source, kept);
    return _mm256_or_si256(sum, _mm256_set1_epi32(static_cast<int32_t>(0xFF000000u)));
}

// The whole run: the last one to seven pixels through masked loads and stores.
template <bool Modulate, BlendMode Blend>
__attribute__((target("avx2"))) void BlendRunAvx2(uint32_t* pixels, const uint32_t* texels, int count, __m128i factors4)
{
    const __m256i factors = _mm256_broadcastsi128_si256(factors4);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i texel = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + i));
        const __m256i target = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels + i), BlendEight<Modulate, Blend>(texel, target, factors));
    }
    if (i < count) {
        const __m256i mask =
            _mm256_cmpgt_epi32(_mm256_set1_epi32(count - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        const __m256i texel = _mm256_maskload_epi32(reinterpret_cast<const int*>(texels + i), mask);
        const __m256i target = _mm256_maskload_epi32(reinterpret_cast<const int*>(pixels + i), mask);
        _mm256_maskstore_epi32(reinterpret_cast<int*>(pixels + i), mask, BlendEight<Modulate, Blend>(texel, target, factors));
    }
}

// A whole run in the SSE2 form: four pixels a step, the last one to three pixels through the same step, from and back
// to a block of four.
template <bool Modulate, BlendMode Blend>
void BlendRunSse2(uint32_t* pixels, const uint32_t* texels, int count, __m128i factors)
{
    int i = 0;
    for (; i + 4 <= count; i += 4)
        BlendFour<Modulate, Blend>(pixels + i, texels + i, factors);
    if (i == count)
        return;
    uint32_t pixelBlock[4] = {}, texelBlock[4] = {};
    const int rest = count - i;
    std::copy(pixels + i, pixels + count, pixelBlock);
    std::copy(texels + i, texels + count, texelBlock);
    BlendFour<Modulate, Blend>(pixelBlock, texelBlock, factors);
    std::copy(pixelBlock, pixelBlock + rest, pixels + i);
}

template <bool Modulate, BlendMode Blend>
auto ChooseRun(SpanForm form)
{
    return form == SpanForm::Avx2 ? &BlendRunAvx2<Modulate, Blend> : &BlendRunSse2<Modulate, Blend>;
}

} // namespace

SpanForm GetSpanForm()
{
    static const SpanForm form = __builtin_cpu_supports("avx2") ? SpanForm::Avx2 : SpanForm::Sse2;
    return form;
}

SpanBlender::SpanBlender(const uint32_t colour[4], bool modulate, BlendMode blend, SpanForm form)
{
    const auto factor = [&](int channel) { return static_cast<short>(colour[channel]); };
    m_Factors = _mm_setr_epi16(factor(0), factor(1), factor(2), factor(3), factor(0), factor(1), factor(2), factor(3));
    // A white colour leaves every texel as it is.
    const bool scales = modulate && (colour[0] & colour[1] & colour[2] & colour[3]) != 255;
    if (blend == BlendMode::Over)
        m_Run = scales ? ChooseRun<true, BlendMode::Over>(form) : ChooseRun<false, BlendMode::Over>(form);
    else
        m_Run = scales ? ChooseRun<true, BlendMode::Additive>(form) : ChooseRun<false, BlendMode::Additive>(form);
}

void BlendSpan(uint32_t* pixels, const uint32_t* texels, int count, const uint32_t colour[4], bool modulate,
               BlendMode blend, SpanForm form)
{
    SpanBlender(colour, modulate, blend, form).Blend(pixels, texels, count);
}

} // namespace platform
