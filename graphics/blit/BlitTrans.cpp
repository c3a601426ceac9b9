#include "graphics/blit/BlitTrans.h"

#include "graphics/blit/BlitKernel.h"
#include "graphics/blit/BlitTables.h"
#include "graphics/blit/ProcessorInfo.h"
#include "graphics/blit/RunLengthKernels.h"
#include "graphics/blit/spans/Span24.h"
#include "graphics/blit/spans/Span8.h"
#include "graphics/frames/frame/Pixel565.h"

#include <emmintrin.h>

#include <cstring>

namespace {

void Blit8To8(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
              const CRect& destinationRect, const CBlitType& blitType)
{
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType)
        .ForEachRow([](uint8_t* d, const uint8_t* s, int32_t width) {
            for (int32_t x = 0; x < width; ++x) {
                if (s[x] != 0)
                    d[x] = s[x];
            }
        });
}

void Blit8To16(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
               const CRect& destinationRect, const CBlitType& blitType)
{
    const int32_t* table = GetBlitTables().m_Palette16;
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType)
        .ForEachRow([table](uint8_t* d, const uint8_t* s, int32_t width) {
            for (int32_t x = 0; x < width; ++x) {
                if (s[x] != 0)
                    WritePixel565(d + 2 * x, static_cast<uint16_t>(table[s[x]]));
            }
        });
}

void Blit8To24(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
               const CRect& destinationRect, const CBlitType& blitType)
{
    const uint8_t* colors = GetSourcePaletteColors(blitType);
    if (!colors)
        return;
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType)
        .ForEachRow([colors](uint8_t* d, const uint8_t* s, int32_t width) { PalKeyRowTo24(d, s, width, colors); });
}

void Blit8To32(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
               const CRect& destinationRect, const CBlitType& blitType)
{
    const uint8_t* colors = GetSourcePaletteColors(blitType);
    if (!colors)
        return;
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType)
        .ForEachRow([colors](uint8_t* d, const uint8_t* s, int32_t width) { PalKeyRowTo32(d, s, width, colors); });
}

void Blit16To16(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                const CRect& destinationRect, const CBlitType& blitType)
{
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType)
        .ForEachRow([](uint8_t* d, const uint8_t* s, int32_t width) {
            for (int32_t x = 0; x < width; ++x) {
                const uint16_t pixel = ReadPixel565(s + 2 * x);
                if (pixel != 0)
                    WritePixel565(d + 2 * x, pixel);
            }
        });
}

void Blit16To24(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                const CRect& destinationRect, const CBlitType& blitType)
{
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType).ForEachRow(Rgb565KeyRowTo24);
}

void Blit16To32(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                const CRect& destinationRect, const CBlitType& blitType)
{
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType).ForEachRow(Rgb565RowTo32);
}

void Blit24To24(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                const CRect& destinationRect, const CBlitType& blitType)
{
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType)
        .ForEachRow([](uint8_t* d, const uint8_t* s, int32_t width) {
            CopyBytes(d, s, 3 * static_cast<uint32_t>(width));
        });
}

void Blit24To32(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                const CRect& destinationRect, const CBlitType& blitType)
{
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType)
        .ForEachRow([](uint8_t* d, const uint8_t* s, int32_t width) {
            for (int32_t x = 0; x < width; ++x) {
                std::memcpy(d + 4 * x, s + 3 * x, 3);
                d[4 * x + 3] = 255;
            }
        });
}

void Blit32To24(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                const CRect& destinationRect, const CBlitType& blitType)
{
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType)
        .ForEachRow(blitType.IsFullyOpaque() ? BlendArgbRowTo24 : BlendArgbRowLevelTo24);
}

// Alpha below 4 skips, 251 and above copies all four bytes; between, every channel, alpha included, moves
// floor((s - d) * (a >> 1) / 128) toward the source. At a level the alpha is first (a * level) >> 8.
void BlendArgbPixel32(uint8_t* d, const uint8_t* s, int32_t level, bool atLevel)
{
    int32_t a = s[3];
    if (atLevel)
        a = (a * level) >> 8;
    if (a < 4)
        return;
    if (a >= 251) {
        std::memcpy(d, s, 4);
        return;
    }
    const int32_t weight = a >> 1;
    for (int32_t c = 0; c < 4; ++c)
        d[c] = static_cast<uint8_t>(d[c] + (((s[c] - d[c]) * weight) >> 7));
}

// Four pixels a step in 16-bit lanes. The products stay inside a signed lane (|s - d| * 125 < 32768) and the
// arithmetic shift floors, so every byte equals the per-pixel rule; skipped pixels get weight 0 and copied pixels
// are selected whole.
void BlendArgbRow32(uint8_t* d, const uint8_t* s, int32_t width, int32_t level, bool atLevel)
{
    const __m128i zero = _mm_setzero_si128();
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
        const int32_t drawnMask = _mm_movemask_epi8(drawn);
        if (drawnMask == 0)
            continue;
        const __m128i copied = _mm_cmpgt_epi32(alpha, twoFifty);
        if (_mm_movemask_epi8(copied) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), source);
            continue;
        }
        const __m128i destination = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
        __m128i weight = _mm_and_si128(_mm_srli_epi32(alpha, 1), drawn);
        weight = _mm_or_si128(weight, _mm_slli_epi32(weight, 16));
        const __m128i weightLow = _mm_unpacklo_epi32(weight, weight);
        const __m128i weightHigh = _mm_unpackhi_epi32(weight, weight);
        const __m128i dLow = _mm_unpacklo_epi8(destination, zero);
        const __m128i dHigh = _mm_unpackhi_epi8(destination, zero);
        const __m128i sLow = _mm_unpacklo_epi8(source, zero);
        const __m128i sHigh = _mm_unpackhi_epi8(source, zero);
        const __m128i low = _mm_add_epi16(dLow, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(sLow, dLow), weightLow), 7));
        const __m128i high =
            _mm_add_epi16(dHigh, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(sHigh, dHigh), weightHigh), 7));
        const __m128i blended = _mm_packus_epi16(low, high);
        const __m128i result = _mm_or_si128(_mm_and_si128(copied, source), _mm_andnot_si128(copied, blended));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), result);
    }
    for (; x < width; ++x, d += 4, s += 4)
        BlendArgbPixel32(d, s, level, atLevel);
}

void Blit32To32(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                const CRect& destinationRect, const CBlitType& blitType)
{
    const bool atLevel = !blitType.IsFullyOpaque();
    const int32_t level = blitType.GetLevel();
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType)
        .ForEachRow([atLevel, level](uint8_t* d, const uint8_t* s, int32_t width) {
            BlendArgbRow32(d, s, width, level, atLevel);
        });
}

void Blit32To16(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                const CRect& destinationRect, const CBlitType& blitType)
{
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType)
        .ForEachRow([](uint8_t* d, const uint8_t* s, int32_t width) {
            for (int32_t x = 0; x < width; ++x) {
                uint32_t pixel = 0;
                std::memcpy(&pixel, s + 4 * x, 4);
                WritePixel565(d + 2 * x, BlendArgbOver565(ReadPixel565(d + 2 * x), pixel, 255));
            }
        });
}

void BlitTintMultiply(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                      const CRect& destinationRect, const CBlitType& blitType)
{
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType)
        .ForEachRow(blitType.IsFullyOpaque() ? TintMultiplyRow32 : BlendArgbRowLevel32);
}

void BlitTintAdd(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                 const CRect& destinationRect, const CBlitType& blitType)
{
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType)
        .ForEachRow(blitType.IsFullyOpaque() ? TintAddRow32 : BlendArgbRowLevel32);
}

} // namespace

CBlitTrans::CBlitTrans()
{
    // The saturation table and the span tables are constant data, complete before any blit type exists.
    AddBlitFunction(8, 0, 8, 0, Blit8To8);
    AddBlitFunction(8, 0, 16, 0, Blit8To16);
    AddBlitFunction(8, 0, 24, 0, Blit8To24);
    AddBlitFunction(8, 0, 32, 0, Blit8To32);
    AddBlitFunction(16, 0, 16, 0, Blit16To16);
    AddBlitFunction(16, 0, 24, 0, Blit16To24);
    AddBlitFunction(16, 0, 32, 0, Blit16To32);
    AddBlitFunction(24, 0, 24, 0, Blit24To24);
    AddBlitFunction(24, 0, 32, 0, Blit24To32);
    AddBlitFunction(32, 0, 24, 0, Blit32To24);
    AddBlitFunction(32, 0, 32, 0, Blit32To32);
    AddBlitFunction(32, 0, 16, 0, Blit32To16);
    AddBlitFunction(8, FrameRunBanded, 8, 0, BlitRunBanded8To8);
    AddBlitFunction(8, FrameRunBanded, 16, 0, BlitRunBanded8To16);
    AddBlitFunction(16, FrameRunTranslucent, 16, 0, GetProcessorInfo().m_Mmx ? BlitRun16To16Quad : BlitRun16To16);
    AddBlitFunction(16, FrameRunTranslucent, 32, 0, BlitRun16To32);
    AddBlitFunction(24, FrameRunTranslucent, 24, 0, BlitRun24To24);
    AddBlitFunction(24, FrameRunTranslucent, 32, 0, BlitRun24To32);
}

CBlitTrans::~CBlitTrans() = default;

CBlitTransBlendMultColor::CBlitTransBlendMultColor()
{
    AddBlitFunction(32, 0, 32, 0, BlitTintMultiply);
}

CBlitTransBlendMultColor::~CBlitTransBlendMultColor() = default;

CBlitTransBlendAddColor::CBlitTransBlendAddColor()
{
    AddBlitFunction(32, 0, 32, 0, BlitTintAdd);
}

CBlitTransBlendAddColor::~CBlitTransBlendAddColor() = default;

CBlitTransBlendMultColor& GetBlitTransBlendMultColor()
{
    static CBlitTransBlendMultColor blitType;
    return blitType;
}

CBlitTransBlendAddColor& GetBlitTransBlendAddColor()
{
    static CBlitTransBlendAddColor blitType;
    return blitType;
}
