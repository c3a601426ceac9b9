/*
 * Checks the pipelines that draw a transformed source image through AGG, by comparing destination
 * pixels with values worked out from the source. The fixture prepares both frames, the inverse
 * matrix and an outline of the moved image, and Render then runs one chosen variant over them.
 * Because the move is by whole pixels, every sampler has to reproduce source pixels exactly, which
 * leaves tint, addition and clipping as the only causes of change.
 */
#include "graphics/blit/shapes/ImagePipeline.h"

#include "graphics/blit/shapes/PixelFormat.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"

#include <agg_trans_affine.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr int32_t kOffsetX = 2;
constexpr int32_t kOffsetY = 1;

// A 4 x 4 opaque source of distinct colours, drawn moved by (2, 1) into an 8 x 8 destination of opaque grey, the
// way the transformed blit sets the pipelines up.
class ImagePipeline : public testing::Test {
protected:
    void SetUp() override
    {
        EXPECT_TRUE(m_Source.Create(4, 4, 32));
        for (int32_t y = 0; y < 4; ++y)
            for (int32_t x = 0; x < 4; ++x)
                StorePixel(m_Source, x, y, 0xFF000000u | uint32_t(40 * x + 10) << 16 | uint32_t(50 * y + 20) << 8 | 77);
        EXPECT_TRUE(m_Destination.Create(8, 8, 32));
        for (int32_t y = 0; y < 8; ++y)
            for (int32_t x = 0; x < 8; ++x)
                StorePixel(m_Destination, x, y, 0xFF808080u);
        // The buffers point at the frames' own pixels, so they can be attached only after Create.
        ASSERT_TRUE(AttachRenderingBuffer(m_SourceBuffer, m_Source));
        ASSERT_TRUE(AttachRenderingBuffer(m_DestinationBuffer, m_Destination));
        m_Matrix = agg::trans_affine_translation(kOffsetX, kOffsetY);
        // The pipeline visits destination pixels and asks which source position each one comes
        // from, so the interpolator needs the inverse of the drawing matrix.
        m_Inverse = m_Matrix;
        m_Inverse.invert();
        // The outline is the source's 4 x 4 square after the move; only pixels inside it are
        // drawn.
        m_Rasterizer.move_to_d(kOffsetX, kOffsetY);
        m_Rasterizer.line_to_d(kOffsetX + 4, kOffsetY);
        m_Rasterizer.line_to_d(kOffsetX + 4, kOffsetY + 4);
        m_Rasterizer.line_to_d(kOffsetX, kOffsetY + 4);
    }

    static void StorePixel(CFrame& frame, int32_t x, int32_t y, uint32_t value)
    {
        // The pitch counts pixels here, so the whole index is scaled by 4 to get bytes.
        std::memcpy(frame.GetPixels() + 4 * (y * frame.GetPitch() + x), &value, 4);
    }

    // The source and interpolator are built anew on each call, but the outline stays in the
    // rasterizer, so a test can render twice without adding it again. A null clip draws the whole
    // outline.
    void Render(EImagePipeline variant, uint32_t tint, const CRect* clip = nullptr)
    {
        agg::pixfmt_bgra32 sourceFormat(m_SourceBuffer);
        CImagePipelineSource source(sourceFormat, agg::rgba8(0, 0, 0, 0));
        CImagePipelineInterpolator interpolator(m_Inverse);
        RenderImagePipeline(variant, m_DestinationBuffer, source, tint, m_Allocator, interpolator, m_Rasterizer,
                            m_Scanline, clip);
    }

    CFrame m_Source;
    CFrame m_Destination;
    agg::rendering_buffer m_SourceBuffer;
    agg::rendering_buffer m_DestinationBuffer;
    agg::trans_affine m_Matrix;
    agg::trans_affine m_Inverse;
    CImagePipelineAllocator m_Allocator;
    CImagePipelineRasterizer m_Rasterizer;
    CImagePipelineScanline m_Scanline;
};

} // namespace

TEST_F(ImagePipeline, CopiesTheSourceAtWholePixelOffsetsByEverySampler)
{
    for (const EImagePipeline variant : {EImagePipeline::NearestNormal, EImagePipeline::BilinearNormal}) {
        // Running SetUp again restores the grey destination, so the second sampler cannot pass on
        // pixels left by the first.
        SetUp();
        Render(variant, 0xFFFFFFFFu);
        for (int32_t y = 0; y < 8; ++y) {
            for (int32_t x = 0; x < 8; ++x) {
                const bool inside = x >= kOffsetX && x < kOffsetX + 4 && y >= kOffsetY && y < kOffsetY + 4;
                // At whole-pixel offsets the bilinear weights fall on a single source pixel, so no
                // neighbour may leak into the result.
                const uint32_t expected = inside ? m_Source.GetPixel(x - kOffsetX, y - kOffsetY) : 0xFF808080u;
                EXPECT_EQ(m_Destination.GetPixel(x, y), expected) << "variant " << int(variant) << " at " << x << ","
                                                                  << y;
            }
        }
    }
}

TEST_F(ImagePipeline, TintsAddsAndClips)
{
    // The right and bottom edges are exclusive: (4, 1) and (2, 3) lie inside the moved square but
    // just outside this clip, so they stay grey.
    const CRect clip{0, 0, 4, 3};
    Render(EImagePipeline::NearestTinted, 0xFF00FF80u, &clip);
    // Tinted: each channel times the tint's, and the opaque-destination rule leaves alpha 0.
    const uint32_t source = m_Source.GetPixel(0, 0);
    const uint32_t green = (((source >> 8) & 0xFF) * 255) >> 8;
    const uint32_t blue = ((source & 0xFF) * 0x80) >> 8;
    // Source pixel (0, 0) has green 20 and blue 77, giving 20 * 255 >> 8 = 19 and 77 * 128 >> 8 =
    // 38. The tint's red is 0, so the result is 0x1326.
    EXPECT_EQ(m_Destination.GetPixel(2, 1), green << 8 | blue);
    EXPECT_EQ(m_Destination.GetPixel(4, 1), 0xFF808080u);
    EXPECT_EQ(m_Destination.GetPixel(2, 3), 0xFF808080u);

    Render(EImagePipeline::NearestAdditive, 0xFFFFFFFFu);
    // This pixel lay outside the earlier clip and is still grey. It receives source (3, 3), whose
    // red of 130 plus 128 passes 255 and must saturate rather than wrap.
    const uint32_t added = m_Destination.GetPixel(5, 4);
    EXPECT_EQ(added >> 24, 0xFFu);
    EXPECT_EQ((added >> 16) & 0xFF, 0xFFu);
    EXPECT_GT(added & 0xFF, 0x80u);
}

TEST_F(ImagePipeline, FilteredVariantsBlendPremultipliedSources)
{
    // The second argument normalizes the filter weights so that they sum to one; otherwise flat
    // colours could drift slightly.
    agg::image_filter_lut filter(agg::image_filter_bilinear(), true);
    agg::pixfmt_bgra32 sourceFormat(m_SourceBuffer);
    CImagePipelineSource source(sourceFormat, agg::rgba8(0, 0, 0, 0));
    CImagePipelineInterpolator interpolator(m_Inverse);
    RenderImagePipeline(EFilteredImagePipeline::Opaque, m_DestinationBuffer, source, m_Allocator, interpolator,
                        m_Rasterizer, m_Scanline, nullptr, filter);
    // The source is opaque, so its premultiplied colours equal its plain ones and the pixel must
    // come through unchanged.
    EXPECT_EQ(m_Destination.GetPixel(3, 2), m_Source.GetPixel(1, 1));
    EXPECT_EQ(m_Destination.GetPixel(1, 1), 0xFF808080u);
}
