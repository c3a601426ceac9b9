#include "graphics/blit/shapes/ShapeRendering.h"

#include "graphics/frames/frame/RenderableObject.h"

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
    box = agg::rect_i(clip.m_Left - left, clip.m_Top - top, clip.m_Right - left - 1, clip.m_Bottom - top - 1);
    return true;
}
