/*
 * Draws the outline of a vector shape as an anti-aliased line with AGG's outline rasteriser.
 * Render refuses input it cannot draw, brings the shared line profile to the wanted width, then
 * enters one template instance for the blend flags. That instance takes the drawn bounds in
 * hot-spot coordinates first and shifts the same transform to pixel coordinates just before
 * drawing. The profile has to be ready by then, because the outline renderer reads it.
 */
#include "graphics/blit/shapes/Shape2DOutlineRenderer.h"

#include "core/timing/PerformanceMonitor.h"
#include "graphics/blit/shapes/PixelFormat.h"
#include "graphics/blit/shapes/Shape2D.h"
#include "graphics/blit/shapes/ShapeRendering.h"
#include "graphics/frames/frame/FrameInterface.h"

#include <agg_conv_transform.h>
#include <agg_path_storage.h>
#include <agg_rasterizer_outline_aa.h>
#include <agg_renderer_base.h>
#include <agg_renderer_outline_aa.h>

#include <cmath>
#include <memory>

TATTERLY_IMPLEMENT_CLASS(CShape2DOutlineRenderer, CRenderableObject, 1.0f, nullptr)

namespace {

CPerformanceMonitor g_OutlineMonitor("CShape2DOutline_Render", 0, 0.0f);
CPerformanceMonitor g_OutlineBoundsMonitor("CShape2DOutline_GetPathBounds", 0, 0.0f);

// Building a profile is costly: one is shared by every outline and rebuilt only when the width changes.
struct CLineProfile {
    agg::line_profile_aa m_Profile;
    // Render refuses widths of 0 or less, so -1 matches no request and the first outline builds
    // the profile.
    float m_Width = -1.0f;
    int32_t m_Builds = 0;
};

CLineProfile& GetLineProfile()
{
    static CLineProfile profile;
    return profile;
}

// Draws the shape through one pixel format; each format keeps its own path and rasterizer between renders.
template <class Format>
void RenderShapeOutline(agg::rendering_buffer& buffer, CShape2DOutlineRenderer& renderer, int32_t left, int32_t top)
{
    using CBase = agg::renderer_base<Format>;
    using COutline = agg::renderer_outline_aa<CBase>;
    static agg::path_storage path;
    // Held by pointer because AGG's outline rasteriser needs a renderer to be constructed, and
    // none exists before the first draw.
    static std::unique_ptr<agg::rasterizer_outline_aa<COutline>> rasterizer;

    path.remove_all();
    renderer.m_Shape->AddToPath(path);
    agg::trans_affine transform = MakeShapeTransform(renderer.m_Scale, renderer.m_X, renderer.m_Y);
    agg::conv_transform<agg::path_storage> placed(path, transform);
    {
        const CPerformanceMonitorScope timing(g_OutlineBoundsMonitor);
        GetPathBounds(placed, renderer.m_DrawnBounds);
    }
    // The line reaches past the path on both sides: a width of 1.5 gives a margin of 2. Growing
    // before clipping keeps the margin inside the clip rectangle.
    const int32_t margin = static_cast<int32_t>(std::ceil(renderer.m_Width));
    renderer.m_DrawnBounds.Inflate(margin, margin);
    if (renderer.m_Clipped)
        ClipRect(renderer.m_Clip, renderer.m_DrawnBounds);
    if (!renderer.m_Visible)
        return;

    Format format(buffer);
    CBase base(format);
    agg::rect_i box;
    if (GetPixelClipBox(renderer, left, top, box))
        base.clip_box(box.x1, box.y1, box.x2, box.y2);
    COutline outline(base, GetLineProfile().m_Profile);
    outline.color(ToAggColor(renderer.m_Color.GetWord()));
    if (!rasterizer)
        rasterizer = std::make_unique<agg::rasterizer_outline_aa<COutline>>(outline);
    // The kept rasteriser still points at the previous call's local renderer, which is gone by
    // now, so it must be attached to this one before a path is added.
    rasterizer->attach(outline);
    rasterizer->line_join(agg::outline_miter_accurate_join);
    rasterizer->round_cap(false);

    // The converter refers to the transform rather than copying it, so this shift also moves
    // `placed`; done earlier, it would have put the bounds into pixel coordinates.
    AppendTargetOffset(transform, left, top);
    rasterizer->add_path(placed);
}

} // namespace

int32_t CShape2DOutlineRenderer::GetLineProfileBuilds()
{
    return GetLineProfile().m_Builds;
}

bool CShape2DOutlineRenderer::Render(CFrameInterface& target)
{
    // The negated comparison refuses a NaN width too, which would never equal the stored width and
    // so would rebuild the profile at each render.
    if (!(m_Width > 0.0f) || !m_Shape || m_Shape->GetPointCount() == 0)
        return false;
    agg::rendering_buffer buffer;
    if (!AttachRenderingBuffer(buffer, target))
        return false;
    const CPerformanceMonitorScope timing(g_OutlineMonitor);
    const int32_t left = target.GetLeft();
    const int32_t top = target.GetTop();

    CLineProfile& profile = GetLineProfile();
    if (m_Width != profile.m_Width) {
        profile.m_Profile.width(m_Width);
        profile.m_Width = m_Width;
        ++profile.m_Builds;
    }

    const bool destinationAlpha = (m_Flags & RespectDestinationAlpha) != 0;
    const bool additive = (m_Flags & Additive) != 0;
    if (destinationAlpha && additive)
        RenderShapeOutline<PixelFormatSolidAdditiveDestAlpha>(buffer, *this, left, top);
    else if (destinationAlpha)
        RenderShapeOutline<PixelFormatSolidDestAlpha>(buffer, *this, left, top);
    else if (additive)
        RenderShapeOutline<PixelFormatSolidAdditive>(buffer, *this, left, top);
    else
        RenderShapeOutline<PixelFormatSolid>(buffer, *this, left, top);
    return true;
}
