// The transformed blit of frames: CFrame::BlitX and its anti-aliased path.

#include "graphics/frames/frame/Frame.h"

#include "core/math/MathTables.h"
#include "core/timing/PerformanceMonitor.h"
#include "graphics/blit/BlitNormal.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/blit/shapes/ImagePipeline.h"
#include "graphics/blit/shapes/PixelFormat.h"
#include "graphics/frames/cache/MaxAlphaFrameProperty.h"
#include "graphics/frames/cache/MipMapFrameProperty.h"
#include "graphics/frames/frame/BlitXParams.h"

#include <agg_trans_affine.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The scopes nest: this one spans the whole call, the fast or the AGG one runs inside it, and the
// setup scope opens and closes within the AGG one.
CPerformanceMonitor& GetBlitXMonitor()
{
    static CPerformanceMonitor monitor("CFrame_BlitX", 0, 0.0f);
    return monitor;
}

CPerformanceMonitor& GetFastMonitor()
{
    static CPerformanceMonitor monitor("CFrame_BlitX_Fast", 0, 0.0f);
    return monitor;
}

CPerformanceMonitor& GetAggMonitor()
{
    static CPerformanceMonitor monitor("CFrame_BlitX_AGG", 0, 0.0f);
    return monitor;
}

CPerformanceMonitor& GetAggSetupMonitor()
{
    static CPerformanceMonitor monitor("CFrame_BlitX_AGG_Setup", 0, 0.0f);
    return monitor;
}

// The anti-aliasing objects are reused by every drawing, so that a drawing allocates nothing but span memory.
struct CAggScratch {
    CImagePipelineRasterizer m_Rasterizer;
    CImagePipelineScanline m_Scanline;
    CImagePipelineAllocator m_Allocator;
    // The weights of a sinc of radius 4 are worked out once, on first use. The flag asks for
    // normalised weights, so that evenly coloured areas keep their brightness.
    agg::image_filter_lut m_SincFilter{agg::image_filter_sinc(4.0), true};
};

CAggScratch& GetAggScratch()
{
    // One object serves every drawing, and its rasterizer holds the outline from setup until
    // rendering ends, so two drawings must not overlap in time.
    static CAggScratch scratch;
    return scratch;
}

// Transformed drawing samples 32-bit pixels only, so a shallower source is converted for good, in place, keeping
// its hot spot.
void ConvertTo32Bits(CFrame& source)
{
    const int32_t width = source.GetWidth();
    const int32_t height = source.GetHeight();
    CFrame copy;
    // Failure is not reported to the caller; BlitX looks at the frame's depth and run-length state
    // again instead. Up to here the source is untouched.
    if (copy.Create(width, height, 32) == 0)
        return;
    const CRect pixels{0, 0, width, height};
    copy.BlitRaw(source, pixels, pixels, GetBlitNormal());
    // The hot spot is read before the frame is created anew and set again afterwards, so that the
    // picture keeps its place.
    const int32_t left = source.GetLeft();
    const int32_t top = source.GetTop();
    if (source.Create(width, height, 32) == 0)
        return;
    source.SetCornerOffset(left, top);
    // Copies the pixels as one block, which relies on two frames of equal size and depth being
    // laid out alike, with no padding between rows: 10 by 4 pixels are 160 bytes.
    std::memcpy(source.GetPixels(), copy.GetPixels(), static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
}

// Source pixel point q lands at M(q): minus the origin, scaled, rotated, plus the position.
agg::trans_affine MakeTransform(float x, float y, float originX, float originY, float scaleX, float scaleY,
                                float radians)
{
    // Each product is applied after those before it, so the order matters. With origin (8, 8),
    // scale 2, a quarter turn and position (100, 50), the point (10, 8) becomes (2, 0), (4, 0),
    // (0, 4) and lastly (100, 54). Steps that would change nothing are left out.
    agg::trans_affine matrix;
    if (originX != 0.0f || originY != 0.0f)
        matrix *= agg::trans_affine_translation(-originX, -originY);
    if (scaleX != 1.0f || scaleY != 1.0f)
        matrix *= agg::trans_affine_scaling(scaleX, scaleY);
    if (radians != 0.0f)
        matrix *= agg::trans_affine_rotation(radians);
    if (x != 0.0f || y != 0.0f)
        matrix *= agg::trans_affine_translation(x, y);
    return matrix;
}

// The part of the drawn source (the parameters' frame or one of its half-size levels) that is drawn, in its pixel
// coordinates: the whole, or the sub-rectangle (hot-spot coordinates of the parameters' frame) where it lies within.
CFRect GetSourcePart(const CFrame& drawn, const CBlitXParams& params)
{
    const CFRect whole{0.0f, 0.0f, static_cast<float>(drawn.GetWidth()), static_cast<float>(drawn.GetHeight())};
    const CFrame* const frame = params.m_Frame;
    // The size tests also keep the divisions below from dividing by zero.
    if (!params.HasSubRect() || !frame || frame->GetWidth() == 0 || frame->GetHeight() == 0)
        return whole;
    const float ratioX = whole.m_Right / static_cast<float>(frame->GetWidth());
    const float ratioY = whole.m_Bottom / static_cast<float>(frame->GetHeight());
    const float left = static_cast<float>(frame->GetLeft());
    const float top = static_cast<float>(frame->GetTop());
    // Taking off the hot-spot offset gives pixels of the parameters' frame, and the ratio turns
    // those into pixels of the drawn level. For a frame 64 wide with left at -32 and a level 32
    // wide, a sub-rectangle edge at -16 becomes 16 and then 8.
    const CFRect part{
        std::trunc((params.m_SubRect.m_Left - left) * ratioX), std::trunc((params.m_SubRect.m_Top - top) * ratioY),
        std::trunc((params.m_SubRect.m_Right - left) * ratioX), std::trunc((params.m_SubRect.m_Bottom - top) * ratioY)};
    CFRect inside;
    // A sub-rectangle that misses the frame must not fall back to the whole picture.
    if (!inside.Intersect(whole, part))
        return CFRect{};
    return inside;
}

// Rotation or a flip can make any corner the outermost, so all four are mapped and the extremes
// taken. Rounding goes outwards to take in partly covered pixels: 10.2 to 19.6 becomes 10 to 20.
CRect GetMappedBounds(const agg::trans_affine& matrix, const CFRect& part)
{
    double xs[4] = {part.m_Left, part.m_Right, part.m_Right, part.m_Left};
    double ys[4] = {part.m_Top, part.m_Top, part.m_Bottom, part.m_Bottom};
    for (int32_t i = 0; i < 4; ++i)
        matrix.transform(&xs[i], &ys[i]);
    const float minX = static_cast<float>(*std::min_element(xs, xs + 4));
    const float minY = static_cast<float>(*std::min_element(ys, ys + 4));
    const float maxX = static_cast<float>(*std::max_element(xs, xs + 4));
    const float maxY = static_cast<float>(*std::max_element(ys, ys + 4));
    return CRect{FloorToInt(minX), FloorToInt(minY), CeilToInt(maxX), CeilToInt(maxY)};
}

// The source premultiplied, and tinted when the tint is not white, for the filtered high-quality path.
bool MakePremultipliedCopy(CFrame& copy, const CFrame& source, uint32_t tint, bool tinted)
{
    const int32_t width = source.GetWidth();
    const int32_t height = source.GetHeight();
    if (copy.Create(width, height, 32) == 0 || !copy.GetPixels())
        return false;
    const uint32_t tintAlpha = tint >> 24;
    // The channels are taken from the lowest byte up, to match the order of the colour bytes in a
    // pixel.
    const uint32_t tintChannels[3] = {tint & 0xFF, (tint >> 8) & 0xFF, (tint >> 16) & 0xFF};
    for (int32_t y = 0; y < height; ++y) {
        // Row offsets count pixels, hence the factor of 4. Each frame is addressed through its own
        // table, so the two need not order their rows alike.
        const uint8_t* from = source.GetPixels() + static_cast<size_t>(source.GetRowOffsets()[y]) * 4;
        uint8_t* to = copy.GetPixels() + static_cast<size_t>(copy.GetRowOffsets()[y]) * 4;
        for (int32_t x = 0; x < width; ++x, from += 4, to += 4) {
            const uint32_t alpha = from[3];
            if (tinted) {
                // Adding 255 before the shift keeps full values full: 255 and 255 give 65280 >> 8
                // = 255, and 128 with 255 gives 128.
                const uint32_t newAlpha = (tintAlpha * alpha + 255) >> 8;
                // The colour is multiplied by the combined alpha, not the source's own, so that it
                // stays premultiplied for the alpha stored with it. A channel of 200 with alpha
                // 128 and tint 255 gives 100. The largest sum, 16646910, fits easily in 32 bits.
                for (int32_t c = 0; c < 3; ++c)
                    to[c] = static_cast<uint8_t>((from[c] * newAlpha * tintChannels[c] + 65535) >> 16);
                to[3] = static_cast<uint8_t>(newAlpha);
            } else {
                for (int32_t c = 0; c < 3; ++c)
                    to[c] = static_cast<uint8_t>((from[c] * alpha + 255) >> 8);
                to[3] = static_cast<uint8_t>(alpha);
            }
        }
    }
    return true;
}

bool IsEmptyBounds(const CRect& rect)
{
    return rect.m_Right <= rect.m_Left || rect.m_Bottom <= rect.m_Top;
}

} // namespace

// Chooses between a plain pixel copy and the anti-aliased path. Each way out sets m_DrawnBounds. A
// true result does not mean that pixels changed: a picture too faint to show, or one that lands
// outside the destination, also returns true, with default bounds.
bool CFrame::BlitX(CFrameInterface& destination, CBlitXParams& params)
{
    CPerformanceMonitorScope scope(GetBlitXMonitor());
    CFrame* source = params.m_Frame;
    if (!source || !source->HasPixels()) {
        params.m_DrawnBounds = CRect{};
        return false;
    }
    // Too faint to show: the largest alpha times the tint's alpha stays below 2304.
    const CMaxAlphaFrameProperty* const maxAlpha = GetMaxAlphaProperty(*source);
    // Without a stored maximum the source counts as opaque, so only the tint can make it too
    // faint.
    const int32_t sourceAlpha = maxAlpha ? maxAlpha->GetMaxAlpha() : 255;
    // Clearing the low byte makes the limit a step: for an opaque source, a tint alpha of 9 gives
    // 2295, cut to 2048, and is skipped, while 10 gives 2550, cut to 2304, and is drawn.
    if (((sourceAlpha * params.m_Color.m_Alpha) & ~0xFF) <= 2048) {
        params.m_DrawnBounds = CRect{};
        return true;
    }
    // The scale tests are written as negations so that NaN is refused along with zero and negative
    // values. The matrix is inverted later, which a zero scale would make impossible; mirroring is
    // asked for by flags, not by a negative scale.
    if (static_cast<CFrameInterface*>(source) == &destination || !(params.m_ScaleX > 0.0f) ||
        !(params.m_ScaleY > 0.0f)) {
        params.m_DrawnBounds = CRect{};
        return false;
    }
    if (source->GetBitDepth() != 32 || source->IsRunLength())
        ConvertTo32Bits(*source);
    // The conversion returns no result, so the same test is made again to learn whether it worked.
    if (source->GetBitDepth() != 32 || source->IsRunLength()) {
        params.m_DrawnBounds = CRect{};
        return false;
    }
    const uint32_t tint = params.m_Color.GetWord();

    float scaleX = params.m_ScaleX;
    float scaleY = params.m_ScaleY;
    const bool scaled = scaleX != 1.0f || scaleY != 1.0f;
    // Half a degree or less does not rule out the fast path, but the slow path still applies it. A
    // tilt of 0.4 degrees is dropped at scale 1 and whole coordinates, yet drawn at scale 2.
    const bool rotated = std::fabs(params.m_Angle) > 0.5f;
    const bool flipped = (params.m_Flags & (CRenderableObject::FlipHorizontal | CRenderableObject::FlipVertical)) != 0;
    float left = static_cast<float>(source->GetLeft());
    float top = static_cast<float>(source->GetTop());

    float ratioX = 1.0f;
    float ratioY = 1.0f;
    if (scaled && scaleX <= 0.5f && scaleY <= 0.5f) {
        if (CMipMapFrameProperty* const mips = GetMipMapProperty(*source)) {
            const float beforeX = scaleX;
            const float beforeY = scaleY;
            // The scales come back as what is left to do on the chosen level. If 0.25 comes back
            // as 0.5, the ratio is 0.5 and a hot-spot offset of -32 becomes -16 on that level.
            CFrame* const level = dynamic_cast<CFrame*>(mips->SelectLevel(scaleX, scaleY));
            if (level && level != source && level->GetBitDepth() == 32 && !level->IsRunLength()) {
                ratioX = beforeX / scaleX;
                ratioY = beforeY / scaleY;
                left *= ratioX;
                top *= ratioY;
                source = level;
            } else {
                // The level cannot be used, so the full-size source is drawn and needs the scales
                // it started with.
                scaleX = beforeX;
                scaleY = beforeY;
            }
        }
    }

    const bool wholeX = params.m_X == std::floor(params.m_X);
    const bool wholeY = params.m_Y == std::floor(params.m_Y);
    // The fast path copies pixel for pixel, so it needs a whole-numbered position. The pivot is
    // not tested: a fractional one is rounded together with the position below.
    if (!scaled && !rotated && !flipped && wholeX && wholeY &&
        !(params.m_Flags & CRenderableObject::RespectDestinationAlpha)) {
        CPerformanceMonitorScope fastScope(GetFastMonitor());
        CRect sourceRect;
        source->GetRect(sourceRect);
        if (params.HasSubRect()) {
            const CRect part{FloorToInt(params.m_SubRect.m_Left), FloorToInt(params.m_SubRect.m_Top),
                             FloorToInt(params.m_SubRect.m_Right), FloorToInt(params.m_SubRect.m_Bottom)};
            CRect inside;
            inside.Intersect(sourceRect, part);
            sourceRect = inside;
        }
        // The source rectangle is already in hot-spot coordinates, so moving it by position minus
        // pivot is enough.
        CRect destinationRect = sourceRect;
        destinationRect.Offset(RoundFloatToInt(params.m_X - params.m_PivotX),
                               RoundFloatToInt(params.m_Y - params.m_PivotY));
        // A hidden object still learns where it would have been drawn, before any clipping.
        if (!params.m_Visible) {
            params.m_DrawnBounds = destinationRect;
            return false;
        }
        if (params.m_Clipped && !ClipRectWithOffset(params.m_Clip, sourceRect, destinationRect)) {
            params.m_DrawnBounds = destinationRect;
            return false;
        }
        params.m_DrawnBounds = destinationRect;
        if (params.m_Flags & CRenderableObject::Additive) {
            // The blit object is shared, so the tint is held by a scope that lives until Blit has
            // returned. The same holds for the multiplying blit below.
            const CBlitTintScope tinted(GetBlitTransBlendAddColor(), tint);
            return destination.Blit(*source, sourceRect, destinationRect, GetBlitTransBlendAddColor());
        }
        // White leaves the colours as they are, so only the alpha matters and goes in as opacity:
        // 128 becomes about 0.502. The shared blit gets its earlier opacity back afterwards.
        if ((tint & 0x00FFFFFFu) == 0x00FFFFFFu) {
            CBlitTrans& mask = GetBlitTrans();
            const float oldOpacity = mask.GetOpacity();
            mask.SetOpacity(static_cast<float>(params.m_Color.m_Alpha) / 255.0f);
            const bool drawn = destination.Blit(*source, sourceRect, destinationRect, mask);
            mask.SetOpacity(oldOpacity);
            return drawn;
        }
        const CBlitTintScope tinted(GetBlitTransBlendMultColor(), tint);
        return destination.Blit(*source, sourceRect, destinationRect, GetBlitTransBlendMultColor());
    }

    // Flips become negative scales only now, because the positive-scale test and the choice of
    // level above work on unsigned sizes. The mirroring is about the pivot, as the origin is taken
    // off before scaling.
    if (params.m_Flags & CRenderableObject::FlipHorizontal)
        scaleX = -scaleX;
    if (params.m_Flags & CRenderableObject::FlipVertical)
        scaleY = -scaleY;
    // The pivot goes from hot-spot coordinates to pixels of the drawn level. With pivot 0 and left
    // at -32 the origin is 32, so the hot spot lands exactly on the position.
    const float originX = params.m_PivotX * ratioX - left;
    const float originY = params.m_PivotY * ratioY - top;
    const float radians = params.m_Angle * kRadiansPerDegree;

    // Culled by where the mapped source lands, not by the distance of its position: a frame whose pixels lie far
    // from its hot spot can be on screen while its position is not.
    if (params.m_Visible) {
        const CRect bounds =
            GetMappedBounds(MakeTransform(params.m_X, params.m_Y, originX, originY, scaleX, scaleY, radians),
                            GetSourcePart(*source, params));
        CRect destinationRect;
        destination.GetRect(destinationRect);
        CRect overlap;
        if (!overlap.Intersect(bounds, destinationRect)) {
            params.m_DrawnBounds = CRect{};
            return true;
        }
    }

    {
        CPerformanceMonitorScope aggScope(GetAggMonitor());
        BlitX_AGG_Setup(destination, *source, params.m_X, params.m_Y, originX, originY, scaleX, scaleY, radians, tint,
                        params);
    }
    // The setup reports the bounds of the whole mapped part, so they are cut to the clip here.
    // They are not cut to the destination's edges.
    if (params.m_Clipped) {
        CRect clipped;
        if (!clipped.Intersect(params.m_DrawnBounds, params.m_Clip))
            clipped = CRect{};
        params.m_DrawnBounds = clipped;
    }
    return true;
}

// Works out the bounds, gives the rasterizer the mapped outline of the source, and then fills that
// outline by looking up source pixels through the inverse matrix.
void CFrame::BlitX_AGG_Setup(CFrameInterface& destination, CFrame& source, float x, float y, float originX,
                             float originY, float scaleX, float scaleY, float radians, uint32_t tint,
                             CBlitXParams& params)
{
    CAggScratch& scratch = GetAggScratch();
    agg::trans_affine matrix;
    CRect clip;
    {
        CPerformanceMonitorScope setupScope(GetAggSetupMonitor());
        matrix = MakeTransform(x, y, originX, originY, scaleX, scaleY, radians);
        const CFRect part = GetSourcePart(source, params);
        // Set before the matrix is shifted below, so the bounds stay in the destination's hot-spot
        // coordinates, the same ones the clip is given in.
        params.m_DrawnBounds = GetMappedBounds(matrix, part);
        if (!params.m_Visible || IsEmptyBounds(params.m_DrawnBounds))
            return;
        // The pixel buffer starts at (0, 0), while positions count from the destination's hot
        // spot. With left at -100, an x of -100 becomes column 0. The clip is moved by the same
        // amount below.
        if (destination.GetLeft() != 0 || destination.GetTop() != 0)
            matrix *= agg::trans_affine_translation(-destination.GetLeft(), -destination.GetTop());

        clip = CRect{0, 0, destination.GetWidth(), destination.GetHeight()};
        if (params.m_Clipped) {
            CRect moved = params.m_Clip;
            moved.Offset(-destination.GetLeft(), -destination.GetTop());
            if (!clip.Intersect(clip, moved))
                return;
        }
        if (IsEmptyBounds(clip))
            return;

        CImagePipelineRasterizer& rasterizer = scratch.m_Rasterizer;
        // The shared rasterizer may still hold the last drawing's outline. The clip box has to be
        // set before the points are added, as they are clipped on the way in.
        rasterizer.reset();
        rasterizer.clip_box(clip.m_Left, clip.m_Top, clip.m_Right, clip.m_Bottom);
        double xs[4] = {part.m_Left, part.m_Right, part.m_Right, part.m_Left};
        double ys[4] = {part.m_Top, part.m_Top, part.m_Bottom, part.m_Bottom};
        // The corners go round the edge in order, so the four lines enclose the part without
        // crossing.
        for (int32_t i = 0; i < 4; ++i) {
            matrix.transform(&xs[i], &ys[i]);
            if (i == 0)
                rasterizer.move_to_d(xs[i], ys[i]);
            else
                rasterizer.line_to_d(xs[i], ys[i]);
        }
        rasterizer.close_polygon();
    }

    agg::rendering_buffer destinationBuffer;
    agg::rendering_buffer sourceBuffer;
    if (!AttachRenderingBuffer(destinationBuffer, destination) || !AttachRenderingBuffer(sourceBuffer, source))
        return;
    // Rendering goes over destination pixels and asks where each one comes from in the source. The
    // matrix can be inverted because BlitX lets no zero scale through.
    agg::trans_affine inverse = matrix;
    inverse.invert();
    CImagePipelineInterpolator interpolator(inverse);

    const bool additive = (params.m_Flags & CRenderableObject::Additive) != 0;
    const bool destinationAlpha = (params.m_Flags & CRenderableObject::RespectDestinationAlpha) != 0;
    const bool tinted = tint != 0xFFFFFFFFu;
    // Additive drawing comes this way even when high quality is asked for, as neither of the
    // filtered variants used below is additive.
    if (!(params.m_Flags & CBlitXParams::HighQuality) || additive) {
        agg::pixfmt_bgra32 sourceFormat(sourceBuffer);
        CImagePipelineSource accessor(sourceFormat, agg::rgba8(0, 0, 0, 0));
        EImagePipeline variant = EImagePipeline::BilinearNormal;
        // The tinted variant is chosen only when neither destination alpha nor adding is asked
        // for, but the tint is handed to the renderer with every variant.
        if (destinationAlpha)
            variant = additive ? EImagePipeline::BilinearAdditiveDestAlpha : EImagePipeline::BilinearNormalDestAlpha;
        else if (additive)
            variant = EImagePipeline::BilinearAdditive;
        else if (tinted)
            variant = EImagePipeline::BilinearTinted;
        RenderImagePipeline(variant, destinationBuffer, accessor, tint, scratch.m_Allocator, interpolator,
                            scratch.m_Rasterizer, scratch.m_Scanline, &clip);
        return;
    }
    // Has to outlive the rendering call, which reads its pixels through the accessor.
    CFrame premultiplied;
    agg::rendering_buffer premultipliedBuffer;
    // The tint is already worked into this copy, which is why the call below passes none. The copy
    // covers the whole source, even when only a sub-rectangle is drawn.
    if (!MakePremultipliedCopy(premultiplied, source, tint, tinted) ||
        !AttachRenderingBuffer(premultipliedBuffer, premultiplied))
        return;
    agg::pixfmt_bgra32 premultipliedFormat(premultipliedBuffer);
    CImagePipelineSource accessor(premultipliedFormat, agg::rgba8(0, 0, 0, 0));
    RenderImagePipeline(destinationAlpha ? EFilteredImagePipeline::DestAlpha : EFilteredImagePipeline::Opaque,
                        destinationBuffer, accessor, scratch.m_Allocator, interpolator, scratch.m_Rasterizer,
                        scratch.m_Scanline, &clip, scratch.m_SincFilter);
}
