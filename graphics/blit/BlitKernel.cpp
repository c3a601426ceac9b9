/*
 * Turns a blit's frames and rectangles into the start pointers, byte strides and size that row
 * kernels loop over, and finds the opacity row and palette colours they use.
 */
#include "graphics/blit/BlitKernel.h"

#include "graphics/blit/BlitTables.h"
#include "graphics/blit/BlitType.h"
#include "graphics/blit/GamePalette.h"
#include "graphics/frames/colours/Palette.h"

CPlainBlitRows::CPlainBlitRows(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                               const CRect& destinationRect, const CBlitType& blitType)
    : m_OpacityRow(GetOpacityRowOf(blitType))
{
    const int32_t sourceBytes = source.GetBytesPerPixel();
    const int32_t destinationBytes = destination.GetBytesPerPixel();
    // Row offsets count pixels, so the column is added before scaling: offset 640, column 10 and 2
    // bytes a pixel give 1300 bytes.
    m_Source = source.GetPixels() +
               (static_cast<intptr_t>(source.GetRowOffsets()[sourceRect.m_Top]) + sourceRect.m_Left) * sourceBytes;
    m_Destination = destination.GetPixels() +
                    (static_cast<intptr_t>(destination.GetRowOffsets()[destinationRect.m_Top]) +
                     destinationRect.m_Left) * destinationBytes;
    m_SourceStride = static_cast<intptr_t>(source.GetPitch()) * sourceBytes;
    m_DestinationStride = static_cast<intptr_t>(destination.GetPitch()) * destinationBytes;
    // The size comes from the destination alone; the source rectangle gives only its corner and
    // must cover as many pixels.
    m_Width = destinationRect.GetWidth();
    m_Rows = destinationRect.GetHeight();
}

const int32_t* GetOpacityRowOf(const CBlitType& blitType)
{
    return blitType.IsFullyOpaque() ? nullptr : GetOpacityRow(blitType.GetLevel());
}

// The blit type's own colours come before the game palette's. Callers must be ready for null when
// neither holds colours.
const uint8_t* GetSourcePaletteColors(const CBlitType& blitType)
{
    const CPalette& own = blitType.GetPaletteRecord();
    if (own.GetType() == EPaletteType::Colours && own.GetData())
        return own.GetData();
    const CPalette& game = GetGamePalette();
    if (game.GetType() == EPaletteType::Colours && game.GetData())
        return game.GetData();
    return nullptr;
}
