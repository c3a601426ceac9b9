#include "platform/gpu/software/SoftwareRasteriser.h"

#include "platform/gpu/software/PixelLanes.h"
#include "platform/gpu/software/SoftwareTexture.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

constexpr int kSubpixelShift = 8;
constexpr int64_t kSubpixels = int64_t{1} << kSubpixelShift;
// Vertices are held within this many pixels of the back buffer's origin, so edge arithmetic stays inside 64 bits;
// the game's widest shapes (bars 10000 pixels deep) lie far inside it.
constexpr double kPositionLimit = 1 << 21;

int64_t FloorDivide(int64_t numerator, int64_t denominator)
{
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const int64_t quotient = numerator / denominator;
    return quotient * denominator > numerator ? quotient - 1 : quotient;
}

int64_t CeilDivide(int64_t numerator, int64_t denominator)
{
    return -FloorDivide(-numerator, denominator);
}

uint32_t ToByte(double value)
{
    return static_cast<uint32_t>(std::clamp(std::lrint(value), 0L, 255L));
}

// A quantity that varies linearly over a triangle: its value at the pixel centre (x, y) is at + dx x + dy y.
struct Plane {
    double at = 0.0, dx = 0.0, dy = 0.0;
    double Value(double x, double y) const { return at + dx * x + dy * y; }
};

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

void SoftwareRasteriser::Shade(int x, int y, const uint32_t colour[4], float u, float v) const
{
    uint64_t source = 0;
    const bool grey = colour[0] == colour[3] && colour[1] == colour[3] && colour[2] == colour[3];
    if (!m_Sampling.texture) {
        source = uint64_t{colour[0]} | uint64_t{colour[1]} << 16 | uint64_t{colour[2]} << 32 |
                 uint64_t{colour[3]} << 48;
    } else {
        const uint64_t texel = ExpandLanes(m_Sampling.texture->Sample(u, v, m_Sampling.address, m_Sampling.filter));
        if (grey) {
            // White at an opacity, the common case, scales all four channels at once.
            source = colour[3] == 255 ? texel : ScaleLanes(texel, colour[3]);
        } else {
            for (int channel = 0; channel < 4; ++channel) {
                const uint64_t lane = (texel >> (channel * 16)) & 0xFFu;
                source |= ScaleLanes(lane, colour[channel]) << (channel * 16);
            }
        }
    }
    uint32_t& pixel = m_Target.pixels[static_cast<size_t>(y) * static_cast<size_t>(m_Target.width) +
                                      static_cast<size_t>(x)];
    uint64_t target = ExpandLanes(pixel);
    if (m_Sampling.blend == BlendMode::Over)
        target = ScaleLanes(target, 255 - static_cast<uint32_t>(source >> 48));
    // The back buffer has no alpha of its own: what is stored there is opaque.
    pixel = PackLanes(AddLanesSaturated(source, target)) | 0xFF000000u;
}

void SoftwareRasteriser::FillTriangle(const RasterVertex& a, const RasterVertex& first, const RasterVertex& second) const
{
    if (!a.visible || !first.visible || !second.visible)
        return;
    const auto edgeAt = [](const RasterVertex& from, const RasterVertex& to, int64_t x, int64_t y) {
        return (to.x - from.x) * (y - from.y) - (to.y - from.y) * (x - from.x);
    };
    // Wound so that the inside is where every edge function is positive (y points down).
    int64_t area = edgeAt(a, first, second.x, second.y);
    if (area == 0)
        return;
    const RasterVertex& b = area > 0 ? first : second;
    const RasterVertex& c = area > 0 ? second : first;
    area = std::abs(area);

    const int64_t left = std::max<int64_t>(CeilDivide(std::min({a.x, b.x, c.x}), kSubpixels), 0);
    const int64_t right = std::min<int64_t>(FloorDivide(std::max({a.x, b.x, c.x}), kSubpixels), m_Target.width - 1);
    const int64_t top = std::max<int64_t>(CeilDivide(std::min({a.y, b.y, c.y}), kSubpixels), 0);
    const int64_t bottom = std::min<int64_t>(FloorDivide(std::max({a.y, b.y, c.y}), kSubpixels), m_Target.height - 1);
    if (left > right || top > bottom)
        return;

    struct Edge {
        int64_t rowStart, stepX, stepY;
    };
    const auto makeEdge = [&](const RasterVertex& from, const RasterVertex& to) {
        const int64_t dx = to.x - from.x, dy = to.y - from.y;
        // A pixel centre on an edge belongs to the triangle when the edge is a top edge (flat, inside below it)
        // or a left edge, so that triangles sharing an edge draw each pixel on it once.
        const bool topLeft = (dy == 0 && dx > 0) || dy < 0;
        return Edge{edgeAt(from, to, left * kSubpixels, top * kSubpixels) - (topLeft ? 0 : 1), -dy * kSubpixels,
                    dx * kSubpixels};
    };
    Edge edges[3] = {makeEdge(a, b), makeEdge(b, c), makeEdge(c, a)};

    // Interpolation planes in pixels, from differences to vertex a so that a quantity equal at all three vertices
    // is that value exactly everywhere.
    const double ax = static_cast<double>(a.x) / kSubpixels, ay = static_cast<double>(a.y) / kSubpixels;
    const double bx = static_cast<double>(b.x) / kSubpixels - ax, by = static_cast<double>(b.y) / kSubpixels - ay;
    const double cx = static_cast<double>(c.x) / kSubpixels - ax, cy = static_cast<double>(c.y) / kSubpixels - ay;
    const double determinant = bx * cy - cx * by;
    const auto plane = [&](float atA, float atB, float atC) {
        const double toB = static_cast<double>(atB) - atA, toC = static_cast<double>(atC) - atA;
        Plane result;
        result.dx = (toB * cy - toC * by) / determinant;
        result.dy = (toC * bx - toB * cx) / determinant;
        result.at = atA - result.dx * ax - result.dy * ay;
        return result;
    };
    Plane channels[4];
    bool flatColour = true;
    for (int channel = 0; channel < 4; ++channel) {
        channels[channel] = plane(a.channels[channel], b.channels[channel], c.channels[channel]);
        flatColour = flatColour && channels[channel].dx == 0.0 && channels[channel].dy == 0.0;
    }
    const Plane u = plane(a.u, b.u, c.u), v = plane(a.v, b.v, c.v);
    uint32_t colour[4];
    for (int channel = 0; channel < 4; ++channel)
        colour[channel] = ToByte(channels[channel].at);

    const int64_t lastColumn = right - left;
    for (int64_t y = top; y <= bottom; ++y) {
        // The run of pixels in this row where every edge function is at least 0.
        int64_t first = 0, last = lastColumn;
        for (Edge& edge : edges) {
            const int64_t at = edge.rowStart;
            edge.rowStart += edge.stepY;
            if (edge.stepX > 0)
                first = std::max(first, at >= 0 ? 0 : CeilDivide(-at, edge.stepX));
            else if (edge.stepX < 0)
                last = std::min(last, at < 0 ? -1 : FloorDivide(at, -edge.stepX));
            else if (at < 0)
                last = -1;
        }
        const double py = static_cast<double>(y);
        for (int64_t column = first; column <= last; ++column) {
            const int64_t x = left + column;
            const double px = static_cast<double>(x);
            if (!flatColour) {
                for (int channel = 0; channel < 4; ++channel)
                    colour[channel] = ToByte(channels[channel].Value(px, py));
            }
            const float texelU = m_Sampling.texture ? static_cast<float>(u.Value(px, py)) : 0.0f;
            const float texelV = m_Sampling.texture ? static_cast<float>(v.Value(px, py)) : 0.0f;
            Shade(static_cast<int>(x), static_cast<int>(y), colour, texelU, texelV);
        }
    }
}

void SoftwareRasteriser::DrawLine(const RasterVertex& a, const RasterVertex& b) const
{
    if (!a.visible || !b.visible)
        return;
    const int64_t dx = b.x - a.x, dy = b.y - a.y;
    if (dx == 0 && dy == 0)
        return;
    // Walk the pixel centres along the major axis from a (included) towards b (left out), and light the pixel
    // whose centre is nearest the line on the other axis (halfway rounds towards right and down).
    const bool alongX = std::abs(dx) >= std::abs(dy);
    const int64_t start = alongX ? a.x : a.y, major = alongX ? dx : dy;
    const int64_t minorStart = alongX ? a.y : a.x, minor = alongX ? dy : dx;
    const int64_t limit = alongX ? m_Target.width - 1 : m_Target.height - 1;
    int64_t first = major > 0 ? CeilDivide(start, kSubpixels) : FloorDivide(start + major, kSubpixels) + 1;
    int64_t last = major > 0 ? CeilDivide(start + major, kSubpixels) - 1 : FloorDivide(start, kSubpixels);
    first = std::max<int64_t>(first, 0);
    last = std::min(last, limit);
    for (int64_t step = first; step <= last; ++step) {
        const int64_t along = step * kSubpixels - start;
        const int64_t across = FloorDivide((minorStart + kSubpixels / 2) * major + along * minor, major * kSubpixels);
        const int64_t x = alongX ? step : across, y = alongX ? across : step;
        if (x < 0 || y < 0 || x >= m_Target.width || y >= m_Target.height)
            continue;
        const double t = static_cast<double>(along) / static_cast<double>(major);
        uint32_t colour[4];
        for (int channel = 0; channel < 4; ++channel)
            colour[channel] = ToByte(a.channels[channel] + (b.channels[channel] - a.channels[channel]) * t);
        const float u = static_cast<float>(a.u + (b.u - a.u) * t), v = static_cast<float>(a.v + (b.v - a.v) * t);
        Shade(static_cast<int>(x), static_cast<int>(y), colour, u, v);
    }
}

} // namespace platform
