/*
 * Draws a rectangle of one frame into another without colour keys, at the same size or scaled,
 * with one kernel per pair of pixel formats. The constructors at the end register the kernels,
 * which share one signature, under the depths and flags of source and destination. The unscaled
 * kernels build a CPlainBlitRows and hand it a function that converts or blends a single row. The
 * scaled ones derive nearest samples from GetScaleStep's fixed-point step, then write pixel by
 * pixel or, for 32-bit pairs that do not overlap, a row at a time.
 */
#include "graphics/blit/BlitNormal.h"

#include "graphics/blit/BlitKernel.h"
#include "graphics/blit/BlitTables.h"
#include "graphics/blit/GamePalette.h"
#include "graphics/blit/KeepAlphaKernels.h"
#include "graphics/blit/ProcessorInfo.h"
#include "graphics/blit/RunLengthKernels.h"
#include "graphics/blit/spans/Span16.h"
#include "graphics/blit/spans/Span24.h"
#include "graphics/blit/spans/Span8.h"
#include "graphics/frames/colours/Palette.h"
#include "graphics/frames/frame/Pixel565.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// Copies whole pixels for pairs whose two sides share a format. The row function takes three
// arguments, so ForEachRow does not pass it the opacity row and the copy is the same at any
// opacity; a caller that honours opacity must test for it first.
void CopyRows(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
              const CRect& destinationRect, const CBlitType& blitType, uint32_t pixelBytes)
{
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType)
        .ForEachRow([pixelBytes](uint8_t* d, const uint8_t* s, int32_t width) {
            CopyBytes(d, s, pixelBytes * static_cast<uint32_t>(width));
        });
}

void Blit8To8(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
              const CRect& destinationRect, const CBlitType& blitType)
{
    // The opacity row is null at full opacity, so that case is settled by a plain copy of the
    // indices and SpanLookupA8 runs only when the row exists.
    if (blitType.IsFullyOpaque()) {
        CopyRows(source, sourceRect, destination, destinationRect, blitType, 1);
        return;
    }
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType).ForEachRow(SpanLookupA8);
}

void Blit8To16(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
               const CRect& destinationRect, const CBlitType& blitType)
{
    // A row function given by name is tested like a lambda: ForEachRow passes the opacity row only
    // if the signature accepts a fourth argument.
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType).ForEachRow(SpanPal8To16);
}

// PixelBytes is the distance between destination pixels, 3 or 4; the alpha write is compiled in
// just for 4.
template <int32_t PixelBytes>
void BlitPal8(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
              const CRect& destinationRect, const CBlitType& blitType)
{
    const uint8_t* colors = GetSourcePaletteColors(blitType);
    if (!colors)
        return;
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType)
        .ForEachRow([colors](uint8_t* d, const uint8_t* s, int32_t width) {
            for (int32_t x = 0; x < width; ++x) {
                // Palette entries are three bytes apart and are copied in stored order, so index
                // 10 takes bytes 30 to 32. Three bytes are copied for either destination, which
                // leaves the fourth byte of a 32-bit pixel to be made opaque separately.
                std::memcpy(d + PixelBytes * x, colors + 3 * s[x], 3);
                if constexpr (PixelBytes == 4)
                    d[4 * x + 3] = 255;
            }
        });
}

// Indices for colours come from the game palette's inverse table (by the colour's 15-bit key), the one colour cube
// the engine keeps.
void Blit16To8(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
               const CRect& destinationRect, const CBlitType& blitType)
{
    CPalette& inverse = GetGamePaletteInverse();
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType)
        .ForEachRow([&inverse](uint8_t* d, const uint8_t* s, int32_t width) {
            for (int32_t x = 0; x < width; ++x) {
                // Red sits in the top five bits, green in the middle six and blue in the low five:
                // 0xF800 gives the indices 31, 0 and 0. The expansion tables bring them to the
                // scale of the byte channels that Blit24To8 passes to the same search.
                const uint16_t pixel = ReadPixel565(s + 2 * x);
                d[x] = inverse.FindNearest(g_Expand5[pixel >> 11], g_Expand6[(pixel >> 5) & 63], g_Expand5[pixel & 31],
                                           0, 256);
            }
        });
}

void Blit16To24(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                const CRect& destinationRect, const CBlitType& blitType)
{
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType).ForEachRow(Span565To24);
}

void Blit24To8(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
               const CRect& destinationRect, const CBlitType& blitType)
{
    CPalette& inverse = GetGamePaletteInverse();
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType)
        .ForEachRow([&inverse](uint8_t* d, const uint8_t* s, int32_t width) {
            // The pixel is stored blue, green, red while the search takes red first, hence the
            // falling offsets 2, 1, 0.
            for (int32_t x = 0; x < width; ++x)
                d[x] = inverse.FindNearest(s[3 * x + 2], s[3 * x + 1], s[3 * x], 0, 256);
        });
}

void Blit24To16(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                const CRect& destinationRect, const CBlitType& blitType)
{
    const CBlitTables& tables = GetBlitTables();
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType)
        .ForEachRow([&tables](uint8_t* d, const uint8_t* s, int32_t width) {
            for (int32_t x = 0; x < width; ++x) {
                // The entries are summed without a shift, so each table has to hold its channel
                // already in its 5-6-5 position.
                const int32_t pixel =
                    tables.m_Red565[s[3 * x + 2]] + tables.m_Green565[s[3 * x + 1]] + tables.m_Blue5[s[3 * x]];
                WritePixel565(d + 2 * x, static_cast<uint16_t>(pixel));
            }
        });
}

void Blit32To16(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                const CRect& destinationRect, const CBlitType& blitType)
{
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType)
        .ForEachRow([](uint8_t* d, const uint8_t* s, int32_t width) {
            // Low bits are dropped, not rounded, and the fourth source byte is not read. Blue 255,
            // green 128 and red 64 give 31 | (32 << 5) | (8 << 11), which is 0x441F.
            for (int32_t x = 0; x < width; ++x) {
                const uint8_t* p = s + 4 * x;
                WritePixel565(d + 2 * x, static_cast<uint16_t>((p[0] >> 3) | ((p[1] >> 2) << 5) | ((p[2] >> 3) << 11)));
            }
        });
}

void Blit32To24(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                const CRect& destinationRect, const CBlitType& blitType)
{
    // Only the path below full opacity blends; at full opacity the three colour bytes are copied
    // and the source's alpha has no effect.
    if (!blitType.IsFullyOpaque()) {
        CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType).ForEachRow(BlendArgbRowLevelTo24);
        return;
    }
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType)
        .ForEachRow([](uint8_t* d, const uint8_t* s, int32_t width) {
            for (int32_t x = 0; x < width; ++x)
                std::memcpy(d + 3 * x, s + 4 * x, 3);
        });
}

// Nearest sampling: destination column i reads source column left + (i * step >> 16), and likewise for rows. The
// rectangle's origin is added once, so every sample lies inside the source rectangle. The columns are worked out
// once per blit, not per row.
class CNearestSamples {
public:
    CNearestSamples(const CRect& sourceRect, const CRect& destinationRect)
        : m_Top(sourceRect.m_Top), m_LastRow(sourceRect.m_Bottom - 1),
          m_StepY(GetScaleStep(sourceRect.GetHeight(), destinationRect.GetHeight()))
    {
        const int32_t dw = destinationRect.GetWidth();
        const uint32_t stepX = GetScaleStep(sourceRect.GetWidth(), dw);
        // A zero step on either axis must leave m_Columns empty, because that is the state IsEmpty
        // reports and the callers stop on it before they ask for a row.
        if (stepX == 0 || m_StepY == 0)
            return;
        m_Columns.resize(static_cast<size_t>(dw));
        // Three columns stretched over five: the step is 196608 / 5 = 39321, and i * step >> 16
        // gives 0, 0, 1, 1, 2. The product is formed in 64 bits because a step of 65536 times
        // column 65536 would no longer fit in 32. The minimum holds the result to the last source
        // column.
        for (int32_t i = 0; i < dw; ++i)
            m_Columns[static_cast<size_t>(i)] =
                std::min(sourceRect.m_Left + static_cast<int32_t>((uint64_t{stepX} * i) >> 16), sourceRect.m_Right - 1);
    }

    // Nothing to draw: a side of either rectangle is empty.
    bool IsEmpty() const { return m_Columns.empty(); }
    // The source column of each destination column.
    const std::vector<int32_t>& GetColumns() const { return m_Columns; }
    // The source row of destination row j.
    int32_t GetRow(int32_t j) const
    {
        // j counts from the top of the destination rectangle, not of the frame, while the result
        // is a row of the source frame.
        return std::min(m_Top + static_cast<int32_t>((uint64_t{m_StepY} * static_cast<uint32_t>(j)) >> 16), m_LastRow);
    }

private:
    // Both are rows of the source frame; m_Bottom is exclusive, so the last usable row is one
    // less.
    int32_t m_Top, m_LastRow;
    uint32_t m_StepY;
    std::vector<int32_t> m_Columns;
};

// Calls rule(d, s) once per destination pixel, top to bottom and left to right, with the addresses
// of that pixel and of its sample. The rule decides how many bytes are written; d advances by the
// destination's pixel size regardless.
template <class PixelRule>
void ScaleRows(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
               const CRect& destinationRect, PixelRule rule)
{
    const CNearestSamples samples(sourceRect, destinationRect);
    if (samples.IsEmpty())
        return;
    const int32_t sourceBytes = source.GetBytesPerPixel();
    const int32_t destinationBytes = destination.GetBytesPerPixel();
    for (int32_t j = 0; j < destinationRect.GetHeight(); ++j) {
        // Row offsets count pixels, so they are multiplied by the pixel size, in intptr_t so that
        // the product is not limited to 32 bits. The source rectangle's left is not added here
        // because the sampled columns already contain it.
        const uint8_t* s =
            source.GetPixels() + static_cast<intptr_t>(source.GetRowOffsets()[samples.GetRow(j)]) * sourceBytes;
        uint8_t* d = destination.GetPixels() +
                     (static_cast<intptr_t>(destination.GetRowOffsets()[destinationRect.m_Top + j]) +
                      destinationRect.m_Left) * destinationBytes;
        for (const int32_t column : samples.GetColumns()) {
            rule(d, s + static_cast<intptr_t>(column) * sourceBytes);
            d += destinationBytes;
        }
    }
}

// The bytes from the first to the last pixel of a rectangle's rows.
std::pair<const uint8_t*, const uint8_t*> GetRowSpan(const CFrameInterface& frame, const CRect& rect)
{
    const int32_t bytes = frame.GetBytesPerPixel();
    const auto at = [&](int32_t row, int32_t column) {
        return frame.GetPixels() + (static_cast<intptr_t>(frame.GetRowOffsets()[row]) + column) * bytes;
    };
    // Row offsets may rise or fall, so either outer row can come first in memory: the lower
    // address starts the span, and the higher one plus a row's width ends it. The rectangle must
    // have at least one row and one column.
    const uint8_t* first = at(rect.m_Top, rect.m_Left);
    const uint8_t* last = at(rect.m_Bottom - 1, rect.m_Left);
    return {std::min(first, last), std::max(first, last) + static_cast<intptr_t>(rect.GetWidth()) * bytes};
}

bool RowsOverlap(const CFrameInterface& source, const CRect& sourceRect, const CFrameInterface& destination,
                 const CRect& destinationRect)
{
    // An empty rectangle touches no bytes, and its m_Bottom - 1 would name a row outside it, so it
    // is settled before GetRowSpan is called.
    if (sourceRect.GetWidth() <= 0 || sourceRect.GetHeight() <= 0 || destinationRect.GetWidth() <= 0 ||
        destinationRect.GetHeight() <= 0)
        return false;
    const auto [sourceFirst, sourceEnd] = GetRowSpan(source, sourceRect);
    const auto [destinationFirst, destinationEnd] = GetRowSpan(destination, destinationRect);
    // Half-open spans meet when each starts before the other ends. The test leans toward overlap:
    // spans include the bytes between rows, so side-by-side rectangles several rows high in one
    // frame count as overlapping though they share no pixel.
    return sourceFirst < destinationEnd && destinationFirst < sourceEnd;
}

// The same pixels as ScaleRows with the rule that keeps the destination's alpha, a row at a time: a destination
// row that samples the same source row as the row above takes that row's colours, and a row whose columns follow
// one another is one run. The source must not overlap the destination.
void ScaleColourRows32(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                       const CRect& destinationRect, const CBlitType&)
{
    const int32_t dw = destinationRect.GetWidth();
    // Row offsets count pixels, so on 32-bit pointers they are added as they stand, with no
    // multiplication by the pixel size.
    const auto* sourcePixels = reinterpret_cast<const uint32_t*>(source.GetPixels());
    auto* destinationPixels = reinterpret_cast<uint32_t*>(destination.GetPixels());
    const ColourRowCopy copy = GetColourRowCopy();
    const int32_t* const destinationRows = destination.GetRowOffsets() + destinationRect.m_Top;
    const int32_t* const sourceRows = source.GetRowOffsets();
    // Unscaled, the nearest samples are the pixels themselves: each row is the source row of the same index, whole,
    // with no table of samples to work out for a blit that is a copy.
    if (dw == sourceRect.GetWidth() && destinationRect.GetHeight() == sourceRect.GetHeight()) {
        // This path skips the samples, whose IsEmpty would catch an empty rectangle, so it has to
        // make the test itself: two rectangles of equal but empty size get this far.
        if (dw <= 0 || destinationRect.GetHeight() <= 0)
            return;
        for (int32_t j = 0; j < destinationRect.GetHeight(); ++j)
            copy(destinationPixels + destinationRows[j] + destinationRect.m_Left,
                 sourcePixels + sourceRows[sourceRect.m_Top + j] + sourceRect.m_Left, dw);
        return;
    }
    const CNearestSamples samples(sourceRect, destinationRect);
    if (samples.IsEmpty())
        return;
    const std::vector<int32_t>& columns = samples.GetColumns();
    // Gaps between neighbouring columns are all at least 1 when shrinking and at most 1 when
    // stretching. A climb of dw - 1 over dw columns therefore means that each gap is exactly 1,
    // and the row can be copied straight from its first column.
    const bool oneRun = columns.back() - columns.front() == dw - 1;
    const uint32_t* above = nullptr;
    // No source row is -1, so the first destination row is taken from the source.
    int32_t aboveRow = -1;
    for (int32_t j = 0; j < destinationRect.GetHeight(); ++j) {
        const int32_t sy = samples.GetRow(j);
        const uint32_t* s = sourcePixels + sourceRows[sy];
        uint32_t* d = destinationPixels + destinationRows[j] + destinationRect.m_Left;
        // Two rows stretched to four have a step of 32768 and source rows 0, 0, 1, 1, so the
        // second and fourth rows copy the finished row above them instead of sampling again.
        if (sy == aboveRow)
            copy(d, above, dw);
        else if (oneRun)
            copy(d, s + columns.front(), dw);
        else
            CopySampledColourRow32(d, s, columns.data(), dw);
        above = d;
        aboveRow = sy;
    }
}

template <int32_t SourceBytes, int32_t DestinationBytes>
void ScaleCopy(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
               const CRect& destinationRect, const CBlitType& blitType)
{
    // Into 32 bits only blue, green and red are written: the destination keeps its alpha.
    if constexpr (SourceBytes == 4 && DestinationBytes == 4) {
        // The row kernels need separate memory, so overlapping rectangles take the pixel loop,
        // which loads both pixels before it stores one.
        if (!RowsOverlap(source, sourceRect, destination, destinationRect)) {
            ScaleColourRows32(source, sourceRect, destination, destinationRect, blitType);
            return;
        }
        ScaleRows(source, sourceRect, destination, destinationRect, [](uint8_t* d, const uint8_t* s) {
            uint32_t pixel = 0, kept = 0;
            std::memcpy(&pixel, s, 4);
            std::memcpy(&kept, d, 4);
            // Colours come from the source and the top byte from the destination: 0x80112233 over
            // 0xFF445566 stores 0xFF112233.
            pixel = (pixel & 0x00FFFFFFu) | (kept & 0xFF000000u);
            std::memcpy(d, &pixel, 4);
        });
    } else {
        // A 24-bit source fills three of the four destination bytes and leaves the fourth alone;
        // the other pairs copy the whole pixel.
        constexpr size_t bytes = DestinationBytes == 4 ? 3 : DestinationBytes;
        ScaleRows(source, sourceRect, destination, destinationRect,
                  [](uint8_t* d, const uint8_t* s) { std::memcpy(d, s, bytes); });
    }
}

void Scale8To16(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                const CRect& destinationRect, const CBlitType&)
{
    // The table is looked up once, outside the rule that runs for each pixel; the source byte is
    // its index.
    const int32_t* table = GetBlitTables().m_Palette16;
    ScaleRows(source, sourceRect, destination, destinationRect,
              [table](uint8_t* d, const uint8_t* s) { WritePixel565(d, static_cast<uint16_t>(table[*s])); });
}

} // namespace

uint32_t GetScaleStep(int32_t sourceSize, int32_t destinationSize)
{
    // This also guards the division. CNearestSamples takes the 0 to mean that there is nothing to
    // draw.
    if (sourceSize <= 0 || destinationSize <= 0)
        return 0;
    // Shifting before dividing keeps sixteen fractional bits: 4 pixels over 2 give 131072 (2.0), 1
    // over 2 gives 32768 (0.5). The division rounds down, so samples fall short of the exact
    // position, not past it.
    uint32_t step = (static_cast<uint32_t>(sourceSize) << 16) / static_cast<uint32_t>(destinationSize);
    while (step > 1 && ((uint64_t{step} * static_cast<uint32_t>(destinationSize)) >> 16) >
                           static_cast<uint32_t>(sourceSize))
        step -= 2;
    return step;
}

void BlitLevel16To16(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                     const CRect& destinationRect, const CBlitType& blitType)
{
    if (blitType.IsFullyOpaque()) {
        CopyRows(source, sourceRect, destination, destinationRect, blitType, 2);
        return;
    }
    // The level itself is captured here, so the blend does not use the opacity row that
    // CPlainBlitRows also holds.
    const int32_t level = blitType.GetLevel();
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType)
        .ForEachRow([level](uint8_t* d, const uint8_t* s, int32_t width) { BlendRowLevel565(d, s, width, level); });
}

void BlitLevel16To16Quad(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                         const CRect& destinationRect, const CBlitType& blitType)
{
    if (blitType.IsFullyOpaque()) {
        CopyRows(source, sourceRect, destination, destinationRect, blitType, 2);
        return;
    }
    // The split is that of BlitLevel16To16 and so is the signature, so either function can be
    // registered for a 5-6-5 pair.
    const int32_t level = blitType.GetLevel();
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType)
        .ForEachRow([level](uint8_t* d, const uint8_t* s, int32_t width) {
            BlendRowLevel565Quad(d, s, width, level);
        });
}

void BlitCopy32To32(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                    const CRect& destinationRect, const CBlitType& blitType)
{
    // Unlike the scaled 32-bit copy, which keeps the destination's alpha, this overwrites all four
    // bytes.
    CopyRows(source, sourceRect, destination, destinationRect, blitType, 4);
}

CBlitNormal::CBlitNormal(const CBlitType& transparentMask)
{
    // Pairs whose copy is the same as "Transparent Mask"'s draw with its kernels.
    const auto trans = [&transparentMask](int32_t sourceDepth, int32_t destinationDepth) {
        // The lookup runs during construction and its result is stored under this type's own key,
        // so transparentMask must have registered its kernels before it is passed in.
        return transparentMask.FindBlitFunctionByKey(sourceDepth, 0, destinationDepth, 0);
    };
    // Arguments are source depth, source flags, destination depth, destination flags and kernel;
    // flags of 0 stand for plain frames.
    AddBlitFunction(8, 0, 8, 0, Blit8To8);
    AddBlitFunction(8, 0, 16, 0, Blit8To16);
    AddBlitFunction(8, 0, 24, 0, BlitPal8<3>);
    AddBlitFunction(8, 0, 32, 0, BlitPal8<4>);
    AddBlitFunction(16, 0, 8, 0, Blit16To8);
    AddBlitFunction(16, 0, 16, 0, BlitLevel16To16);
    AddBlitFunction(16, 0, 24, 0, Blit16To24);
    AddBlitFunction(16, 0, 32, 0, trans(16, 32));
    AddBlitFunction(24, 0, 8, 0, Blit24To8);
    AddBlitFunction(24, 0, 16, 0, Blit24To16);
    AddBlitFunction(24, 0, 24, 0, trans(24, 24));
    AddBlitFunction(24, 0, 32, 0, trans(24, 32));
    AddBlitFunction(32, 0, 16, 0, Blit32To16);
    AddBlitFunction(32, 0, 24, 0, Blit32To24);
    AddBlitFunction(32, 0, 32, 0, BlitCopy32To32);
    AddBlitFunction(8, FrameRunBanded, 8, 0, BlitRunBanded8To8);
    AddBlitFunction(8, FrameRunBanded, 16, 0, BlitRunBanded8To16);
    // The processor is asked once, at construction, and the chosen kernel then serves this pair
    // for the object's lifetime.
    AddBlitFunction(16, FrameRunTranslucent, 16, 0, GetProcessorInfo().m_Mmx ? BlitRun16To16Quad : BlitRun16To16);
    AddBlitFunction(16, FrameRunTranslucent, 24, 0, BlitRun16To24Opaque);
    AddBlitFunction(16, FrameRunTranslucent, 32, 0, BlitRun16To32);
}

CBlitNormal::~CBlitNormal() = default;

CBlitNormalScale::CBlitNormalScale()
{
    // Equal depths copy pixels unchanged except for 32 bits, where alpha is kept; 8 to 16 bits
    // needs a kernel of its own because indices must go through the palette table.
    AddBlitFunction(8, 0, 8, 0, ScaleCopy<1, 1>);
    AddBlitFunction(8, 0, 16, 0, Scale8To16);
    AddBlitFunction(16, 0, 16, 0, ScaleCopy<2, 2>);
    AddBlitFunction(24, 0, 24, 0, ScaleCopy<3, 3>);
    AddBlitFunction(24, 0, 32, 0, ScaleCopy<3, 4>);
    AddBlitFunction(32, 0, 32, 0, ScaleCopy<4, 4>);
}

CBlitNormalScale::~CBlitNormalScale() = default;
