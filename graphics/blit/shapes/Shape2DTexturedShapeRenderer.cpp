/*
 * Fills a vector shape with a repeating or mirrored texture, through AGG's scanline rasteriser and
 * a pattern span generator. Render validates the target, finds or makes a 32-bit texture, and has
 * the shared helper set the drawn bounds and load the rasteriser. Two template steps follow: the
 * wrap mode is fixed first, then the blend rule, and RenderTexturedShape sweeps the rasteriser
 * with both built in. The workspace carries the rasterised shape between these steps, so it must
 * not be refilled in between.
 */
#include "graphics/blit/shapes/Shape2DTexturedShapeRenderer.h"

#include "graphics/blit/shapes/PixelFormat.h"
#include "graphics/blit/shapes/Shape2D.h"
#include "graphics/blit/shapes/ShapeRendering.h"
#include "graphics/frames/frame/Frame.h"

#include <agg_image_accessors.h>
#include <agg_path_storage.h>
#include <agg_pixfmt_rgba.h>
#include <agg_rasterizer_scanline_aa.h>
#include <agg_renderer_base.h>
#include <agg_renderer_scanline.h>
#include <agg_scanline_p.h>
#include <agg_span_allocator.h>
#include <agg_span_pattern_rgba.h>

TATTERLY_IMPLEMENT_CLASS(CShape2DTexturedShapeRenderer, CRenderableObject, 1.0f, nullptr)

namespace {

// Kept from render to render so their buffers are allocated once.
struct CTexturedWorkspace {
    agg::path_storage m_Path;
    agg::rasterizer_scanline_aa<> m_Rasterizer;
    // Packed scanlines store a run of equal coverage as one value, which suits the wide interior
    // of a filled shape.
    agg::scanline_p8 m_Scanline;
    agg::span_allocator<agg::rgba8> m_Allocator;
};

CTexturedWorkspace& GetTexturedWorkspace()
{
    static CTexturedWorkspace workspace;
    return workspace;
}

// Bundles what one render hands down the template chain. It refers to locals of Render, so it must
// not outlive that call.
struct CTexturedDraw {
    agg::rendering_buffer& m_Target;
    agg::rendering_buffer& m_Texture;
    const CShape2DTexturedShapeRenderer& m_Renderer;
    int32_t m_Left;
    int32_t m_Top;
};

// Pixel column x takes texel x + m_TextureOffsetX + m_Left before wrapping. With left at -10 and
// an offset of 5, hot-spot 0 is column 10 and gets texel 10 + 5 - 10 = 5, the offset itself.
template <class Rule, class WrapMode>
void RenderTexturedShape(const CTexturedDraw& draw, const Rule& rule)
{
    CTexturedWorkspace& workspace = GetTexturedWorkspace();
    agg::pixfmt_bgra32 texels(draw.m_Texture);
    using CAccessor = agg::image_accessor_wrap<agg::pixfmt_bgra32, WrapMode, WrapMode>;
    CAccessor accessor(texels);
    // The pattern adds the offsets to target pixel columns and rows; unsigned sums wrap modulo 2^32, which the
    // wrap modes undo, so negative offsets land where they should.
    agg::span_pattern_rgba<CAccessor> pattern(
        accessor, static_cast<unsigned>(draw.m_Renderer.m_TextureOffsetX + draw.m_Left),
        static_cast<unsigned>(draw.m_Renderer.m_TextureOffsetY + draw.m_Top));

    using CFormat = TPixelFormat<Rule>;
    CFormat format(draw.m_Target, rule);
    agg::renderer_base<CFormat> base(format);
    agg::rect_i box;
    if (GetPixelClipBox(draw.m_Renderer, draw.m_Left, draw.m_Top, box))
        base.clip_box(box.x1, box.y1, box.x2, box.y2);
    agg::renderer_scanline_aa<agg::renderer_base<CFormat>, agg::span_allocator<agg::rgba8>, decltype(pattern)>
        renderer(base, workspace.m_Allocator, pattern);
    agg::render_scanlines(workspace.m_Rasterizer, workspace.m_Scanline, renderer);
}

template <class WrapMode>
void RenderWithRule(const CTexturedDraw& draw)
{
    using namespace PixelBlendRules;
    const CShape2DTexturedShapeRenderer& renderer = draw.m_Renderer;
    const uint32_t color = renderer.m_Color.GetWord();
    const agg::rgba8 tint = ToAggColor(color);
    const bool destinationAlpha = (renderer.m_Flags & CRenderableObject::RespectDestinationAlpha) != 0;
    const bool additive = (renderer.m_Flags & CRenderableObject::Additive) != 0;
    // The flags are tested before the colour, so opaque white takes the untinted rule when neither
    // flag is set; with a flag it still goes through a tinting one.
    if (destinationAlpha && additive)
        RenderTexturedShape<CTintedAdditiveDestAlpha, WrapMode>(draw, CTintedAdditiveDestAlpha{tint});
    else if (destinationAlpha)
        RenderTexturedShape<CTintedDestAlpha, WrapMode>(draw, CTintedDestAlpha{tint});
    else if (additive)
        RenderTexturedShape<CTintedAdditive, WrapMode>(draw, CTintedAdditive{tint});
    else if (color == 0xFFFFFFFFu)
        RenderTexturedShape<CNormal, WrapMode>(draw, CNormal{});
    else
        RenderTexturedShape<CTinted, WrapMode>(draw, CTinted{tint});
}

} // namespace

bool CShape2DTexturedShapeRenderer::Render(CFrameInterface& target)
{
    if (!m_Texture || !m_Shape || m_Shape->GetCommandCount() == 0)
        return false;
    agg::rendering_buffer targetBuffer;
    if (!AttachRenderingBuffer(targetBuffer, target))
        return false;
    // Textures are shared (style sheets, frame lists), so one of another depth or form is never converted in
    // place: the render draws from a 32-bit copy instead.
    const CFrame* texture = m_Texture;
    // Declared at function scope because, when the copy is used, the texture buffer below points
    // at its pixels until drawing ends.
    CFrame converted;
    if (texture->GetBitDepth() != 32 || texture->IsRunLength()) {
        if (!CopyIntoPlainFrame(*texture, 32, converted))
            return false;
        texture = &converted;
    }
    agg::rendering_buffer textureBuffer;
    if (!AttachRenderingBuffer(textureBuffer, *texture))
        return false;
    CTexturedWorkspace& workspace = GetTexturedWorkspace();
    const int32_t left = target.GetLeft();
    const int32_t top = target.GetTop();
    // Unscaled: the texture lies over the target at its own size.
    if (!RasterizeShapeFill(*m_Shape, 1.0f, *this, left, top, workspace.m_Path, workspace.m_Rasterizer))
        return true;

    const CTexturedDraw draw{targetBuffer, textureBuffer, *this, left, top};
    // The auto_pow2 modes wrap by a bit mask when the texture's size is a power of two and by a
    // remainder otherwise, so a 48-pixel tile works as well as a 64-pixel one.
    if (m_Flags & MirrorTexture)
        RenderWithRule<agg::wrap_mode_reflect_auto_pow2>(draw);
    else
        RenderWithRule<agg::wrap_mode_repeat_auto_pow2>(draw);
    return true;
}
