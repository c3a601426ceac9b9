/*
 * Zeroes alpha below the threshold and leaves the colour bytes as they are; other depths than 32
 * bits return false.
 */
#include "graphics/frames/filters/FilterRemoveDeadAlpha.h"

#include "graphics/frames/frame/PlainPixels.h"

bool CFilterRemoveDeadAlpha::Apply(CFrame& frame, const CRect&)
{
    if (frame.GetBitDepth() != 32)
        return false;
    ForEachPlainPixel(frame, [this](uint8_t* pixel) {
        if (pixel[3] < m_Threshold)
            pixel[3] = 0;
    });
    return true;
}
