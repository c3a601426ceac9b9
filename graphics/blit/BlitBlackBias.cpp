/*
 * Draws art by looking up each 8-bit result in a table indexed by source and destination values.
 * The plain kernel does so row by row; the banded kernel walks up to five run-length planes in
 * turn, with WalkRunPlane driving a CBiasSink for each. The constructor registers both and fills
 * the other format pairs with shared kernels, some of them looked up in the blit type passed in,
 * which must have registered its own first.
 */
#include "graphics/blit/BlitBlackBias.h"

#include "graphics/blit/BlitKernel.h"
#include "graphics/blit/BlitNormal.h"
#include "graphics/blit/ProcessorInfo.h"
#include "graphics/blit/RunLengthKernels.h"
#include "graphics/blit/RunWalker.h"
#include "graphics/frames/colours/Palette.h"

namespace {

// The size check covers the largest index, 255 * 256 + 255 = 65535, so the kernels need no bounds
// test per pixel. The table stays the palette's property.
const uint8_t* GetBiasTable(const CBlitType& blitType)
{
    const CPalette& palette = blitType.GetPaletteRecord();
    return palette.GetData() && palette.GetDataSize() >= 65536 ? palette.GetData() : nullptr;
}

void BlitBias8To8(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                  const CRect& destinationRect, const CBlitType& blitType)
{
    const uint8_t* table = GetBiasTable(blitType);
    if (!table)
        return;
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType)
        .ForEachRow([table](uint8_t* d, const uint8_t* s, int32_t width) {
            // Source 3 over destination 10 reads byte 3 * 256 + 10 = 778. The opacity row is not
            // consulted.
            for (int32_t x = 0; x < width; ++x)
                d[x] = table[s[x] * 256 + d[x]];
        });
}

// The strength walkers of the banded planes. Walker A looks each pixel up at row v of the table; the weaker
// walkers B to E look up row 0 offset by a per-value row table that is all zero, so they darken the destination by
// row 0 whatever the source holds.
struct CBiasSink {
    const uint8_t* m_Table;
    uint8_t* m_Pixels;
    const int32_t* m_Rows;
    int32_t m_Top;
    bool m_Strongest;
    // Set by Row, which must come before the first Literal or Fill.
    uint8_t* m_Row = nullptr;

    // j counts from the top of the destination rectangle. The row offsets are in pixels, which
    // here are single bytes.
    void Row(int32_t j) { m_Row = m_Pixels + m_Rows[m_Top + j]; }
    // A fill value arrives in 32 bits; the mask keeps the index inside the table.
    uint8_t Look(uint32_t v, uint8_t d) const { return m_Table[(m_Strongest ? (v & 0xFF) * 256 : 0) + d]; }
    void Literal(int32_t x, const uint8_t* values, const uint8_t*, int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
            m_Row[x + i] = Look(values[i], m_Row[x + i]);
    }
    void Fill(int32_t x, uint32_t value, uint32_t, int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
            m_Row[x + i] = Look(value, m_Row[x + i]);
    }
};

void BlitBiasRun8To8(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                     const CRect& destinationRect, const CBlitType& blitType)
{
    const uint8_t* table = GetBiasTable(blitType);
    if (!table)
        return;
    const int32_t selector = blitType.GetPlaneSelector();
    // The selector shifts strength, not the plane order. Selector 0 walks five planes, the first
    // at full strength; selector 2 walks the first three planes as strengths 2, 3 and 4, all
    // through row 0; above 4 nothing is drawn.
    for (int32_t i = 0; i < 5 && selector + i <= 4; ++i) {
        CBiasSink sink{table, destination.GetPixels(), destination.GetRowOffsets(), destinationRect.m_Top,
                       selector + i == 0};
        const CRunPlaneStream plane = CRunPlaneStream::FromFrame(source, kBandedPlaneOrder[i]);
        WalkRunPlane(plane, nullptr, 1, source.GetWidth(), sourceRect.m_Left, sourceRect.m_Right, sourceRect.m_Top,
                     destinationRect.m_Left, destinationRect.m_Right, destinationRect.GetHeight(), sink);
    }
}

} // namespace

CBlitBlackBias::CBlitBlackBias(const CBlitType& transparentMask)
{
    const auto trans = [&transparentMask](int32_t sourceDepth, uint32_t sourceFlags, int32_t destinationDepth) {
        return transparentMask.FindBlitFunctionByKey(sourceDepth, sourceFlags, destinationDepth, 0);
    };
    const bool quad = GetProcessorInfo().m_Mmx != 0;
    AddBlitFunction(8, 0, 8, 0, BlitBias8To8);
    AddBlitFunction(16, 0, 16, 0, quad ? BlitLevel16To16Quad : BlitLevel16To16);
    AddBlitFunction(32, 0, 16, 0, trans(32, 0, 16));
    AddBlitFunction(24, 0, 24, 0, trans(24, 0, 24));
    AddBlitFunction(32, 0, 24, 0, trans(32, 0, 24));
    AddBlitFunction(32, 0, 32, 0, BlitCopy32To32);
    AddBlitFunction(8, FrameRunBanded, 8, 0, BlitBiasRun8To8);
    AddBlitFunction(16, FrameRunTranslucent, 16, 0, quad ? BlitRun16To16Quad : BlitRun16To16);
    AddBlitFunction(24, FrameRunTranslucent, 24, 0, BlitRun24To24);
}

CBlitBlackBias::~CBlitBlackBias() = default;
