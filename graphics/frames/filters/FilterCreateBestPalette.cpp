/*
 * Counts the frame's colours into a histogram and has the frame's own palette rebuild its entries
 * from those counts.
 */
#include "graphics/frames/filters/FilterCreateBestPalette.h"

#include "graphics/frames/colours/ColorHistogram.h"
#include "graphics/frames/colours/MedianCut.h"
#include "graphics/frames/colours/Palette.h"
#include "graphics/frames/frame/Frame.h"

#include <vector>

bool CFilterCreateBestPalette::Apply(CFrame& frame, const CRect&)
{
    CPalette* const palette = frame.GetPalette();
    // A frame without a palette is left alone, and that counts as success.
    if (!palette)
        return true;
    std::vector<int32_t> histogram(kColorHistogramCells, 0);
    BuildColorHistogram(histogram.data(), frame);
    // Entry 0 stays black (transparent) and 255 white.
    palette->BuildBestPalette(histogram.data(), 1, 254);
    return true;
}
