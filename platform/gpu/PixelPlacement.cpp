#include "platform/gpu/PixelPlacement.h"

namespace platform {
namespace {

// Vertices are held within this many pixels of the back buffer's origin, so edge arithmetic stays inside 64 bits;
// the game's widest shapes (bars 10000 pixels deep) lie far inside it.
constexpr double kPositionLimit = 1 << 21;

} // namespace

RasterVertex PlaceVertex(const GpuVertex& vertex, const GpuMatrix& projection, int width, int height)
{
    RasterVertex placed;
    float clip[4];
    TransformPoint(projection, vertex.x, vertex.y, vertex.z, clip);
    if (!(clip[3] > 0.0f) || !std::isfinite(clip[0]) || !std::isfinite(clip[1]))
        return placed;
    const double screenX = (static_cast<double>(clip[0]) / clip[3] + 1.0) * 0.5 * width;
    const double screenY = (1.0 - static_cast<double>(clip[1]) / clip[3]) * 0.5 * height;
    placed.x = std::llrint(std::clamp(screenX, -kPositionLimit, kPositionLimit) * kSubpixels);
    placed.y = std::llrint(std::clamp(screenY, -kPositionLimit, kPositionLimit) * kSubpixels);
    for (int channel = 0; channel < 4; ++channel)
        placed.channels[channel] = static_cast<float>((vertex.colour >> (channel * 8)) & 0xFFu);
    placed.u = vertex.u;
    placed.v = vertex.v;
    placed.visible = true;
    return placed;
}

} // namespace platform
