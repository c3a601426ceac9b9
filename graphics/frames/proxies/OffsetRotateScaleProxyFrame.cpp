/*
 * Changes the position, size, angle and colour of drawings before they reach the target.
 * TransformPoint does the geometry and Tinted the colour, both from the values the setters store.
 * Bitmap blits are turned into blit parameters and go through Render, which adjusts the kinds of
 * renderable it knows and only moves the others. Lines, pixels and rectangles are transformed here
 * and sent straight on.
 */
#include "graphics/frames/proxies/OffsetRotateScaleProxyFrame.h"

#include "graphics/blit/shapes/Shape2D.h"
#include "graphics/blit/shapes/Shape2DFillRenderer.h"
#include "graphics/blit/shapes/Shape2DOutlineRenderer.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameBlitParams.h"
#include "graphics/frames/frame/RenderMovedCopy.h"

TATTERLY_IMPLEMENT_CLASS(COffsetRotateScaleProxyFrame, CProxyFrame, 1.0f, nullptr)

namespace {

constexpr float kFullTurn = 6.2831855f;

// Unpacks alpha, red, green and blue from the high byte down: 0x80FF0000 gives red 255 with alpha
// 128.
CColor ColorOfWord(uint32_t word)
{
    CColor color;
    color.Set(static_cast<int32_t>((word >> 16) & 0xFF), static_cast<int32_t>((word >> 8) & 0xFF),
              static_cast<int32_t>(word & 0xFF), static_cast<int32_t>(word >> 24));
    return color;
}

} // namespace

COffsetRotateScaleProxyFrame::COffsetRotateScaleProxyFrame()
{
    ConstructMembers();
    // White, so that SetOpacity used without SetColor changes only the alpha of the tint.
    m_Color.Set(255, 255, 255, 255);
}

void COffsetRotateScaleProxyFrame::SetRotation(float degrees)
{
    m_Rotation = degrees * kRadiansPerDegree;
}

void COffsetRotateScaleProxyFrame::SetScale(float scale)
{
    m_ScaleX = scale;
    m_ScaleY = scale;
}

void COffsetRotateScaleProxyFrame::SetScaleXY(const CFloatPoint& scale)
{
    m_ScaleX = scale.m_X;
    m_ScaleY = scale.m_Y;
}

void COffsetRotateScaleProxyFrame::SetOffset(const CFloatPoint& offset)
{
    m_OffsetX = offset.m_X;
    m_OffsetY = offset.m_Y;
}

void COffsetRotateScaleProxyFrame::SetCenter(const CFloatPoint& center)
{
    m_CenterX = center.m_X;
    m_CenterY = center.m_Y;
}

void COffsetRotateScaleProxyFrame::SetColor(const CColor& color)
{
    // Replaces the alpha too, so an opacity set earlier is lost; call SetOpacity after SetColor.
    m_Color = color;
    m_ColorActive = 1;
}

void COffsetRotateScaleProxyFrame::SetOpacity(float opacity)
{
    m_ColorActive = 1;
    // Clamped first, so that no opacity wraps the byte.
    const float alpha = opacity > 0.0f ? (opacity < 1.0f ? opacity * 255.0f : 255.0f) : 0.0f;
    // An opacity of 0.5 becomes 127.5 and is cut to 127. NaN fails the first test above and ends
    // as 0.
    m_Color.m_Alpha = static_cast<uint8_t>(alpha);
}

// Rotation comes before scaling, so unequal scales act along the target's axes. Without rotation,
// with centre (10, 10), scale 2 and offset (5, 0), the point (12, 11) is (2, 1) from the centre
// and lands at (19, 12). The difference is taken before out is written, so out and point may be
// the same object.
void COffsetRotateScaleProxyFrame::TransformPoint(CFloatPoint& out, const CFloatPoint& point) const
{
    CFloatPoint d{point.m_X - m_CenterX, point.m_Y - m_CenterY};
    RotateVector(d, m_Rotation);
    out.m_X = d.m_X * m_ScaleX + m_CenterX + m_OffsetX;
    out.m_Y = d.m_Y * m_ScaleY + m_CenterY + m_OffsetY;
}

CFrameInterface::CFloatPoint COffsetRotateScaleProxyFrame::Transform(float x, float y) const
{
    CFloatPoint out;
    TransformPoint(out, CFloatPoint{x, y});
    return out;
}

CColor COffsetRotateScaleProxyFrame::Tinted(const CColor& color) const
{
    CColor tinted = color;
    if (m_ColorActive)
        tinted.Modulate(m_Color);
    return tinted;
}

bool COffsetRotateScaleProxyFrame::Blit(const CFrameInterface& source, const CRect& sourceRect,
                                        const CRect& destinationRect, CBlitType& blitType)
{
    CFrame* const frame = AsBitmapFrame(source);
    // A source that yields no bitmap frame goes on to the target with its rectangles as given.
    if (!frame)
        return CProxyFrame::Blit(source, sourceRect, destinationRect, blitType);
    CBlitXParams params;
    MakeFrameBlitParams(params, *frame, sourceRect, destinationRect, blitType);
    CRect whole;
    frame->GetRect(whole);
    // The sub-rectangle is set only for a part of the frame; a blit of the whole keeps what
    // MakeFrameBlitParams left there.
    if (sourceRect.m_Left != whole.m_Left || sourceRect.m_Top != whole.m_Top || sourceRect.m_Right != whole.m_Right ||
        sourceRect.m_Bottom != whole.m_Bottom) {
        params.m_SubRect = CFRect{static_cast<float>(sourceRect.m_Left), static_cast<float>(sourceRect.m_Top),
                                  static_cast<float>(sourceRect.m_Right), static_cast<float>(sourceRect.m_Bottom)};
    }
    // GetRect is not overridden in this class, so the clip is the target's own rectangle, not a
    // transformed one.
    params.m_Clipped = 1;
    GetRect(params.m_Clip);
    return Render(params);
}

bool COffsetRotateScaleProxyFrame::Render(CRenderableObject& renderable)
{
    if (!m_Target)
        return false;
    const CFloatPoint at = Transform(renderable.m_X, renderable.m_Y);
    if (auto* const params = dynamic_cast<CBlitXParams*>(&renderable)) {
        return RenderMovedCopy(m_Target, *params, at, [this](CBlitXParams& copy) {
            // Angles are added in radians and stored in degrees: 350 with a proxy turned by 20
            // makes 370, which wraps to 10. One correction is enough while the sum lies between
            // minus one turn and two turns.
            float angle = copy.m_Angle * kRadiansPerDegree + m_Rotation;
            // Corrected once each way, as drawings have always been composed.
            if (angle < 0.0f)
                angle += kFullTurn;
            if (angle >= kFullTurn)
                angle -= kFullTurn;
            copy.m_Angle = angle * kDegreesPerRadian;
            copy.m_ScaleX *= m_ScaleX;
            copy.m_ScaleY *= m_ScaleY;
            copy.m_Color = Tinted(copy.m_Color);
        });
    }
    if (auto* const fill = dynamic_cast<CShape2DFillRenderer*>(&renderable)) {
        return RenderMovedCopy(m_Target, *fill, at, [this](CShape2DFillRenderer& copy) {
            copy.m_Scale *= m_ScaleX;
            copy.m_Color = Tinted(copy.m_Color);
        });
    }
    if (auto* const outline = dynamic_cast<CShape2DOutlineRenderer*>(&renderable)) {
        return RenderMovedCopy(m_Target, *outline, at, [this](CShape2DOutlineRenderer& copy) {
            copy.m_Scale *= m_ScaleX;
            copy.m_Color = Tinted(copy.m_Color);
        });
    }
    return RenderMovedInPlace(m_Target, renderable, at);
}

void COffsetRotateScaleProxyFrame::FillRect(const CRect& rect, const CColor& color)
{
    if (!m_Target)
        return;
    const CColor tinted = Tinted(color);
    const float left = static_cast<float>(rect.m_Left);
    const float top = static_cast<float>(rect.m_Top);
    const float right = static_cast<float>(rect.m_Right);
    const float bottom = static_cast<float>(rect.m_Bottom);
    // An unrotated rectangle stays upright, so two opposite corners settle it. Each corner is
    // rounded by itself, which keeps shared edges shared: at scale 1.25 about the origin, 0 to 3
    // and 3 to 5 become 0 to 4 and 4 to 6.
    if (m_Rotation == 0.0f) {
        const CFloatPoint a = Transform(left, top);
        const CFloatPoint b = Transform(right, bottom);
        m_Target->FillRect(
            CRect{RoundFloatToInt(a.m_X), RoundFloatToInt(a.m_Y), RoundFloatToInt(b.m_X), RoundFloatToInt(b.m_Y)},
            tinted);
        return;
    }
    // A turned rectangle no longer fits a CRect, so its four transformed corners are joined in
    // order around the edge into a closed path.
    Corvane::CShape2D shape(1, 10);
    shape.MoveTo(Transform(left, top).m_X, Transform(left, top).m_Y);
    shape.LineTo(Transform(right, top).m_X, Transform(right, top).m_Y);
    shape.LineTo(Transform(right, bottom).m_X, Transform(right, bottom).m_Y);
    shape.LineTo(Transform(left, bottom).m_X, Transform(left, bottom).m_Y);
    shape.ClosePath();
    CShape2DFillRenderer renderer;
    // The renderer points to a local shape, which is valid only until this call returns.
    renderer.m_Shape = &shape;
    // The corners are already in the target's coordinates, hence scale 1 and position 0. Rendering
    // on m_Target rather than through this class's Render keeps the transform and tint from being
    // applied twice.
    renderer.m_Scale = 1.0f;
    renderer.m_X = 0.0f;
    renderer.m_Y = 0.0f;
    renderer.m_Color = tinted;
    m_Target->Render(renderer);
}

void COffsetRotateScaleProxyFrame::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const CColor& color)
{
    // The colour and end points are passed on unchanged, because DrawLineFloat transforms and
    // tints them.
    const uint32_t word = color.GetWord();
    DrawLineFloat(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2), &word,
                  1.0f);
}

void COffsetRotateScaleProxyFrame::DrawLineFloat(float x1, float y1, float x2, float y2, const uint32_t* colorWord,
                                                 float width)
{
    if (!colorWord)
        return;
    const CFloatPoint a = Transform(x1, y1);
    const CFloatPoint b = Transform(x2, y2);
    const uint32_t word = Tinted(ColorOfWord(*colorWord)).GetWord();
    CProxyFrame::DrawLineFloat(a.m_X, a.m_Y, b.m_X, b.m_Y, &word, width);
}

void COffsetRotateScaleProxyFrame::SetPixel(int32_t x, int32_t y, const CColor& color)
{
    // Only the position is transformed, so one pixel stays one pixel at any scale.
    const CFloatPoint at = Transform(static_cast<float>(x), static_cast<float>(y));
    CProxyFrame::SetPixel(RoundFloatToInt(at.m_X), RoundFloatToInt(at.m_Y), Tinted(color));
}
