/*
 * Rebuilds a frame's palette from a histogram of that frame's own colours.
 */
#include "graphics/frames/FilterCreateBestPalette.h"

#include "graphics/frames/Frame.h"
#include "graphics/frames/ColorHistogram.h"
#include "graphics/frames/MedianCut.h"
#include "graphics/frames/Palette.h"

#include <vector>

bool CFilterCreateBestPalette::Apply(CFrame& frame, const CRect&)
{
    CPalette* const palette = frame.GetPalette();
    // No palette means nothing to do, which counts as success.
    if (!palette)
        return true;
    // Counting needs zeroed cells.
    std::vector<int32_t> histogram(kColorHistogramCells, 0);
    BuildColorHistogram(histogram.data(), frame);
    // Entry 0 stays black (transparent) and 255 white.
    palette->BuildBestPalette(histogram.data(), 1, 254);
    return true;
}
