/*
 * Counts a frame's colours into a caller's array of kColorHistogramCells cells. Nothing is cleared
 * here, so several frames can be added up in one histogram.
 */
#include "graphics/frames/colours/ColorHistogram.h"

#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FramePixelFormat.h"
#include "graphics/frames/frame/PlainPixels.h"

void BuildColorHistogram(int32_t* histogram, const CFrame& frame)
{
    // Palette indices are left out: the histogram counts colours that frames hold themselves.
    const CFramePixelFormat* const format = FindPixelFormat(frame.GetBitDepth());
    if (!format || !format->HasColorChannels())
        return;
    ForEachPlainPixel(frame, [histogram, format](const uint8_t* pixel) {
        CColor color;
        format->m_ReadColor(pixel, color);
        // Red 255, green 128, blue 4 falls in cell 1 x 4096 + 32 x 64 + 63 = 6207.
        ++histogram[GetColorHistogramCell(color.m_Red, color.m_Green, color.m_Blue)];
    });
}
