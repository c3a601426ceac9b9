/*
 * Blends a row of 32-bit source pixels into a destination row, weighted by each source pixel's
 * alpha byte and, on request, by a common level. BlendArgbRow32 picks one of four row forms. The
 * vector forms take whole groups of pixels and hand the remainder on, the AVX2 form to the SSE4.1
 * form and the other two to the plain loop, which applies BlendArgbPixel32. That function is the
 * reference: a change to its thresholds, weight or rounding has to be repeated in the three vector
 * forms, or pixels would differ with the processor and their place in the row.
 */
#include "graphics/blit/ArgbBlendKernels.h"

#include "graphics/blit/ProcessorInfo.h"

#include <immintrin.h>

#include <cstring>

namespace {

void BlendArgbRowPlain(uint8_t* d, const uint8_t* s, int32_t width, int32_t level, bool atLevel)
{
    for (int32_t x = 0; x < width; ++x, d += 4, s += 4)
        BlendArgbPixel32(d, s, level, atLevel);
}

// Four pixels a step in 16-bit lanes. The products stay inside a signed lane (|s - d| * 125 < 32768) and the
// arithmetic shift floors, so every byte equals the pixel rule; skipped pixels get weight 0 and copied pixels are
// selected whole.
void BlendArgbRowSse2(uint8_t* d, const uint8_t* s, int32_t width, int32_t level, bool atLevel)
{
    const __m128i zero = _mm_setzero_si128();
    // The scaling below keeps only the low 16 bits of alpha * level, so the product must stay
    // under 65536. With alpha 255 that allows levels up to 257.
    const __m128i levelVector = _mm_set1_epi32(level);
    const __m128i three = _mm_set1_epi32(3);
    const __m128i twoFifty = _mm_set1_epi32(250);
    int32_t x = 0;
    for (; x + 4 <= width; x += 4, d += 16, s += 16) {
        const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
        __m128i alpha = _mm_srli_epi32(source, 24);
        if (atLevel)
            alpha = _mm_srli_epi32(_mm_mullo_epi16(alpha, levelVector), 8);
        const __m128i drawn = _mm_cmpgt_epi32(alpha, three);
        // When all four pixels are skipped, the destination is neither read nor written.
        if (_mm_movemask_epi8(drawn) == 0)
            continue;
        // Greater than 250 is the pixel rule's 251 and above. The signed compare is exact because
        // alpha sits alone in its 32-bit lane.
        const __m128i copied = _mm_cmpgt_epi32(alpha, twoFifty);
        if (_mm_movemask_epi8(copied) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), source);
            continue;
        }
        const __m128i destination = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
        // The drawn mask zeroes the weight of alphas 2 and 3, which would otherwise halve to 1 and
        // still move the pixel.
        __m128i weight = _mm_and_si128(_mm_srli_epi32(alpha, 1), drawn);
        // The weight is copied into the upper half of its 32-bit lane, and the unpacks below
        // double each lane, so all four 16-bit channels of a pixel get the same weight.
        weight = _mm_or_si128(weight, _mm_slli_epi32(weight, 16));
        const __m128i weightLow = _mm_unpacklo_epi32(weight, weight);
        const __m128i weightHigh = _mm_unpackhi_epi32(weight, weight);
        const __m128i dLow = _mm_unpacklo_epi8(destination, zero);
        const __m128i dHigh = _mm_unpackhi_epi8(destination, zero);
        const __m128i sLow = _mm_unpacklo_epi8(source, zero);
        const __m128i sHigh = _mm_unpackhi_epi8(source, zero);
        // The difference is signed, and flooring shows on small steps: with weight 2, s = 99 over
        // d = 100 gives -2 >> 7 = -1 and the result 99, while s = 101 gives 2 >> 7 = 0 and leaves
        // 100.
        const __m128i low = _mm_add_epi16(dLow, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(sLow, dLow), weightLow), 7));
        const __m128i high =
            _mm_add_epi16(dHigh, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(sHigh, dHigh), weightHigh), 7));
        const __m128i blended = _mm_packus_epi16(low, high);
        // Where the copied mask is set the source's bytes win, elsewhere the blend, which for a
        // skipped pixel equals the destination.
        const __m128i result = _mm_or_si128(_mm_and_si128(copied, source), _mm_andnot_si128(copied, blended));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), result);
    }
    // Both pointers have moved on with every group, the skipped and copied ones too, so they stand
    // at the first of the zero to three pixels left.
    BlendArgbRowPlain(d, s, width - x, level, atLevel);
}

// The wider forms blend as d * (128 - w) + s * w in one multiply-add of interleaved bytes (w = a >> 1 is 2..125 for
// a drawn, uncopied pixel, so the weights fit a signed byte and the sum, at most 255 * 128, a signed lane); the sum
// shifted right 7 is d + floor((s - d) * w / 128). Skipped and copied pixels are selected afterwards, so their
// weights do not matter.
__attribute__((target("sse4.1"))) void BlendArgbRowSse41(uint8_t* d, const uint8_t* s, int32_t width, int32_t level,
                                                          bool atLevel)
{
    const __m128i levelVector = _mm_set1_epi32(level);
    const __m128i three = _mm_set1_epi32(3);
    const __m128i twoFifty = _mm_set1_epi32(250);
    const __m128i full = _mm_set1_epi32(128);
    // Each pixel's (w, 128 - w) pair spread over its four channels, for the low and the high two pixels.
    const __m128i spreadLow = _mm_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5);
    const __m128i spreadHigh = _mm_setr_epi8(8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13);
    int32_t x = 0;
    for (; x + 4 <= width; x += 4, d += 16, s += 16) {
        const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
        __m128i alpha = _mm_srli_epi32(source, 24);
        if (atLevel)
            alpha = _mm_srli_epi32(_mm_mullo_epi16(alpha, levelVector), 8);
        const __m128i drawn = _mm_cmpgt_epi32(alpha, three);
        // The test yields 1 when no bit of the mask is set, that is when no pixel of the group is
        // drawn.
        if (_mm_testz_si128(drawn, drawn))
            continue;
        const __m128i copied = _mm_cmpgt_epi32(alpha, twoFifty);
        if (_mm_movemask_epi8(copied) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), source);
            continue;
        }
        const __m128i destination = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
        const __m128i weight = _mm_srli_epi32(alpha, 1);
        // Byte 0 of each lane holds w and byte 1 holds 128 - w; alpha 100 gives the pair 50 and
        // 78.
        const __m128i pairs = _mm_or_si128(weight, _mm_slli_epi32(_mm_sub_epi32(full, weight), 8));
        // The source is interleaved first so that its bytes meet w and the destination's meet 128
        // - w. With s = 200, d = 100 and w = 50 the sum is 10000 + 7800 = 17800, and 17800 >> 7 =
        // 139, the same as 100 + (5000 >> 7).
        const __m128i low = _mm_maddubs_epi16(_mm_unpacklo_epi8(source, destination), _mm_shuffle_epi8(pairs, spreadLow));
        const __m128i high =
            _mm_maddubs_epi16(_mm_unpackhi_epi8(source, destination), _mm_shuffle_epi8(pairs, spreadHigh));
        const __m128i blended = _mm_packus_epi16(_mm_srli_epi16(low, 7), _mm_srli_epi16(high, 7));
        // The order matters: copied pixels also count as drawn, so the source has to be selected
        // last. The drawn mask is needed because for alpha 0 or 1 the weight 128 - 0 is read as
        // the signed byte -128 and spoils the blend.
        const __m128i result = _mm_blendv_epi8(_mm_blendv_epi8(destination, blended, drawn), source, copied);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), result);
    }
    BlendArgbRowPlain(d, s, width - x, level, atLevel);
}

// The eight-pixel form of the same blend. It is built for AVX2 whatever the rest of the file is
// built for, so it may run only on a processor that has it. Of up to seven pixels left over, the
// SSE4.1 form takes four at once and the plain loop the rest.
__attribute__((target("avx2"))) void BlendArgbRowAvx2(uint8_t* d, const uint8_t* s, int32_t width, int32_t level,
                                                       bool atLevel)
{
    const __m256i levelVector = _mm256_set1_epi32(level);
    const __m256i three = _mm256_set1_epi32(3);
    const __m256i twoFifty = _mm256_set1_epi32(250);
    const __m256i full = _mm256_set1_epi32(128);
    // As in the four-pixel form, within each 128-bit half.
    const __m256i spreadLow = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5, 0, 1, 0, 1, 0, 1, 0,
                                               1, 4, 5, 4, 5, 4, 5, 4, 5);
    const __m256i spreadHigh = _mm256_setr_epi8(8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13, 8, 9, 8, 9,
                                                8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13);
    int32_t x = 0;
    for (; x + 8 <= width; x += 8, d += 32, s += 32) {
        const __m256i source = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
        __m256i alpha = _mm256_srli_epi32(source, 24);
        if (atLevel)
            alpha = _mm256_srli_epi32(_mm256_mullo_epi16(alpha, levelVector), 8);
        const __m256i drawn = _mm256_cmpgt_epi32(alpha, three);
        if (_mm256_testz_si256(drawn, drawn))
            continue;
        const __m256i copied = _mm256_cmpgt_epi32(alpha, twoFifty);
        // All 32 mask bits set read as -1 in the signed result.
        if (_mm256_movemask_epi8(copied) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), source);
            continue;
        }
        const __m256i destination = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
        const __m256i weight = _mm256_srli_epi32(alpha, 1);
        const __m256i pairs = _mm256_or_si256(weight, _mm256_slli_epi32(_mm256_sub_epi32(full, weight), 8));
        const __m256i low =
            _mm256_maddubs_epi16(_mm256_unpacklo_epi8(source, destination), _mm256_shuffle_epi8(pairs, spreadLow));
        const __m256i high =
            _mm256_maddubs_epi16(_mm256_unpackhi_epi8(source, destination), _mm256_shuffle_epi8(pairs, spreadHigh));
        // Unpacking and packing both work within each 128-bit half, so the pixels come back in
        // their original order without a permute.
        const __m256i blended = _mm256_packus_epi16(_mm256_srli_epi16(low, 7), _mm256_srli_epi16(high, 7));
        const __m256i result =
            _mm256_blendv_epi8(_mm256_blendv_epi8(destination, blended, drawn), source, copied);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), result);
    }
    BlendArgbRowSse41(d, s, width - x, level, atLevel);
}

} // namespace

// The order of the steps is part of the rule: the level scales alpha before the thresholds are
// tested, so alpha 255 at level 128 becomes 127 and blends instead of copying.
void BlendArgbPixel32(uint8_t* d, const uint8_t* s, int32_t level, bool atLevel)
{
    int32_t a = s[3];
    if (atLevel)
        a = (a * level) >> 8;
    if (a < 4)
        return;
    // The copy brings the source's stored alpha, not the one scaled by the level.
    if (a >= 251) {
        std::memcpy(d, s, 4);
        return;
    }
    // Alpha 4 to 250 gives weights 2 to 125 out of 128, so a blended pixel never quite reaches the
    // source; the copy above covers that end.
    const int32_t weight = a >> 1;
    for (int32_t c = 0; c < 4; ++c)
        d[c] = static_cast<uint8_t>(d[c] + (((s[c] - d[c]) * weight) >> 7));
}

// The form is asked for on each call, once per row. A width of zero or less draws nothing in all
// four forms.
void BlendArgbRow32(uint8_t* d, const uint8_t* s, int32_t width, int32_t level, bool atLevel)
{
    switch (GetVectorForm()) {
    case VectorForm::Avx2:
        BlendArgbRowAvx2(d, s, width, level, atLevel);
        break;
    case VectorForm::Sse41:
        BlendArgbRowSse41(d, s, width, level, atLevel);
        break;
    case VectorForm::Sse2:
        BlendArgbRowSse2(d, s, width, level, atLevel);
        break;
    case VectorForm::Plain:
        BlendArgbRowPlain(d, s, width, level, atLevel);
        break;
    }
}
