/*
 * Places shapes on a target and prepares filled ones for drawing. Coordinates go from shape units
 * to hot-spot coordinates, where bounds and clip rectangles are kept, and then to pixels of the
 * target. RasterizeShapeFill follows that path in order and takes the bounds between the two
 * steps.
 */
#include "graphics/blit/shapes/ShapeRendering.h"

#include "graphics/blit/shapes/Shape2D.h"
#include "graphics/frames/frame/RenderableObject.h"

#include <agg_conv_transform.h>

agg::trans_affine MakeShapeTransform(float scale, float x, float y)
{
    agg::trans_affine transform;
    if (scale != 1.0f)
        transform *= agg::trans_affine_scaling(scale);
    if (x != 0.0f || y != 0.0f)
        transform *= agg::trans_affine_translation(x, y);
    return transform;
}

void AppendTargetOffset(agg::trans_affine& transform, int32_t left, int32_t top)
{
    if (left != 0 || top != 0)
        transform *= agg::trans_affine_translation(-left, -top);
}

bool GetPixelClipBox(const CRenderableObject& renderable, int32_t left, int32_t top, agg::rect_i& box)
{
    if (!renderable.m_Clipped)
        return false;
    const CRect& clip = renderable.m_Clip;
    // With left at -10, a clip from 5 to 20 becomes columns 15 to 29: the right edge here is
    // exclusive, AGG's is inclusive.
    box = agg::rect_i(clip.m_Left - left, clip.m_Top - top, clip.m_Right - left - 1, clip.m_Bottom - top - 1);
    return true;
}

bool RasterizeShapeFill(const Corvane::CShape2D& shape, float scale, CRenderableObject& renderable, int32_t left,
                        int32_t top, agg::path_storage& path, agg::rasterizer_scanline_aa<>& rasterizer)
{
    path.remove_all();
    shape.AddToPath(path);
    agg::trans_affine transform = MakeShapeTransform(scale, renderable.m_X, renderable.m_Y);
    agg::conv_transform<agg::path_storage> placed(path, transform);
    GetPathBounds(placed, renderable.m_DrawnBounds);
    if (renderable.m_Clipped)
        ClipRect(renderable.m_Clip, renderable.m_DrawnBounds);
    if (!renderable.m_Visible)
        return false;
    // `placed` refers to this transform, so the shift reaches the path added below but not the
    // bounds already taken.
    AppendTargetOffset(transform, left, top);
    // The rasteriser is reused, so the previous shape must be cleared out first.
    rasterizer.reset();
    rasterizer.add_path(placed);
    return true;
}
