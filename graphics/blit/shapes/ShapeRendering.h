#pragma once

#include "graphics/frames/frame/Rect.h"

#include <agg_basics.h>
#include <agg_path_storage.h>
#include <agg_rasterizer_scanline_aa.h>
#include <agg_trans_affine.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

class CRenderableObject;

namespace Corvane {
class CShape2D;
}

// Integer bounds of a vertex source: floor of the smallest and ceiling of the largest coordinates, taken as floats.
// The first vertex always counts (the origin when the source has none).
template <class VertexSource>
void GetPathBounds(VertexSource& source, CRect& bounds)
{
    source.rewind(0);
    double x = 0.0;
    double y = 0.0;
    source.vertex(&x, &y);
    double minX = x, minY = y, maxX = x, maxY = y;
    while (!agg::is_stop(source.vertex(&x, &y))) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    bounds.m_Left = static_cast<int32_t>(std::floor(static_cast<float>(minX)));
    bounds.m_Top = static_cast<int32_t>(std::floor(static_cast<float>(minY)));
    bounds.m_Right = static_cast<int32_t>(std::ceil(static_cast<float>(maxX)));
    bounds.m_Bottom = static_cast<int32_t>(std::ceil(static_cast<float>(maxY)));
}

// Shape units to the target's hot-spot coordinates: p * scale + (x, y). Steps that change nothing are left out.
agg::trans_affine MakeShapeTransform(float scale, float x, float y);

// Hot-spot coordinates to pixel columns and rows of a target whose pixel (0, 0) sits at (left, top).
void AppendTargetOffset(agg::trans_affine& transform, int32_t left, int32_t top);

// The renderable's clip rectangle in pixels with its last column and row inclusive, as AGG's renderers take it;
// false when the renderable does not clip.
bool GetPixelClipBox(const CRenderableObject& renderable, int32_t left, int32_t top, agg::rect_i& box);

// The start of every filled shape's render: the shape's path, scaled and placed at the renderable's position, sets
// the renderable's drawn bounds (clipped when it clips); when the renderable is visible the placed path, in pixels of
// a target whose pixel (0, 0) sits at (left, top), goes into the rasteriser. Answers whether the renderable is
// visible, so that there is something to draw.
bool RasterizeShapeFill(const Corvane::CShape2D& shape, float scale, CRenderableObject& renderable, int32_t left,
                        int32_t top, agg::path_storage& path, agg::rasterizer_scanline_aa<>& rasterizer);
