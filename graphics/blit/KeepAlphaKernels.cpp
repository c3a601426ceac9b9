/*
 * Copies rows of 32-bit pixels while leaving the destination's alpha byte as it was, either
 * straight across or with a table that picks the source column for each pixel. Vector forms do the
 * bulk of a row and pass the rest to the plain form, which gives the same pixels. The form is
 * chosen at run time from what GetVectorForm reports.
 */
#include "graphics/blit/KeepAlphaKernels.h"

#include "graphics/blit/ProcessorInfo.h"

#include <immintrin.h>

namespace {

constexpr uint32_t kAlpha = 0xFF000000u;

// Destination 0x80112233 with source 0xFF445566 gives 0x80445566.
uint32_t KeepAlpha(uint32_t destination, uint32_t source)
{
    return (source & ~kAlpha) | (destination & kAlpha);
}

void CopyColourRowPlain(uint32_t* d, const uint32_t* s, int32_t width)
{
    for (int32_t x = 0; x < width; ++x)
        d[x] = KeepAlpha(d[x], s[x]);
}

void CopyColourRowSse2(uint32_t* d, const uint32_t* s, int32_t width)
{
    const __m128i alpha = _mm_set1_epi32(static_cast<int32_t>(kAlpha));
    int32_t x = 0;
    for (; x + 4 <= width; x += 4) {
        const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
        const __m128i destination = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
        // The and-not inverts its first operand, so the mask must come first; swapped, it would
        // keep the wrong bits.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x),
                         _mm_or_si128(_mm_andnot_si128(alpha, source), _mm_and_si128(alpha, destination)));
    }
    // A width of 10 takes two steps of four and leaves two pixels for the plain form.
    CopyColourRowPlain(d + x, s + x, width - x);
}

// The attribute allows AVX2 instructions in this function alone, so it may be called only after
// the processor has been found to have them.
__attribute__((target("avx2"))) void CopyColourRowAvx2(uint32_t* d, const uint32_t* s, int32_t width)
{
    const __m256i alpha = _mm256_set1_epi32(static_cast<int32_t>(kAlpha));
    int32_t x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m256i source = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x));
        const __m256i destination = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + x));
        // The blend takes a byte from its second operand where the mask byte's top bit is set,
        // which here is the alpha byte.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), _mm256_blendv_epi8(source, destination, alpha));
    }
    CopyColourRowPlain(d + x, s + x, width - x);
}

void CopySampledColourRowPlain(uint32_t* d, const uint32_t* s, const int32_t* columns, int32_t width)
{
    for (int32_t x = 0; x < width; ++x)
        d[x] = KeepAlpha(d[x], s[columns[x]]);
}

// Eight samples a step through the gather; without it the samples are single loads, the same as the plain form.
__attribute__((target("avx2"))) void CopySampledColourRowAvx2(uint32_t* d, const uint32_t* s, const int32_t* columns,
                                                               int32_t width)
{
    const __m256i alpha = _mm256_set1_epi32(static_cast<int32_t>(kAlpha));
    int32_t x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m256i offsets = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(columns + x));
        // The scale of 4 turns column numbers, counted in pixels, into byte offsets.
        const __m256i source = _mm256_i32gather_epi32(reinterpret_cast<const int*>(s), offsets, 4);
        const __m256i destination = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + x));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x),
                            _mm256_or_si256(_mm256_andnot_si256(alpha, source), _mm256_and_si256(alpha, destination)));
    }
    // The source pointer is not advanced, because the columns count from the start of the source
    // row.
    CopySampledColourRowPlain(d + x, s, columns + x, width - x);
}

} // namespace

// Returns the routine itself, so a caller can choose once and use it for all its rows. SSE4.1 has
// no form of its own and shares the SSE2 one.
ColourRowCopy GetColourRowCopy()
{
    switch (GetVectorForm()) {
    case VectorForm::Avx2:
        return CopyColourRowAvx2;
    case VectorForm::Sse41:
    case VectorForm::Sse2:
        return CopyColourRowSse2;
    case VectorForm::Plain:
        break;
    }
    return CopyColourRowPlain;
}

void CopySampledColourRow32(uint32_t* d, const uint32_t* s, const int32_t* columns, int32_t width)
{
    if (GetVectorForm() == VectorForm::Avx2)
        CopySampledColourRowAvx2(d, s, columns, width);
    else
        CopySampledColourRowPlain(d, s, columns, width);
}
