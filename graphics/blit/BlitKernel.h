#pragma once

#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/frame/Rect.h"

#include <cstdint>

class CBlitType;

// The walk every plain-frame kernel shares: the current opacity row set for a blit type below full opacity, then
// one call per row with the row addresses of source and destination and the width.
struct CPlainBlitRows {
    CPlainBlitRows(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                   const CRect& destinationRect, const CBlitType& blitType);

    template <class RowFunction>
    void ForEachRow(RowFunction row) const
    {
        const uint8_t* s = m_Source;
        uint8_t* d = m_Destination;
        for (int32_t y = 0; y < m_Rows; ++y, s += m_SourceStride, d += m_DestinationStride)
            row(d, s, m_Width);
    }

    const uint8_t* m_Source;
    uint8_t* m_Destination;
    // Bytes from one row to the next.
    intptr_t m_SourceStride;
    intptr_t m_DestinationStride;
    int32_t m_Width;
    int32_t m_Rows;
};

// The colours of 8-bit sources into 24- and 32-bit frames: the blit type's own palette when a caller gave it colours,
// else the game palette; null while neither has any, and nothing is drawn then.
const uint8_t* GetSourcePaletteColors(const CBlitType& blitType);
