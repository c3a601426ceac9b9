#pragma once

#include "graphics/blit/RunWalker.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/frame/Rect.h"

#include <cstdint>

// Draws a translucent 16-bit run-length source (plane 0, then plane 4 with the alpha bytes of plane 3) through four
// routines that take the destination address of each run: literal(at, colours, alphas or null, count),
// fill(at, colour, alpha, count), for plane 0 and for the alpha planes.
template <class OpaqueLiteral, class OpaqueFill, class AlphaLiteral, class AlphaFill>
void DrawTranslucentRuns16(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                           const CRect& destinationRect, OpaqueLiteral opaqueLiteral, OpaqueFill opaqueFill,
                           AlphaLiteral alphaLiteral, AlphaFill alphaFill)
{
    uint8_t* const pixels = destination.GetPixels();
    const int32_t* const rows = destination.GetRowOffsets();
    auto draw = [&](int32_t plane, int32_t alphaPlane, auto literal, auto fill) {
        struct Sink {
            uint8_t* m_Pixels;
            const int32_t* m_Rows;
            int32_t m_Top;
            decltype(literal) m_Literal;
            decltype(fill) m_Fill;
            uint8_t* m_Row = nullptr;

            void Row(int32_t j) { m_Row = m_Pixels + static_cast<intptr_t>(m_Rows[m_Top + j]) * 2; }
            void Literal(int32_t x, const uint8_t* values, const uint8_t* alphas, int32_t count)
            {
                m_Literal(m_Row + 2 * static_cast<intptr_t>(x), values, alphas, count);
            }
            void Fill(int32_t x, uint32_t value, uint32_t alpha, int32_t count)
            {
                m_Fill(m_Row + 2 * static_cast<intptr_t>(x), value, alpha, count);
            }
        } sink{pixels, rows, destinationRect.m_Top, literal, fill};
        const CRunPlaneStream codes = CRunPlaneStream::FromFrame(source, plane);
        const CRunPlaneStream alpha =
            alphaPlane >= 0 ? CRunPlaneStream::FromFrame(source, alphaPlane) : CRunPlaneStream{};
        WalkRunPlane(codes, alphaPlane >= 0 ? &alpha : nullptr, 2, source.GetWidth(), sourceRect.m_Left,
                     sourceRect.m_Right, sourceRect.m_Top, destinationRect.m_Left, destinationRect.m_Right,
                     destinationRect.GetHeight(), sink);
    };
    draw(0, -1, opaqueLiteral, opaqueFill);
    draw(4, 3, alphaLiteral, alphaFill);
}
