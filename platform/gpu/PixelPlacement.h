#pragma once

#include "platform/gpu/GpuDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

// Where vertices land on the back buffer and which pixels a line lights, worked out the same for both back ends:
// pixel centres at whole screen coordinates, positions snapped to 1/256 pixel.
namespace platform {

constexpr int64_t kSubpixels = 256;

inline int64_t FloorDivide(int64_t numerator, int64_t denominator)
{
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const int64_t quotient = numerator / denominator;
    return quotient * denominator > numerator ? quotient - 1 : quotient;
}

inline int64_t CeilDivide(int64_t numerator, int64_t denominator)
{
    return -FloorDivide(-numerator, denominator);
}

// A channel value rounded to a byte.
inline uint32_t ToByte(double value)
{
    return static_cast<uint32_t>(std::clamp(std::lrint(value), 0L, 255L));
}

// A vertex placed on the back buffer: its position in 1/256 pixels, its colour channels (blue, green, red, alpha,
// 0..255) and texture coordinates to interpolate.
struct RasterVertex {
    int64_t x = 0, y = 0;
    float channels[4] = {};
    float u = 0.0f, v = 0.0f;
    bool visible = false;   // false behind the eye (w <= 0) or at no place, where nothing of it is drawn
};

// Places a vertex through the projection onto a back buffer of the size.
RasterVertex PlaceVertex(const GpuVertex& vertex, const GpuMatrix& projection, int width, int height);

// Calls visit(x, y, colour, u, v) for each pixel of the line from a to b inside a back buffer of the size, colour
// the four channel bytes. One pixel per column (per row for steep lines), whose centre is nearest the line
// (halfway rounds towards right and down), from a's included up to b's left out, so that a strip lights each
// joint once.
template <typename Visit>
void WalkLine(const RasterVertex& a, const RasterVertex& b, int width, int height, Visit&& visit)
{
    if (!a.visible || !b.visible)
        return;
    const int64_t dx = b.x - a.x, dy = b.y - a.y;
    if (dx == 0 && dy == 0)
        return;
    const bool alongX = std::abs(dx) >= std::abs(dy);
    const int64_t start = alongX ? a.x : a.y, major = alongX ? dx : dy;
    const int64_t minorStart = alongX ? a.y : a.x, minor = alongX ? dy : dx;
    int64_t first = major > 0 ? CeilDivide(start, kSubpixels) : FloorDivide(start + major, kSubpixels) + 1;
    int64_t last = major > 0 ? CeilDivide(start + major, kSubpixels) - 1 : FloorDivide(start, kSubpixels);
    first = std::max<int64_t>(first, 0);
    last = std::min<int64_t>(last, (alongX ? width : height) - 1);
    for (int64_t step = first; step <= last; ++step) {
        const int64_t along = step * kSubpixels - start;
        const int64_t across = FloorDivide((minorStart + kSubpixels / 2) * major + along * minor, major * kSubpixels);
        const int64_t x = alongX ? step : across, y = alongX ? across : step;
        if (x < 0 || y < 0 || x >= width || y >= height)
            continue;
        const double t = static_cast<double>(along) / static_cast<double>(major);
        uint32_t colour[4];
        for (int channel = 0; channel < 4; ++channel)
            colour[channel] = ToByte(a.channels[channel] + (b.channels[channel] - a.channels[channel]) * t);
        visit(static_cast<int>(x), static_cast<int>(y), colour, static_cast<float>(a.u + (b.u - a.u) * t),
              static_cast<float>(a.v + (b.v - a.v) * t));
    }
}

} // namespace platform
