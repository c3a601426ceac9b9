#pragma once

#include "graphics/frames/frame/Frame.h"

#include <cstddef>
#include <cstdint>

// Calls visit(pixel) with the address of each pixel of a plain frame, row by row, left to right; nothing for a
// run-length frame or one without pixels.
template <class Visit>
void ForEachPlainPixel(const CFrame& frame, Visit&& visit)
{
    const int32_t* const rows = frame.GetRowOffsets();
    const int32_t bytesPerPixel = frame.GetBytesPerPixel();
    if (!frame.HasPixels() || frame.IsRunLength() || !rows || bytesPerPixel == 0)
        return;
    for (int32_t y = 0; y < frame.GetHeight(); ++y) {
        uint8_t* pixel = frame.GetPixels() + static_cast<ptrdiff_t>(rows[y]) * bytesPerPixel;
        for (int32_t x = 0; x < frame.GetWidth(); ++x, pixel += bytesPerPixel)
            visit(pixel);
    }
}

// Whether the frame holds plain pixels of that depth.
inline bool IsPlainFrameOfDepth(const CFrame& frame, int32_t depth)
{
    return frame.HasPixels() && !frame.IsRunLength() && frame.GetBitDepth() == depth;
}
