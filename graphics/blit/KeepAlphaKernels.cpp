#include "graphics/blit/KeepAlphaKernels.h"

#include "graphics/blit/ProcessorInfo.h"

#include <immintrin.h>

namespace {

constexpr uint32_t kAlpha = 0xFF000000u;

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
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x),
                         _mm_or_si128(_mm_andnot_si128(alpha, source), _mm_and_si128(alpha, destination)));
    }
    CopyColourRowPlain(d + x, s + x, width - x);
}

__attribute__((target("avx2"))) void CopyColourRowAvx2(uint32_t* d, const uint32_t* s, int32_t width)
{
    const __m256i alpha = _mm256_set1_epi32(static_cast<int32_t>(kAlpha));
    int32_t x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m256i source = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x));
        const __m256i destination = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + x));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), _mm256_blendv_epi8(source, destination, alpha));
    }
    CopyColourRowPlain(d + x, s + x, width - x);
}

constexpr uint64_t kColourBytes = 0x7777777777777777ull;
constexpr int32_t kBlock = 16;

// The first `pixels` of a row (fewer than a block), touching nothing past them.
__attribute__((target("avx512f,avx512bw"))) void CopyColourPart(uint32_t* d, const uint32_t* s, int32_t pixels)
{
    const __mmask64 part = kColourBytes & ((uint64_t{1} << (4 * pixels)) - 1);
    _mm512_mask_storeu_epi8(d, part, _mm512_maskz_loadu_epi8(part, s));
}

__attribute__((target("avx512f,avx512bw"))) void CopyColourBlock(uint32_t* d, const uint32_t* s)
{
    _mm512_mask_storeu_epi8(d, kColourBytes, _mm512_loadu_si512(s));
}

// Only the colour bytes are stored, under a byte mask, so the destination is never loaded: the row costs what a
// plain copy does. The pixels before the destination's first 64-byte boundary and those after the last whole block
// are loaded and stored under masks of their own, reading nothing outside the rows. Between them every store is
// aligned, and where the source lies at another offset its aligned blocks are loaded and each pair shifted into
// place, so that neither a load nor a store splits a cache line.
__attribute__((target("avx512f,avx512bw"))) void CopyColourRowAvx512(uint32_t* d, const uint32_t* s, int32_t width)
{
    int32_t x = static_cast<int32_t>((64 - (reinterpret_cast<uintptr_t>(d) & 63)) & 63) / 4;
    if (x >= width)
        x = 0;
    else if (x > 0)
        CopyColourPart(d, s, x);
    const int32_t shift = static_cast<int32_t>((reinterpret_cast<uintptr_t>(s + x) & 63) / 4);
    // The shifted loads start `shift` pixels before the block they serve: a block is first copied as it lies when
    // that would be before the row.
    if (shift != 0 && x < shift && x + kBlock <= width) {
        CopyColourBlock(d + x, s + x);
        x += kBlock;
    }
    if (shift != 0 && x + 2 * kBlock <= width) {
        const __m512i place = _mm512_add_epi32(
            _mm512_set_epi32(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0), _mm512_set1_epi32(shift));
        const uint32_t* aligned = s + x - shift;
        __m512i low = _mm512_load_si512(aligned);
        // The next aligned block ends before the row does while two blocks of the destination remain.
        for (; x + 2 * kBlock <= width; x += kBlock, aligned += kBlock) {
            const __m512i high = _mm512_load_si512(aligned + kBlock);
            _mm512_mask_storeu_epi8(d + x, kColourBytes, _mm512_permutex2var_epi32(low, place, high));
            low = high;
        }
    }
    for (; x + kBlock <= width; x += kBlock)
        CopyColourBlock(d + x, s + x);
    if (x < width)
        CopyColourPart(d + x, s + x, width - x);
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
        const __m256i source = _mm256_i32gather_epi32(reinterpret_cast<const int*>(s), offsets, 4);
        const __m256i destination = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + x));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x),
                            _mm256_or_si256(_mm256_andnot_si256(alpha, source), _mm256_and_si256(alpha, destination)));
    }
    CopySampledColourRowPlain(d + x, s, columns + x, width - x);
}

} // namespace

ColourRowCopy GetColourRowCopy()
{
    if (GetProcessorInfo().m_Avx512Bw)
        return CopyColourRowAvx512;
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
