/*
 * Draws run-length frames into plain ones. A kernel chooses its span tables, puts them in a sink
 * together with the destination's rows and has CPlaneWalk run WalkRunPlane over a plane. The
 * walker decodes and clips the codes and calls the sink's Row before the runs of that row, since
 * Literal and Fill count their columns from the address Row has set. Translucent kernels walk
 * plane 0 and then plane 4 in step with the alpha bytes of plane 3, so the blended pixels come
 * last; banded ones walk planes in the order of kBandedPlaneOrder.
 */
#include "graphics/blit/RunLengthKernels.h"

#include "graphics/blit/BlitKernel.h"
#include "graphics/blit/BlitType.h"
#include "graphics/blit/RunWalker.h"
#include "graphics/blit/spans/SpanTables.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/frame/Rect.h"

#include <cstring>

namespace {

// Destination rows of the rectangle; columns are destination columns, bytes per pixel the destination's.
struct CDestinationRows {
    CDestinationRows(CFrameInterface& destination, const CRect& rect)
        : m_Pixels(destination.GetPixels()), m_Rows(destination.GetRowOffsets()), m_Top(rect.m_Top),
          m_PixelBytes(destination.GetBytesPerPixel())
    {
    }
    // Row offsets count pixels, hence the scaling, done in pointer width so that a large frame's
    // offset does not overflow 32 bits. j counts from the rectangle's top, while the address is
    // that of the frame's column 0.
    uint8_t* Row(int32_t j) const
    {
        return m_Pixels + static_cast<intptr_t>(m_Rows[m_Top + j]) * m_PixelBytes;
    }

    uint8_t* m_Pixels;
    const int32_t* m_Rows;
    int32_t m_Top;
    int32_t m_PixelBytes;
};

// Hands each run to entry `count` of its span table, with the blit's opacity row.
struct CTableSink {
    // Held by reference, so the rows must outlive the sink. One pair of tables is set, either the
    // plain or the alpha one, and the other stays null; the methods choose by that.
    const CDestinationRows& m_Destination;
    const SpanLiteral* m_Literal = nullptr;
    const SpanFill* m_Fill = nullptr;
    const SpanLiteralAlpha* m_LiteralAlpha = nullptr;
    const SpanFillAlpha* m_FillAlpha = nullptr;
    // Null at full opacity.
    const int32_t* m_OpacityRow = nullptr;
    uint8_t* m_Row = nullptr;

    void Row(int32_t j) { m_Row = m_Destination.Row(j); }
    void Literal(int32_t x, const uint8_t* values, const uint8_t* alphas, int32_t count)
    {
        // The walker passes 1 to 63 pixels, and the tables are indexed by that count itself. The
        // choice rests on the table, not on alphas, which is null for plane 0.
        uint8_t* at = m_Row + static_cast<intptr_t>(x) * m_Destination.m_PixelBytes;
        if (m_LiteralAlpha)
            m_LiteralAlpha[count](at, values, alphas, count, m_OpacityRow);
        else
            m_Literal[count](at, values, count, m_OpacityRow);
    }
    void Fill(int32_t x, uint32_t value, uint32_t alpha, int32_t count)
    {
        uint8_t* at = m_Row + static_cast<intptr_t>(x) * m_Destination.m_PixelBytes;
        if (m_FillAlpha)
            m_FillAlpha[count](at, value, alpha, count, m_OpacityRow);
        else
            m_Fill[count](at, value, count, m_OpacityRow);
    }
};

// The 24-bit tables draw into a packed copy of the run's 4-byte pixels, which is then put back with the alpha
// grown by the weight each pixel was drawn with.
struct CWideningSink {
    CTableSink m_Tables;

    void Row(int32_t j) { m_Tables.Row(j); }
    void Literal(int32_t x, const uint8_t* values, const uint8_t* alphas, int32_t count)
    {
        uint8_t* at = m_Tables.m_Row + 4 * static_cast<intptr_t>(x);
        // A run code holds its count in six bits, so 63 pixels of 3 bytes are the most one call
        // brings.
        uint8_t packed[63 * 3];
        // The present colours are packed first because a blending routine mixes with what is
        // already there.
        Pack(at, packed, count);
        const int32_t* const opacityRow = m_Tables.m_OpacityRow;
        if (m_Tables.m_LiteralAlpha)
            m_Tables.m_LiteralAlpha[count](packed, values, alphas, count, opacityRow);
        else
            m_Tables.m_Literal[count](packed, values, count, opacityRow);
        Unpack(packed, at, alphas, count);
    }
    void Fill(int32_t x, uint32_t value, uint32_t alpha, int32_t count)
    {
        uint8_t* at = m_Tables.m_Row + 4 * static_cast<intptr_t>(x);
        uint8_t packed[63 * 3];
        Pack(at, packed, count);
        uint8_t alphas[63];
        // A fill has one alpha for the whole run, but Unpack reads one per pixel.
        std::memset(alphas, static_cast<int>(alpha & 0xFF), sizeof(alphas));
        const int32_t* const opacityRow = m_Tables.m_OpacityRow;
        if (m_Tables.m_FillAlpha)
            m_Tables.m_FillAlpha[count](packed, value, alpha, count, opacityRow);
        else
            m_Tables.m_Fill[count](packed, value, count, opacityRow);
        // Without an alpha table the alpha argument is just the walker's 0, so null is passed and
        // Unpack starts from full weight instead.
        Unpack(packed, at, m_Tables.m_FillAlpha ? alphas : nullptr, count);
    }

    static void Pack(const uint8_t* wide, uint8_t* packed, int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
            std::memcpy(packed + 3 * i, wide + 4 * i, 3);
    }
    void Unpack(const uint8_t* packed, uint8_t* wide, const uint8_t* alphas, int32_t count) const
    {
        const int32_t* const row = m_Tables.m_OpacityRow;
        for (int32_t i = 0; i < count; ++i) {
            std::memcpy(wide + 4 * i, packed + 3 * i, 3);
            // The weight is the pixel's alpha, or 255 for plane 0, and below full opacity it is
            // then looked up in the opacity row. That row is thus read at 0 to 255.
            int32_t weight = alphas ? alphas[i] : 255;
            if (row)
                weight = row[weight];
            const int32_t a = wide[4 * i + 3];
            // Adding 127 rounds to nearest. With a = 100 and weight 128 the growth is (155 * 128 +
            // 127) / 255 = 78, giving 178; weight 0 leaves a as it is and weight 255 gives 255.
            wide[4 * i + 3] = static_cast<uint8_t>(a + ((255 - a) * weight + 127) / 255);
        }
    }
};

struct CPlaneWalk {
    const CFrameInterface& m_Source;
    const CRect& m_SourceRect;
    const CRect& m_DestinationRect;

    // An alphaPlane below 0 asks for a walk without alpha, and the walker then gets a null
    // pointer. A plane that is asked for but absent is different: the walker returns at once, so a
    // translucent frame with plane 4 and no plane 3 shows plane 0 alone.
    template <class Sink>
    void Draw(int32_t plane, int32_t alphaPlane, int32_t valueBytes, Sink& sink) const
    {
        const CRunPlaneStream codes = CRunPlaneStream::FromFrame(m_Source, plane);
        const CRunPlaneStream alpha =
            alphaPlane >= 0 ? CRunPlaneStream::FromFrame(m_Source, alphaPlane) : CRunPlaneStream{};
        WalkRunPlane(codes, alphaPlane >= 0 ? &alpha : nullptr, valueBytes, m_Source.GetWidth(), m_SourceRect.m_Left,
                     m_SourceRect.m_Right, m_SourceRect.m_Top, m_DestinationRect.m_Left, m_DestinationRect.m_Right,
                     m_DestinationRect.GetHeight(), sink);
    }
};

// The translucent kinds: plane 0 through the literal and fill tables, plane 4 with the alpha bytes of plane 3
// through the alpha tables. Opacity below 1 takes the level forms, which draw by the blit's opacity row.
struct CTranslucentTables {
    int32_t m_Copy, m_Fill, m_Alpha, m_AlphaFill;
};

void DrawTranslucent(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                     const CRect& destinationRect, int32_t valueBytes, const CTranslucentTables& tables,
                     const int32_t* opacityRow)
{
    const CDestinationRows rows(destination, destinationRect);
    const CPlaneWalk walk{source, sourceRect, destinationRect};
    CTableSink opaque{rows, GetLiteralSpanTable(tables.m_Copy), GetFillSpanTable(tables.m_Fill), nullptr, nullptr,
                      opacityRow};
    walk.Draw(0, -1, valueBytes, opaque);
    CTableSink translucent{rows, nullptr, nullptr, GetLiteralAlphaSpanTable(tables.m_Alpha),
                           GetFillAlphaSpanTable(tables.m_AlphaFill), opacityRow};
    walk.Draw(4, 3, valueBytes, translucent);
}

void DrawTranslucentConverted(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                              const CRect& destinationRect, SpanConversion literal, SpanConversion fill,
                              SpanConversion alpha, SpanConversion alphaFill)
{
    const CDestinationRows rows(destination, destinationRect);
    const CPlaneWalk walk{source, sourceRect, destinationRect};
    // Source values are 5-6-5, hence 2 bytes a value below. The opacity row keeps its null
    // default, so these conversions do not follow the blit's opacity.
    CTableSink opaque{rows, GetLiteralConversionTable(literal), GetFillConversionTable(fill)};
    walk.Draw(0, -1, 2, opaque);
    CTableSink translucent{rows, nullptr, nullptr, GetLiteralAlphaConversionTable(alpha),
                           GetFillAlphaConversionTable(alphaFill)};
    walk.Draw(4, 3, 2, translucent);
}

constexpr CTranslucentTables kTables16{SpanTableCopy16, SpanTableFill16, SpanTableAlpha16, SpanTableAlphaFill16};
constexpr CTranslucentTables kLevelTables16{SpanTableLevel16, SpanTableLevelFill16, SpanTableAlphaLevel16,
                                            SpanTableAlphaLevelFill16};
// At full opacity the four-pixel kind differs from the plain one in the alpha tables alone; plane
// 0 shares the copy and fill tables.
constexpr CTranslucentTables kQuadTables16{SpanTableCopy16, SpanTableFill16, SpanTableAlpha16Mmx,
                                           SpanTableAlphaFill16Mmx};
constexpr CTranslucentTables kQuadLevelTables16{SpanTableLevel16Mmx, SpanTableLevelFill16Mmx,
                                                SpanTableAlphaLevel16Mmx, SpanTableAlphaLevelFill16Mmx};
constexpr CTranslucentTables kTables24{SpanTableCopy24, SpanTableFill24, SpanTableAlpha24, SpanTableAlphaFill24};
constexpr CTranslucentTables kLevelTables24{SpanTableLevel24, SpanTableLevelFill24, SpanTableAlphaLevel24,
                                            SpanTableAlphaLevelFill24};

} // namespace

CRunPlaneStream CRunPlaneStream::FromFrame(const CFrameInterface& frame, int32_t plane)
{
    CRunPlaneStream stream;
    switch (plane) {
    case 0:
        stream.m_Block = frame.GetPixels();
        stream.m_Rows = frame.GetRowOffsets();
        break;
    case 1:
        stream.m_Block = frame.GetPlane1();
        stream.m_Rows = frame.GetPlane1Rows();
        break;
    case 2:
        stream.m_Block = frame.GetPlane2();
        stream.m_Rows = frame.GetPlane2Rows();
        break;
    case 3:
        stream.m_Block = frame.GetPlane3();
        stream.m_Rows = frame.GetPlane3Rows();
        break;
    case 4:
        stream.m_Block = frame.GetPlane4();
        stream.m_Rows = frame.GetPlane4Rows();
        break;
    // An unknown number leaves the stream absent, which the walker takes as nothing to draw.
    default:
        break;
    }
    if (stream.m_Block) {
        int32_t size = 0;
        // The size is copied out bytewise, as a byte pointer promises no alignment. It counts its
        // own four bytes, so a value below 4, negative ones included, is taken as 0, and a row
        // starting past the size field then has nothing to read.
        std::memcpy(&size, stream.m_Block, 4);
        stream.m_Size = size < 4 ? 0 : size;
    }
    return stream;
}

void BlitRunBanded8To8(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                       const CRect& destinationRect, const CBlitType& blitType)
{
    const CDestinationRows rows(destination, destinationRect);
    const CPlaneWalk walk{source, sourceRect, destinationRect};
    const int32_t selector = blitType.GetPlaneSelector();
    // Strength grows by one per plane and drawing stops after strength 4: selector 0 draws all
    // five planes, selector 2 draws planes 0, 4 and 3 at strengths 2, 3 and 4.
    for (int32_t i = 0; i < 5 && selector + i <= 4; ++i) {
        const int32_t strength = selector + i;
        CTableSink sink{rows, GetLiteralSpanTable(SpanTableCopy8 + 2 * strength),
                        GetFillSpanTable(SpanTableFill8 + 2 * strength)};
        walk.Draw(kBandedPlaneOrder[i], -1, 1, sink);
    }
}

void BlitRunBanded8To16(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                        const CRect& destinationRect, const CBlitType& blitType)
{
    const CDestinationRows rows(destination, destinationRect);
    const CPlaneWalk walk{source, sourceRect, destinationRect};
    CTableSink sink{rows, GetLiteralConversionTable(SpanConversion::Pal8To16),
                    GetFillConversionTable(SpanConversion::PalFill8To16)};
    // The conversion tables take no strength, so one sink serves all the planes and the selector
    // just sets how many are drawn: selector 2 leaves planes 0, 4 and 3. Selectors 0 to 5 keep the
    // index inside the order table.
    for (int32_t i = 0; i < 5 - blitType.GetPlaneSelector(); ++i)
        walk.Draw(kBandedPlaneOrder[i], -1, 1, sink);
}

void BlitRun16To16(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                   const CRect& destinationRect, const CBlitType& blitType)
{
    // Null means full opacity and picks the tables that draw without a row; otherwise the level
    // tables are taken and get the row as well.
    const int32_t* const opacityRow = GetOpacityRowOf(blitType);
    DrawTranslucent(source, sourceRect, destination, destinationRect, 2, opacityRow ? kLevelTables16 : kTables16,
                    opacityRow);
}

void BlitRun16To16Quad(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                       const CRect& destinationRect, const CBlitType& blitType)
{
    const int32_t* const opacityRow = GetOpacityRowOf(blitType);
    DrawTranslucent(source, sourceRect, destination, destinationRect, 2,
                    opacityRow ? kQuadLevelTables16 : kQuadTables16, opacityRow);
}

void BlitRun16To32(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                   const CRect& destinationRect, const CBlitType&)
{
    DrawTranslucentConverted(source, sourceRect, destination, destinationRect, SpanConversion::Rgb565To32,
                             SpanConversion::Fill565To32, SpanConversion::Rgb565AlphaTo32,
                             SpanConversion::Fill565AlphaTo32);
}

void BlitRun16To24Opaque(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                         const CRect& destinationRect, const CBlitType&)
{
    // Plane 4 is still walked in step with plane 3 although these tables ignore the alphas, so
    // where plane 3 is absent or runs out, plane 4's runs are not drawn either.
    DrawTranslucentConverted(source, sourceRect, destination, destinationRect, SpanConversion::Rgb565To24,
                             SpanConversion::Fill565To24, SpanConversion::Rgb565To24IgnoreAlpha,
                             SpanConversion::Fill565To24IgnoreAlpha);
}

void BlitRun24To24(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                   const CRect& destinationRect, const CBlitType& blitType)
{
    const int32_t* const opacityRow = GetOpacityRowOf(blitType);
    DrawTranslucent(source, sourceRect, destination, destinationRect, 3, opacityRow ? kLevelTables24 : kTables24,
                    opacityRow);
}

void BlitRun24To32(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                   const CRect& destinationRect, const CBlitType& blitType)
{
    const int32_t* const opacityRow = GetOpacityRowOf(blitType);
    const CTranslucentTables& tables = opacityRow ? kLevelTables24 : kTables24;
    const CDestinationRows rows(destination, destinationRect);
    const CPlaneWalk walk{source, sourceRect, destinationRect};
    // The destination must have 4 bytes a pixel: the sink steps columns by 4, while the row
    // address uses the frame's own pixel size.
    CWideningSink opaque{{rows, GetLiteralSpanTable(tables.m_Copy), GetFillSpanTable(tables.m_Fill), nullptr,
                          nullptr, opacityRow}};
    walk.Draw(0, -1, 3, opaque);
    CWideningSink translucent{{rows, nullptr, nullptr, GetLiteralAlphaSpanTable(tables.m_Alpha),
                               GetFillAlphaSpanTable(tables.m_AlphaFill), opacityRow}};
    walk.Draw(4, 3, 3, translucent);
}
