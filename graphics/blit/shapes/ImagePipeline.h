#pragma once

#include <agg_image_accessors.h>
#include <agg_image_filters.h>
#include <agg_pixfmt_rgba.h>
#include <agg_rasterizer_scanline_aa.h>
#include <agg_rendering_buffer.h>
#include <agg_scanline_u.h>
#include <agg_span_allocator.h>
#include <agg_span_interpolator_linear.h>

#include <cstdint>

struct CRect;

// What the transformed blit of frames hands the image pipelines: a 32-bit source read with clipping (transparent
// outside), a linear interpolator from destination to source with pixel centres at 0.5, and its own rasterizer,
// scanline and span allocator, the rasterizer already holding the transformed rectangle.
using CImagePipelineSource = agg::image_accessor_clip<agg::pixfmt_bgra32>;
using CImagePipelineInterpolator = agg::span_interpolator_linear<>;
using CImagePipelineAllocator = agg::span_allocator<agg::rgba8>;
using CImagePipelineRasterizer = agg::rasterizer_scanline_aa<>;
using CImagePipelineScanline = agg::scanline_u8;

enum class EImagePipeline {
    BilinearAdditiveDestAlpha,
    BilinearNormalDestAlpha,
    BilinearAdditive,
    BilinearNormal, // untinted
    BilinearTinted,
    NearestAdditive,
    NearestNormal, // untinted
    NearestTinted,
};

// The source sampled by its filter table over a copy that the caller has already premultiplied and tinted.
enum class EFilteredImagePipeline { DestAlpha, Opaque };

// Renders the rasterized source into the destination, clipped to the clip rectangle (right and bottom exclusive)
// or, without one, to the whole destination. The tint is 0xAARRGGBB; the untinted variants ignore it.
void RenderImagePipeline(EImagePipeline variant, agg::rendering_buffer& destination, CImagePipelineSource& source,
                         uint32_t tint, CImagePipelineAllocator& allocator, CImagePipelineInterpolator& interpolator,
                         CImagePipelineRasterizer& rasterizer, CImagePipelineScanline& scanline, const CRect* clip);
void RenderImagePipeline(EFilteredImagePipeline variant, agg::rendering_buffer& destination,
                         CImagePipelineSource& source, CImagePipelineAllocator& allocator,
                         CImagePipelineInterpolator& interpolator, CImagePipelineRasterizer& rasterizer,
                         CImagePipelineScanline& scanline, const CRect* clip, agg::image_filter_lut& filter);
