/*
 * Fills a vector shape in one colour on a 32-bit frame, using AGG's anti-aliased scanline
 * rasteriser. Render checks its input, has the shared helper set the drawn bounds and load the
 * rasteriser, then picks a pixel format from the two blend flags. The chosen template instance
 * sweeps what the helper left in the shared workspace, so the helper has to run first.
 */
#include "graphics/blit/shapes/Shape2DFillRenderer.h"

#include "core/timing/PerformanceMonitor.h"
#include "graphics/blit/shapes/PixelFormat.h"
#include "graphics/blit/shapes/Shape2D.h"
#include "graphics/blit/shapes/ShapeRendering.h"
#include "graphics/frames/frame/FrameInterface.h"

#include <agg_path_storage.h>
#include <agg_rasterizer_scanline_aa.h>
#include <agg_renderer_base.h>
#include <agg_renderer_scanline.h>
#include <agg_scanline_u.h>

TATTERLY_IMPLEMENT_CLASS(CShape2DFillRenderer, CRenderableObject, 1.0f, nullptr)

namespace {

CPerformanceMonitor g_FillMonitor("CShape2DFill_Render", 0, 0.0f);

// Kept from render to render so their buffers are allocated once.
struct CFillWorkspace {
    agg::path_storage m_Path;
    agg::rasterizer_scanline_aa<> m_Rasterizer;
    agg::scanline_u8 m_Scanline;
};

CFillWorkspace& GetFillWorkspace()
{
    static CFillWorkspace workspace;
    return workspace;
}

template <class Format>
void RenderShapeFill(agg::rendering_buffer& buffer, const CShape2DFillRenderer& renderer, int32_t left, int32_t top)
{
    CFillWorkspace& workspace = GetFillWorkspace();
    Format format(buffer);
    agg::renderer_base<Format> base(format);
    agg::rect_i box;
    // A fresh base renderer covers the whole buffer, so without a clip the frame's edges are the
    // limit; clip_box also intersects the box with the buffer.
    if (GetPixelClipBox(renderer, left, top, box))
        base.clip_box(box.x1, box.y1, box.x2, box.y2);
    agg::renderer_scanline_aa_solid<agg::renderer_base<Format>> solid(base);
    solid.color(ToAggColor(renderer.m_Color.GetWord()));
    agg::render_scanlines(workspace.m_Rasterizer, workspace.m_Scanline, solid);
}

} // namespace

bool CShape2DFillRenderer::Render(CFrameInterface& target)
{
    // Both refusals come before RasterizeShapeFill, which writes the drawn bounds, so a false
    // return leaves them untouched.
    if (!m_Shape || m_Shape->GetCommandCount() == 0)
        return false;
    agg::rendering_buffer buffer;
    if (!AttachRenderingBuffer(buffer, target))
        return false;
    const CPerformanceMonitorScope timing(g_FillMonitor);

    CFillWorkspace& workspace = GetFillWorkspace();
    const int32_t left = target.GetLeft();
    const int32_t top = target.GetTop();
    if (!RasterizeShapeFill(*m_Shape, m_Scale, *this, left, top, workspace.m_Path, workspace.m_Rasterizer))
        return true;

    // The flags select a template instance once per render, so the blend choice is not repeated
    // for each pixel.
    const bool destinationAlpha = (m_Flags & RespectDestinationAlpha) != 0;
    const bool additive = (m_Flags & Additive) != 0;
    if (destinationAlpha && additive)
        RenderShapeFill<PixelFormatSolidAdditiveDestAlpha>(buffer, *this, left, top);
    else if (destinationAlpha)
        RenderShapeFill<PixelFormatSolidDestAlpha>(buffer, *this, left, top);
    else if (additive)
        RenderShapeFill<PixelFormatSolidAdditive>(buffer, *this, left, top);
    else
        RenderShapeFill<PixelFormatSolid>(buffer, *this, left, top);
    return true;
}
