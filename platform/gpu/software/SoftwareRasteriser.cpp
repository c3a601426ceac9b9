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

// A rectangle's rows are a back-buffer row apart, a stride the processor's own prefetching does not follow from
// runs as short as a sprite's: its pixels are asked for this many rows ahead, and blending them then waits on no
// load (a fifth to a third more pixels a second with sprites of 64 x 64 on a 1024 x 768 back buffer).
constexpr int64_t kPrefetchRows = 4;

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

void SoftwareRasteriser::FillSpan(uint32_t* pixels, int count, const uint32_t colour[4], const SpanBlender& blender,
                                  int64_t texelU, int64_t texelV, int64_t stepU, int64_t stepV) const
{
    const SoftwareTexture* const texture = m_Sampling.texture;
    // The run's texels as the texture holds them (an unscaled sprite's rows): blended straight from there.
    if (texture) {
        if (const uint32_t* const row = texture->FindRowAsItLies(texelU, texelV, stepU, stepV, count,
                                                                m_Sampling.address, m_Sampling.filter)) {
            blender.Blend(pixels, row, count);
            return;
        }
    }
    // Else the texels of a stretch of the run, read first, then blended.
    constexpr int kStretch = 64;
    uint32_t texels[kStretch];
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
        blender.Blend(pixels + done, read, stretch);
    }
}

// A triangle made ready to fill: wound so that the inside is where every edge function is positive, its box of
// pixel centres on the target, its edges stepped from the box's top left, and its interpolation planes.
struct SoftwareRasteriser::Setup {
    struct Edge {
        int64_t rowStart, stepX, stepY;
    };
    int64_t left = 0, right = 0, top = 0, bottom = 0;
    Edge edges[3] = {};
    Plane channels[4], u, v;
    bool flatColour = true;
    uint32_t colour[4] = {};   // the flat colour's bytes (those at the box's origin otherwise)

    // The run of columns (from the box's left) of the row the edges stand at where every edge function is at
    // least 0, and the edges moved on to the next row; first > last where the row has none.
    void NextRowRun(int64_t& first, int64_t& last)
    {
        first = 0;
        last = right - left;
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
    }
};

bool SoftwareRasteriser::SetUp(const RasterVertex& a, const RasterVertex& first, const RasterVertex& second,
                               Setup& setup) const
{
    if (!a.visible || !first.visible || !second.visible)
        return false;
    const auto edgeAt = [](const RasterVertex& from, const RasterVertex& to, int64_t x, int64_t y) {
        return (to.x - from.x) * (y - from.y) - (to.y - from.y) * (x - from.x);
    };
    // Wound so that the inside is where every edge function is positive (y points down).
    const int64_t area = edgeAt(a, first, second.x, second.y);
    if (area == 0)
        return false;
    const RasterVertex& b = area > 0 ? first : second;
    const RasterVertex& c = area > 0 ? second : first;

    setup.left = std::max<int64_t>(CeilDivide(std::min({a.x, b.x, c.x}), kSubpixels), 0);
    setup.right = std::min<int64_t>(FloorDivide(std::max({a.x, b.x, c.x}), kSubpixels), m_Target.width - 1);
    setup.top = std::max<int64_t>(CeilDivide(std::min({a.y, b.y, c.y}), kSubpixels), 0);
    setup.bottom = std::min<int64_t>(FloorDivide(std::max({a.y, b.y, c.y}), kSubpixels), m_Target.height - 1);
    if (setup.left > setup.right || setup.top > setup.bottom)
        return false;

    const auto makeEdge = [&](const RasterVertex& from, const RasterVertex& to) {
        const int64_t dx = to.x - from.x, dy = to.y - from.y;
        // A pixel centre on an edge belongs to the triangle when the edge is a top edge (flat, inside below it)
        // or a left edge, so that triangles sharing an edge draw each pixel on it once.
        const bool topLeft = (dy == 0 && dx > 0) || dy < 0;
        return Setup::Edge{edgeAt(from, to, setup.left * kSubpixels, setup.top * kSubpixels) - (topLeft ? 0 : 1),
                           -dy * kSubpixels, dx * kSubpixels};
    };
    setup.edges[0] = makeEdge(a, b);
    setup.edges[1] = makeEdge(b, c);
    setup.edges[2] = makeEdge(c, a);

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
    setup.flatColour = true;
    for (int channel = 0; channel < 4; ++channel) {
        setup.channels[channel] = plane(a.channels[channel], b.channels[channel], c.channels[channel]);
        setup.flatColour =
            setup.flatColour && setup.channels[channel].dx == 0.0 && setup.channels[channel].dy == 0.0;
        setup.colour[channel] = ToByte(setup.channels[channel].at);
    }
    setup.u = plane(a.u, b.u, c.u);
    setup.v = plane(a.v, b.v, c.v);
    return true;
}

void SoftwareRasteriser::FillTriangle(const RasterVertex& a, const RasterVertex& first,
                                      const RasterVertex& second) const
{
    Setup setup;
    if (!SetUp(a, first, second, setup))
        return;
    const SoftwareTexture* const texture = m_Sampling.texture;
    const double texelsU = texture ? texture->GetWidth() : 0, texelsV = texture ? texture->GetHeight() : 0;
    // Texel positions step along a row in 1/65536 texels.
    const int64_t stepU = SoftwareTexture::ToTexelSteps(setup.u.dx, texelsU);
    const int64_t stepV = SoftwareTexture::ToTexelSteps(setup.v.dx, texelsV);
    uint32_t colour[4] = {setup.colour[0], setup.colour[1], setup.colour[2], setup.colour[3]};
    const SpanBlender blender(colour, texture != nullptr, m_Sampling.blend);
    for (int64_t y = setup.top; y <= setup.bottom; ++y) {
        int64_t first = 0, last = 0;
        setup.NextRowRun(first, last);
        if (first > last)
            continue;
        const double py = static_cast<double>(y), firstX = static_cast<double>(setup.left + first);
        int64_t texelU = texture ? SoftwareTexture::ToTexelSteps(setup.u.Value(firstX, py), texelsU) : 0;
        int64_t texelV = texture ? SoftwareTexture::ToTexelSteps(setup.v.Value(firstX, py), texelsV) : 0;
        uint32_t* pixel = m_Target.pixels + y * m_Target.width + setup.left + first;
        if (setup.flatColour) {
            FillSpan(pixel, static_cast<int>(last - first + 1), colour, blender, texelU, texelV, stepU, stepV);
            continue;
        }
        for (int64_t x = setup.left + first; x <= setup.left + last; ++x, ++pixel, texelU += stepU, texelV += stepV) {
            for (int channel = 0; channel < 4; ++channel)
                colour[channel] = ToByte(setup.channels[channel].Value(static_cast<double>(x), py));
            uint64_t source = ColourLanes(colour);
            if (texture)
                source = Modulate(texture->SampleLanes(texelU, texelV, m_Sampling.address, m_Sampling.filter), colour);
            Blend(*pixel, source);
        }
    }
}

void SoftwareRasteriser::FillTrianglePair(const RasterVertex& a1, const RasterVertex& b1, const RasterVertex& c1,
                                          const RasterVertex& a2, const RasterVertex& b2, const RasterVertex& c2) const
{
    if (!FillRectangle(a1, b1, c1, a2, b2, c2)) {
        FillTriangle(a1, b1, c1);
        FillTriangle(a2, b2, c2);
    }
}

bool SoftwareRasteriser::FillRectangle(const RasterVertex& a1, const RasterVertex& b1, const RasterVertex& c1,
                                       const RasterVertex& a2, const RasterVertex& b2, const RasterVertex& c2) const
{
    // The two must be the halves of an axis-aligned rectangle cut along a diagonal: each on three different corners
    // of it, sharing two that lie on a diagonal.
    const RasterVertex* const halves[2][3] = {{&a1, &b1, &c1}, {&a2, &b2, &c2}};
    const int64_t x0 = std::min({a1.x, b1.x, c1.x}), x1 = std::max({a1.x, b1.x, c1.x});
    const int64_t y0 = std::min({a1.y, b1.y, c1.y}), y1 = std::max({a1.y, b1.y, c1.y});
    if (x0 == x1 || y0 == y1)
        return false;
    const auto sameCorner = [](const RasterVertex* p, const RasterVertex* q) { return p->x == q->x && p->y == q->y; };
    for (const auto& half : halves) {
        for (const RasterVertex* v : half)
            if ((v->x != x0 && v->x != x1) || (v->y != y0 && v->y != y1))
                return false;
        if (sameCorner(half[0], half[1]) || sameCorner(half[1], half[2]) || sameCorner(half[0], half[2]))
            return false;
    }
    const RasterVertex* shared[3] = {};
    int sharedCount = 0;
    for (const RasterVertex* v : halves[0])
        for (const RasterVertex* w : halves[1])
            if (sameCorner(v, w))
                shared[sharedCount++] = v;
    if (sharedCount != 2 || shared[0]->x == shared[1]->x || shared[0]->y == shared[1]->y)
        return false;

    Setup setups[2];
    if (!SetUp(a1, b1, c1, setups[0]) || !SetUp(a2, b2, c2, setups[1]))
        return false;
    // One colour and one texture mapping over both, so that each pixel is what its own triangle would draw.
    const auto samePlane = [](const Plane& p, const Plane& q) { return p.at == q.at && p.dx == q.dx && p.dy == q.dy; };
    for (const Setup& setup : setups)
        if (!setup.flatColour)
            return false;
    for (int channel = 0; channel < 4; ++channel)
        if (setups[0].colour[channel] != setups[1].colour[channel])
            return false;
    const SoftwareTexture* const texture = m_Sampling.texture;
    if (texture && (!samePlane(setups[0].u, setups[1].u) || !samePlane(setups[0].v, setups[1].v)))
        return false;

    // Both halves' boxes are the rectangle's, clipped to the target: its left column and top row are the first whose
    // centres lie inside, so each run starts at the box's left and the diagonal's edge function at its top row.
    const Setup& box = setups[0];
    // The diagonal's edge function as the first half's edges hold it: that half has the pixels where it is at least
    // 0, the other the rest of the row.
    const Setup::Edge* cut = nullptr;
    for (int i = 0; i < 3; ++i) {
        const Setup::Edge& edge = setups[0].edges[i];
        // Of the first half's edges, the one that is neither flat nor upright.
        if (edge.stepX != 0 && edge.stepY != 0)
            cut = &edge;
    }
    if (!cut)
        return false;
    int64_t cutAt = cut->rowStart;
    const double texelsU = texture ? texture->GetWidth() : 0, texelsV = texture ? texture->GetHeight() : 0;
    const int64_t stepU = SoftwareTexture::ToTexelSteps(box.u.dx, texelsU);
    const int64_t stepV = SoftwareTexture::ToTexelSteps(box.v.dx, texelsV);
    // The rows and columns whose centres lie inside: the left and top sides take the centres on them, the right and
    // bottom ones leave them out, as the halves' own edges do.
    const int64_t firstColumn = std::max<int64_t>(CeilDivide(x0, kSubpixels), 0);
    const int64_t lastColumn = std::min<int64_t>(CeilDivide(x1, kSubpixels) - 1, m_Target.width - 1);
    const int64_t firstRow = std::max<int64_t>(CeilDivide(y0, kSubpixels), 0);
    const int64_t lastRow = std::min<int64_t>(CeilDivide(y1, kSubpixels) - 1, m_Target.height - 1);
    if (firstColumn > lastColumn || firstRow > lastRow)
        return true;
    const int64_t to = lastColumn - box.left;
    uint32_t colour[4] = {box.colour[0], box.colour[1], box.colour[2], box.colour[3]};
    const SpanBlender blender(colour, texture != nullptr, m_Sampling.blend);
    // A texel position from the mapping's plane at a column of the box and a row of the target.
    const auto texelAt = [&box, texture](const Plane& plane, int64_t column, int64_t row, double texels) {
        return texture ? SoftwareTexture::ToTexelSteps(
                             plane.Value(static_cast<double>(box.left + column), static_cast<double>(row)), texels)
                       : 0;
    };
    // A sprite's mapping moves u only along a row and v only down the rows. A plane whose step is zero one way
    // gives the same value, to the bit, wherever it is taken that way (the zero step adds exactly nothing), so the
    // row's first u is worked out once for all rows and v's at the split is the row's first.
    const bool uAlongRowsOnly = box.u.dy == 0.0, vDownRowsOnly = box.v.dx == 0.0;
    const int64_t everyRowU = texelAt(box.u, 0, firstRow, texelsU);
    // The first column (from the box's left) of the half that lies to the right of the diagonal in a row: the least
    // whose edge function has that half's sign (at least 0 where the function grows along the row, below 0 where it
    // falls), else the column past the run. The diagonal moves a column or so a row, so the last row's split is
    // moved to this row's rather than found by a division.
    int64_t split = 0;
    const auto rightOfCut = [&cut, &cutAt](int64_t column) {
        const int64_t at = cutAt + column * cut->stepX;
        return cut->stepX > 0 ? at >= 0 : at < 0;
    };
    for (int64_t y = firstRow; y <= lastRow; ++y, cutAt += cut->stepY) {
        while (split > 0 && rightOfCut(split - 1))
            --split;
        while (split <= to && !rightOfCut(split))
            ++split;
        uint32_t* const row = m_Target.pixels + y * m_Target.width + box.left;
        if (y + kPrefetchRows <= lastRow) {
            // Every cache line of the run (16 pixels a line), the last one included.
            const uint32_t* const ahead = row + kPrefetchRows * m_Target.width;
            for (int64_t x = 0; x <= to; x += 16)
                __builtin_prefetch(ahead + x, 1);
            __builtin_prefetch(ahead + to, 1);
        }
        const int64_t texelU = uAlongRowsOnly ? everyRowU : texelAt(box.u, 0, y, texelsU);
        const int64_t texelV = texelAt(box.v, 0, y, texelsV);
        // The right half starts its texels afresh from the plane; where that is where the left half's steps
        // arrive, the row is one run.
        if (split > 0 && split <= to) {
            const int64_t splitU = texelAt(box.u, split, y, texelsU);
            const int64_t splitV = vDownRowsOnly ? texelV : texelAt(box.v, split, y, texelsV);
            if (splitU != texelU + stepU * split || splitV != texelV + stepV * split) {
                FillSpan(row, static_cast<int>(split), colour, blender, texelU, texelV, stepU, stepV);
                FillSpan(row + split, static_cast<int>(to - split + 1), colour, blender, splitU, splitV, stepU, stepV);
                continue;
            }
        }
        FillSpan(row, static_cast<int>(to + 1), colour, blender, texelU, texelV, stepU, stepV);
    }
    return true;
}

void SoftwareRasteriser::DrawLine(const RasterVertex& a, const RasterVertex& b) const
{
    WalkLine(a, b, m_Target.width, m_Target.height,
             [this](int x, int y, const uint32_t colour[4], float u, float v) { Shade(x, y, colour, u, v); });
}

} // namespace platform
