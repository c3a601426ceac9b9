#pragma once

#include "graphics/blit/shapes/PixelBlendRules.h"

#include <agg_basics.h>
#include <agg_color_rgba.h>
#include <agg_rendering_buffer.h>

#include <cstdint>

class CFrameInterface;

// AGG's row accessor over a frame's pixels: stride = bytes per pixel * pitch. False, with the buffer left alone,
// unless the frame is a plain 32-bit frame with pixels: anti-aliased drawing writes 4 bytes a pixel and nothing
// else is safe to hand it.
[[nodiscard]] bool AttachRenderingBuffer(agg::rendering_buffer& buffer, const CFrameInterface& frame);

// A packed 0xAARRGGBB colour as AGG's colour record (each channel goes through x / 255 and back, which keeps it).
agg::rgba8 ToAggColor(uint32_t packed);

// An AGG pixel format over a 32-bit rendering buffer whose pixels are blended by one of the engine's rules. AGG's
// renderers clip the runs and hand them here. A run with a coverage array takes the rule's coverage form for every
// pixel. A run without one carries a single coverage for all its pixels: at 255 the full-coverage form applies, below
// it the coverage form, so an edge that AGG packs into one run keeps its anti-aliasing.
template <class Rule>
class TPixelFormat {
public:
    using color_type = agg::rgba8;
    using value_type = agg::int8u;
    using row_data = agg::rendering_buffer::row_data;

    explicit TPixelFormat(agg::rendering_buffer& buffer, const Rule& rule = Rule()) : m_Buffer(&buffer), m_Rule(rule)
    {
    }

    unsigned width() const { return m_Buffer->width(); }
    unsigned height() const { return m_Buffer->height(); }
    int stride() const { return m_Buffer->stride(); }
    agg::int8u* row_ptr(int y) { return m_Buffer->row_ptr(y); }
    const agg::int8u* row_ptr(int y) const { return m_Buffer->row_ptr(y); }

    void blend_pixel(int x, int y, const color_type& c, agg::int8u cover) { BlendOne(Address(x, y), c, cover); }

    void blend_hline(int x, int y, unsigned len, const color_type& c, agg::int8u cover)
    {
        for (agg::int8u* d = Address(x, y); len != 0; --len, d += 4)
            BlendOne(d, c, cover);
    }
    void blend_vline(int x, int y, unsigned len, const color_type& c, agg::int8u cover)
    {
        for (; len != 0; --len, ++y)
            BlendOne(Address(x, y), c, cover);
    }

    // Without a coverage array the run is fully covered.
    void blend_solid_hspan(int x, int y, unsigned len, const color_type& c, const agg::int8u* covers)
    {
        if (!covers)
            return blend_hline(x, y, len, c, agg::cover_full);
        for (agg::int8u* d = Address(x, y); len != 0; --len, d += 4, ++covers)
            Cover(d, c, *covers);
    }
    void blend_solid_vspan(int x, int y, unsigned len, const color_type& c, const agg::int8u* covers)
    {
        if (!covers)
            return blend_vline(x, y, len, c, agg::cover_full);
        for (; len != 0; --len, ++y, ++covers)
            Cover(Address(x, y), c, *covers);
    }

    void blend_color_hspan(int x, int y, unsigned len, const color_type* colors, const agg::int8u* covers,
                           agg::int8u cover)
    {
        agg::int8u* d = Address(x, y);
        for (unsigned i = 0; i < len; ++i, d += 4) {
            if (covers)
                Cover(d, colors[i], covers[i]);
            else
                BlendOne(d, colors[i], cover);
        }
    }
    void blend_color_vspan(int x, int y, unsigned len, const color_type* colors, const agg::int8u* covers,
                           agg::int8u cover)
    {
        for (unsigned i = 0; i < len; ++i) {
            if (covers)
                Cover(Address(x, y + static_cast<int>(i)), colors[i], covers[i]);
            else
                BlendOne(Address(x, y + static_cast<int>(i)), colors[i], cover);
        }
    }

private:
    agg::int8u* Address(int x, int y) { return m_Buffer->row_ptr(y) + x * 4; }

    void Cover(agg::int8u* d, const color_type& c, agg::int8u cover)
    {
        m_Rule.Blend(d, c, PixelBlendRules::CStrength::Covered(c.a, cover));
    }
    void BlendOne(agg::int8u* d, const color_type& c, agg::int8u cover)
    {
        if (cover == agg::cover_full)
            m_Rule.Blend(d, c, PixelBlendRules::CStrength::Full(c.a));
        else
            Cover(d, c, cover);
    }

    agg::rendering_buffer* m_Buffer;
    Rule m_Rule;
};

using PixelFormatSolid = TPixelFormat<PixelBlendRules::CNormal>;
using PixelFormatSolidAdditive = TPixelFormat<PixelBlendRules::CAdditive>;
using PixelFormatSolidDestAlpha = TPixelFormat<PixelBlendRules::CNormalDestAlpha>;
using PixelFormatSolidAdditiveDestAlpha = TPixelFormat<PixelBlendRules::CAdditiveDestAlpha>;
using PixelFormatImage = TPixelFormat<PixelBlendRules::CNormal>;
using PixelFormatImageTinted = TPixelFormat<PixelBlendRules::CTinted>;
using PixelFormatImageTintedAdditive = TPixelFormat<PixelBlendRules::CTintedAdditive>;
using PixelFormatImageTintedDestAlpha = TPixelFormat<PixelBlendRules::CTintedDestAlpha>;
using PixelFormatImageTintedAdditiveDestAlpha = TPixelFormat<PixelBlendRules::CTintedAdditiveDestAlpha>;
using PixelFormatPremultipliedImage = TPixelFormat<PixelBlendRules::CPremultiplied>;
using PixelFormatPremultipliedImageDestAlpha = TPixelFormat<PixelBlendRules::CPremultipliedDestAlpha>;
