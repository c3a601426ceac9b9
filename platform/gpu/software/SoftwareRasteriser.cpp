#include "platform/gpu/software/SoftwareRasteriser.h"

#include "platform/gpu/PixelPlacement.h"
#include "platform/gpu/software/PixelLanes.h"
#include "platform/gpu/software/SoftwareTexture.h"
#include "platform/gpu/software/SpanBlend.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// A quantity that varies linearly over a triangle: its value at the pixel centre (x, y) is at + dx x + dy y.
struct Plane {
    double at = 0.0, dx = 0.0, dy = 0.0;
    double Value(double x, double y) const { return at + dx * x + dy * y; }
};

uint64_t ColourLanes(const uint32_t colour[4])
{
    return uint64_t{colour[0]} | uint64_t{colour[1]} << 16 | uint64_t{colour[2]} << 32 | uint64_t{colour[3]} << 48;
}

} // namespace

uint64_t SoftwareRasteriser::Modulate(uint64_t texel, const uint32_t colour[4])
{
    // White at an opacity, the common case, scales all four channels at once.
    if (colour[0] == colour[3] && colour[1] == colour[3] && colour[2] == colour[3])
        return colour[3] == 255 ? texel : ScaleLanes(texel, colour[3]);
    uint64_t source = 0;
    for (int channel = 0; channel < 4; ++channel)
        source |= ScaleLanes((texel >> (channel * 16)) & 0xFFu, colour[channel]) << (channel * 16);
    return source;
}

void SoftwareRasteriser::Blend(uint32_t& pixel, uint64_t source) const
{
    uint64_t target = ExpandLanes(pixel);
    if (m_Sampling.blend == BlendMode::Over)
        target = ScaleLanes(target, 255 - static_cast<uint32_t>(source >> 48));
    // The back buffer has no alpha of its own: what is stored there is opaque.
    pixel = PackLanes(AddLanesSaturated(source, target)) | 0xFF000000u;
}

void SoftwareRasteriser::Shade(int x, int y, const uint32_t colour[4], float u, float v) const
{
    uint64_t source = ColourLanes(colour);
    if (m_Sampling.texture) {
        const SoftwareTexture& texture = *m_Sampling.texture;
        const int64_t texelU = SoftwareTexture::ToTexelSteps(u, texture.GetWidth());
        const int64_t texelV = SoftwareTexture::ToTexelSteps(v, texture.GetHeight());
        source = Modulate(texture.SampleLanes(texelU, texelV, m_Sampling.address, m_Sampling.filter), colour);
    }
    Blend(m_Target.pixels[static_cast<size_t>(y) * static_cast<size_t>(m_Target.width) + static_cast<size_t>(x)],
          source);
}

void SoftwareRasteriser::FillSpan(uint32_t* pixels, int count, const uint32_t colour[4], int64_t texelU,
                                  int64_t texelV, int64_t stepU, int64_t stepV) const
{
    // The texels of a stretch of the run, read first, then blended four pixels a step.
    constexpr int kStretch = 64;
    uint32_t texels[kStretch];
    const SoftwareTexture* const texture = m_Sampling.texture;
    if (!texture)
        std::fill(texels, texels + kStretch, PackLanes(ColourLanes(colour)));
    for (int done = 0; done < count; done += kStretch) {
        const int stretch = std::min(kStretch, count - done);
        const uint32_t* read = texels;
        if (texture) {
            read = texture->SampleRow(texelU, texelV, stepU, stepV, stretch, m_Sampling.address, m_Sampling.filter,
                                      texels);
            texelU += stepU * stretch;
            texelV += stepV * stretch;
        }
        BlendSpan(pixels + done, read, stretch, colour, texture != nullptr, m_Sampling.blend);
    }
}

void SoftwareRasteriser::FillTriangle(const RasterVertex& a, const RasterVertex& first,
                                      const RasterVertex& second) const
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
    const SoftwareTexture* const texture = m_Sampling.texture;
    const double texelsU = texture ? texture->GetWidth() : 0, texelsV = texture ? texture->GetHeight() : 0;
    // Texel positions step along a row in 1/65536 texels.
    const int64_t stepU = SoftwareTexture::ToTexelSteps(u.dx, texelsU);
    const int64_t stepV = SoftwareTexture::ToTexelSteps(v.dx, texelsV);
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
        if (first > last)
            continue;
        const double py = static_cast<double>(y), firstX = static_cast<double>(left + first);
        int64_t texelU = texture ? SoftwareTexture::ToTexelSteps(u.Value(firstX, py), texelsU) : 0;
        int64_t texelV = texture ? SoftwareTexture::ToTexelSteps(v.Value(firstX, py), texelsV) : 0;
        uint32_t* pixel = m_Target.pixels + y * m_Target.width + left + first;
        if (flatColour) {
            FillSpan(pixel, static_cast<int>(last - first + 1), colour, texelU, texelV, stepU, stepV);
            continue;
        }
        for (int64_t x = left + first; x <= left + last; ++x, ++pixel, texelU += stepU, texelV += stepV) {
            if (!flatColour) {
                for (int channel = 0; channel < 4; ++channel)
                    colour[channel] = ToByte(channels[channel].Value(static_cast<double>(x), py));
            }
            uint64_t source = ColourLanes(colour);
            if (texture)
                source = Modulate(texture->SampleLanes(texelU, texelV, m_Sampling.address, m_Sampling.filter), colour);
            Blend(*pixel, source);
        }
    }
}

void SoftwareRasteriser::DrawLine(const RasterVertex& a, const RasterVertex& b) const
{
    WalkLine(a, b, m_Target.width, m_Target.height,
             [this](int x, int y, const uint32_t colour[4], float u, float v) { Shade(x, y, colour, u, v); });
}

} // namespace platform
