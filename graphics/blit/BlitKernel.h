#pragma once

#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/frame/Rect.h"

#include <cstdint>
#include <type_traits>

class CBlitType;

// The walk every plain-frame kernel shares: one call per row with the row addresses of source and destination and
// the width, and, for a row function that takes one, the blit's opacity row.
struct CPlainBlitRows {
    CPlainBlitRows(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                   const CRect& destinationRect, const CBlitType& blitType);

    template <class RowFunction>
    void ForEachRow(RowFunction row) const
    {
        const uint8_t* s = m_Source;
        uint8_t* d = m_Destination;
        for (int32_t y = 0; y < m_Rows; ++y, s += m_SourceStride, d += m_DestinationStride) {
            if constexpr (std::is_invocable_v<RowFunction, uint8_t*, const uint8_t*, int32_t, const int32_t*>)
                row(d, s, m_Width, m_OpacityRow);
            else
                row(d, s, m_Width);
        }
    }

    const uint8_t* m_Source;
    uint8_t* m_Destination;
    // Bytes from one row to the next.
    intptr_t m_SourceStride;
    intptr_t m_DestinationStride;
    int32_t m_Width;
    int32_t m_Rows;
    // The row of the blit type's level below full opacity, else null.
    const int32_t* m_OpacityRow;
};

// The opacity row of the blit type's level below full opacity; null at full opacity.
const int32_t* GetOpacityRowOf(const CBlitType& blitType);

// The colours of 8-bit sources into 24- and 32-bit frames: the blit type's own palette when a caller gave it colours,
// else the game palette; null while neither has any, and nothing is drawn then.
const uint8_t* GetSourcePaletteColors(const CBlitType& blitType);
