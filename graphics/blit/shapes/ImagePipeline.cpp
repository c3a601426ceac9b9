/*
 * Draws a transformed image by joining an AGG span generator, which samples the source, to a blend
 * rule, which writes the result into the destination. The two public functions turn a variant into
 * such a pair and pass it to one shared template. The rasterizer supplies the covered area, so it
 * must hold its shape before either function is called.
 */
#include "graphics/blit/shapes/ImagePipeline.h"

#include "graphics/blit/shapes/PixelFormat.h"
#include "graphics/frames/frame/Rect.h"

#include <agg_renderer_base.h>
#include <agg_renderer_scanline.h>
#include <agg_span_image_filter_rgba.h>

namespace {

using CBilinear = agg::span_image_filter_rgba_bilinear<CImagePipelineSource, CImagePipelineInterpolator>;
using CNearest = agg::span_image_filter_rgba_nn<CImagePipelineSource, CImagePipelineInterpolator>;
using CFiltered = agg::span_image_filter_rgba<CImagePipelineSource, CImagePipelineInterpolator>;

// References to the caller's objects, valid for the length of one call; a null clip means no clip
// box is set.
struct CPipelineParts {
    agg::rendering_buffer& m_Destination;
    CImagePipelineAllocator& m_Allocator;
    CImagePipelineRasterizer& m_Rasterizer;
    CImagePipelineScanline& m_Scanline;
    const CRect* m_Clip;
};

// Rule and generator are template parameters, so the variant is decided once per call and not for
// each pixel.
template <class Rule, class Generator>
void Render(const CPipelineParts& parts, const Rule& rule, Generator& generator)
{
    using CFormat = TPixelFormat<Rule>;
    CFormat format(parts.m_Destination, rule);
    agg::renderer_base<CFormat> base(format);
    // AGG's clip box includes its last column and row, hence the -1: a right edge of 10 makes
    // column 9 the last one drawn.
    if (parts.m_Clip)
        base.clip_box(parts.m_Clip->m_Left, parts.m_Clip->m_Top, parts.m_Clip->m_Right - 1,
                      parts.m_Clip->m_Bottom - 1);
    agg::renderer_scanline_aa<agg::renderer_base<CFormat>, CImagePipelineAllocator, Generator> renderer(
        base, parts.m_Allocator, generator);
    agg::render_scanlines(parts.m_Rasterizer, parts.m_Scanline, renderer);
}

} // namespace

void RenderImagePipeline(EImagePipeline variant, agg::rendering_buffer& destination, CImagePipelineSource& source,
                         uint32_t tint, CImagePipelineAllocator& allocator, CImagePipelineInterpolator& interpolator,
                         CImagePipelineRasterizer& rasterizer, CImagePipelineScanline& scanline, const CRect* clip)
{
    using namespace PixelBlendRules;
    const CPipelineParts parts{destination, allocator, rasterizer, scanline, clip};
    const agg::rgba8 tintColor = ToAggColor(tint);
    // Both samplers are built for each variant, but only the one chosen below reads the source.
    CBilinear bilinear(source, interpolator);
    CNearest nearest(source, interpolator);
    switch (variant) {
    case EImagePipeline::BilinearAdditiveDestAlpha:
        return Render(parts, CTintedAdditiveDestAlpha{tintColor}, bilinear);
    case EImagePipeline::BilinearNormalDestAlpha:
        return Render(parts, CTintedDestAlpha{tintColor}, bilinear);
    // The additive variants apply the tint too, although their names do not say so.
    case EImagePipeline::BilinearAdditive:
        return Render(parts, CTintedAdditive{tintColor}, bilinear);
    case EImagePipeline::BilinearNormal:
        return Render(parts, CNormal{}, bilinear);
    // A white tint does not match the untinted variant: CTinted takes a channel of 255 to (255 *
    // 255) >> 8 = 254, and its full-strength store writes alpha 0 where CNormal stores the
    // source's alpha.
    case EImagePipeline::BilinearTinted:
        return Render(parts, CTinted{tintColor}, bilinear);
    case EImagePipeline::NearestAdditive:
        return Render(parts, CTintedAdditive{tintColor}, nearest);
    case EImagePipeline::NearestNormal:
        return Render(parts, CNormal{}, nearest);
    case EImagePipeline::NearestTinted:
        return Render(parts, CTinted{tintColor}, nearest);
    }
}

void RenderImagePipeline(EFilteredImagePipeline variant, agg::rendering_buffer& destination,
                         CImagePipelineSource& source, CImagePipelineAllocator& allocator,
                         CImagePipelineInterpolator& interpolator, CImagePipelineRasterizer& rasterizer,
                         CImagePipelineScanline& scanline, const CRect* clip, agg::image_filter_lut& filter)
{
    const CPipelineParts parts{destination, allocator, rasterizer, scanline, clip};
    CFiltered filtered(source, interpolator, filter);
    // These rules do not multiply the colour by its alpha again. At full coverage, a channel of
    // 128 with alpha 128 over 100 in the opaque case gives (128 * 255 + 100 * 127) >> 8 = 177.
    if (variant == EFilteredImagePipeline::DestAlpha)
        Render(parts, PixelBlendRules::CPremultipliedDestAlpha{}, filtered);
    else
        Render(parts, PixelBlendRules::CPremultiplied{}, filtered);
}
