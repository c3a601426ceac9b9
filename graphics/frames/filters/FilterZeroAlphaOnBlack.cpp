/*
 * Clears all four bytes of dark pixels in 32-bit frames.
 */
#include "graphics/frames/filters/FilterZeroAlphaOnBlack.h"

#include "graphics/frames/frame/PlainPixels.h"

#include <algorithm>

bool CFilterZeroAlphaOnBlack::Apply(CFrame& frame, const CRect&)
{
    if (frame.GetBitDepth() != 32)
        return false;
    ForEachPlainPixel(frame, [this](uint8_t* pixel) {
        // With a threshold of 15, blue 14 alone is cleared and blue 15 alone is kept.
        if (std::max({pixel[0], pixel[1], pixel[2]}) < m_Threshold)
            pixel[0] = pixel[1] = pixel[2] = pixel[3] = 0;
    });
    return true;
}
