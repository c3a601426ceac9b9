/*
 * Maps what is drawn through it with one centre, offset and scale, then hands the result to the
 * target in the target's own coordinates. Rectangles, lines and pixels have their points mapped
 * and go on through the base class. Bitmap blits and renderables also need their size scaled, so
 * they go to the target as render calls. Each path maps exactly once, which is why the overrides
 * call the base class or the target and not each other, except that DrawLine leaves the mapping to
 * DrawLineFloat.
 */
#include "graphics/frames/proxies/ScaledOffsetProxyFrame.h"

#include "core/math/MathTables.h"
#include "graphics/blit/shapes/CircleRenderer.h"
#include "graphics/blit/shapes/Shape2DFillRenderer.h"
#include "graphics/blit/shapes/Shape2DOutlineRenderer.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/FrameBlitParams.h"
#include "graphics/frames/frame/RenderMovedCopy.h"

TATTERLY_IMPLEMENT_CLASS(CScaledOffsetProxyFrame, CProxyFrame, 1.0f, nullptr)

CScaledOffsetProxyFrame::CScaledOffsetProxyFrame(CFrameInterface* target)
{
    ConstructMembers();
    // Goes through SetTarget and not the base constructor, because that is where the centre is
    // worked out.
    SetTarget(target);
}

void CScaledOffsetProxyFrame::SetTarget(CFrameInterface* target)
{
    // A null target keeps the previous centre. A new target overwrites a centre given by
    // SetCenter, so SetCenter has to come after it.
    if (target) {
        m_CenterX = static_cast<float>(target->GetWidth()) * 0.5f;
        m_CenterY = static_cast<float>(target->GetHeight()) * 0.5f;
    }
    CProxyFrame::SetTarget(target);
}

void CScaledOffsetProxyFrame::SetScaleAndOffset(float scale, float offsetX, float offsetY)
{
    m_Scale = scale;
    m_OffsetX = offsetX;
    m_OffsetY = offsetY;
}

void CScaledOffsetProxyFrame::SetCenter(float x, float y)
{
    m_CenterX = x;
    m_CenterY = y;
}

CFrameInterface::CFloatPoint CScaledOffsetProxyFrame::MapPoint(const CFloatPoint& point) const
{
    // With centre 320, offset 10 and scale 2, x = 350 lands at 320 + (350 - 320 - 10) * 2 = 360.
    // The point at centre + offset, here 330, lands on the centre itself.
    return CFloatPoint{m_CenterX + (point.m_X - m_CenterX - m_OffsetX) * m_Scale,
                       m_CenterY + (point.m_Y - m_CenterY - m_OffsetY) * m_Scale};
}

CRect CScaledOffsetProxyFrame::MapRect(const CRect& rect) const
{
    const CFloatPoint topLeft = MapPoint(CFloatPoint{static_cast<float>(rect.m_Left), static_cast<float>(rect.m_Top)});
    const CFloatPoint bottomRight =
        MapPoint(CFloatPoint{static_cast<float>(rect.m_Right), static_cast<float>(rect.m_Bottom)});
    // Rounds outwards: about centre 0 with no offset and scale 0.5, edges 1 and 5 map to 0.5 and
    // 2.5 and become 0 and 3. The corners keep their order only while the scale is not negative.
    return CRect{FloorToInt(topLeft.m_X), FloorToInt(topLeft.m_Y), CeilToInt(bottomRight.m_X),
                 CeilToInt(bottomRight.m_Y)};
}

bool CScaledOffsetProxyFrame::Blit(const CFrameInterface& source, const CRect& sourceRect, const CRect& destinationRect,
                                   CBlitType& blitType)
{
    CFrame* const frame = AsBitmapFrame(source);
    if (!frame || !m_Target)
        return CProxyFrame::Blit(source, sourceRect, destinationRect, blitType);
    CBlitXParams params;
    MakeFrameBlitParams(params, *frame, sourceRect, destinationRect, blitType);
    const CFloatPoint at = MapPoint(CFloatPoint{params.m_X, params.m_Y});
    params.m_X = at.m_X;
    params.m_Y = at.m_Y;
    params.m_ScaleX = m_Scale;
    params.m_ScaleY = m_Scale;
    params.m_Clipped = 1;
    // The clip is the target's rectangle as it stands, not mapped, because the position above is
    // already in target coordinates.
    GetRect(params.m_Clip);
    // Straight to the target: this class's own Render would map the position and scale the size a
    // second time.
    return m_Target->Render(params);
}

bool CScaledOffsetProxyFrame::Render(CRenderableObject& renderable)
{
    if (!m_Target)
        return false;
    const CFloatPoint at = MapPoint(CFloatPoint{renderable.m_X, renderable.m_Y});
    const float scale = m_Scale;
    // Each kind keeps its size in a different field, so each needs its own cast. The scale is
    // applied to the copy, and the caller's renderable keeps its size for the next draw.
    if (auto* const circle = dynamic_cast<CCircleRenderer*>(&renderable))
        return RenderMovedCopy(m_Target, *circle, at, [scale](CCircleRenderer& copy) { copy.m_Radius *= scale; });
    if (auto* const params = dynamic_cast<CBlitXParams*>(&renderable)) {
        return RenderMovedCopy(m_Target, *params, at, [scale](CBlitXParams& copy) {
            copy.m_ScaleX *= scale;
            copy.m_ScaleY *= scale;
        });
    }
    if (auto* const fill = dynamic_cast<CShape2DFillRenderer*>(&renderable))
        return RenderMovedCopy(m_Target, *fill, at, [scale](CShape2DFillRenderer& copy) { copy.m_Scale *= scale; });
    if (auto* const outline = dynamic_cast<CShape2DOutlineRenderer*>(&renderable)) {
        return RenderMovedCopy(m_Target, *outline, at,
                               [scale](CShape2DOutlineRenderer& copy) { copy.m_Scale *= scale; });
    }
    // A kind not listed above is moved but drawn at its own size.
    return RenderMovedInPlace(m_Target, renderable, at);
}

void CScaledOffsetProxyFrame::FillRect(const CRect& rect, const CColor& color)
{
    CProxyFrame::FillRect(MapRect(rect), color);
}

void CScaledOffsetProxyFrame::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const CColor& color)
{
    // A local holds the word because DrawLineFloat takes a pointer to it. The end points go in
    // unmapped, and the width stays 1 at every scale.
    const uint32_t word = color.GetWord();
    DrawLineFloat(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2), &word,
                  1.0f);
}

void CScaledOffsetProxyFrame::DrawLineFloat(float x1, float y1, float x2, float y2, const uint32_t* colorWord,
                                            float width)
{
    const CFloatPoint a = MapPoint(CFloatPoint{x1, y1});
    const CFloatPoint b = MapPoint(CFloatPoint{x2, y2});
    CProxyFrame::DrawLineFloat(a.m_X, a.m_Y, b.m_X, b.m_Y, colorWord, width);
}

void CScaledOffsetProxyFrame::SetPixel(int32_t x, int32_t y, const CColor& color)
{
    // One call sets one target pixel at any scale: at scale 2, neighbouring pixels land two apart.
    const CFloatPoint at = MapPoint(CFloatPoint{static_cast<float>(x), static_cast<float>(y)});
    CProxyFrame::SetPixel(RoundFloatToInt(at.m_X), RoundFloatToInt(at.m_Y), color);
}
