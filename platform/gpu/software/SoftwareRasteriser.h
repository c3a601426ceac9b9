#pragma once

#include "platform/gpu/GpuDevice.h"
#include "platform/gpu/PixelPlacement.h"

#include <cstdint>

// Draws triangles and lines into a block of 0xAARRGGBB pixels the way a Direct3D-era card does: pixel centres at
// whole screen coordinates, positions snapped to 1/256 pixel, the top-left fill rule, texture times vertex colour,
// and the two premultiplied blends in exact 8-bit arithmetic.
namespace platform {

class SoftwareTexture;
class SpanBlender;

class SoftwareRasteriser {
public:
    struct Target {
        uint32_t* pixels;   // rows top to bottom, `width` pixels apart
        int width, height;
    };
    struct Sampling {
        const SoftwareTexture* texture;   // null: the vertex colour alone
        TextureAddress address;
        TextureFilter filter;
        BlendMode blend;
    };

    SoftwareRasteriser(const Target& target, const Sampling& sampling) : m_Target(target), m_Sampling(sampling) {}

    void FillTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c) const;
    // The triangles (a1, b1, c1) and (a2, b2, c2), the same pixels as FillTriangle gives each. Where they are the two
    // halves of an axis-aligned rectangle with one colour and one texture mapping (a sprite's quad), its rows are
    // filled whole, at a fraction of the cost of two triangles' rows.
    void FillTrianglePair(const RasterVertex& a1, const RasterVertex& b1, const RasterVertex& c1, const RasterVertex& a2,
                          const RasterVertex& b2, const RasterVertex& c2) const;
    // The pixels WalkLine finds.
    void DrawLine(const RasterVertex& a, const RasterVertex& b) const;

private:
    struct Setup;
    // Makes a triangle ready to fill; false where it draws nothing (a vertex not visible, no area, off the target).
    bool SetUp(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, Setup& setup) const;
    // FillTrianglePair's rectangle; false, having drawn nothing, where the pair is not one.
    bool FillRectangle(const RasterVertex& a1, const RasterVertex& b1, const RasterVertex& c1, const RasterVertex& a2,
                       const RasterVertex& b2, const RasterVertex& c2) const;
    // Colours the pixel with the vertex colour (times the texel at u, v) blended into what is there.
    void Shade(int x, int y, const uint32_t colour[4], float u, float v) const;
    // A run of `count` pixels of a triangle of one colour, its texels from (texelU, texelV) stepping (stepU, stepV)
    // in 1/65536 texels, blended by `blender`, made for that colour and the sampling's blend: the same pixels as
    // Shade gives each.
    void FillSpan(uint32_t* pixels, int count, const uint32_t colour[4], const SpanBlender& blender, int64_t texelU,
                  int64_t texelV, int64_t stepU, int64_t stepV) const;
    // The texel (four lanes) times the colour's four channel bytes.
    static uint64_t Modulate(uint64_t texel, const uint32_t colour[4]);
    void Blend(uint32_t& pixel, uint64_t source) const;

    Target m_Target;
    Sampling m_Sampling;
};

} // namespace platform
