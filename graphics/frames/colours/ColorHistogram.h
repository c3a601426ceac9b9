#pragma once

#include <cstdint>

class CFrame;

// A colour histogram has 64 x 64 x 64 int32 cells, six bits a channel; the cell of a colour is
// (blue >> 2) x 4096 + (green >> 2) x 64 + (red >> 2).
inline constexpr int32_t kColorHistogramCells = 64 * 64 * 64;

inline int32_t GetColorHistogramCell(int32_t red, int32_t green, int32_t blue)
{
    return (blue >> 2) * 4096 + (green >> 2) * 64 + (red >> 2);
}

// Adds every pixel of a plain 16-, 24- or 32-bit frame to the histogram, which the caller has cleared; other frames
// add nothing.
void BuildColorHistogram(int32_t* histogram, const CFrame& frame);
