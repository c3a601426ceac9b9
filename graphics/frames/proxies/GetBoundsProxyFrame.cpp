/*
 * Measures the area that drawings cover by joining the rectangle of each one into m_Bounds, which
 * only grows. With a target the calls are forwarded as well as measured. Without one the queries
 * describe a huge surface, so that code which cuts its drawing to the frame does not cut away what
 * is to be measured.
 */
#include "graphics/frames/proxies/GetBoundsProxyFrame.h"

#include "core/math/MathTables.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/RenderableObject.h"

#include <algorithm>

TATTERLY_IMPLEMENT_CLASS(CGetBoundsProxyFrame, CProxyFrame, 1.0f, nullptr)

namespace {

// As large as a surface gets, with room left for the offsets of proxies over it: a rectangle of this size centred
// on the origin, moved by any coordinate the frames use, neither overflows nor runs out of range.
constexpr int32_t kUnbounded = CRect::kLargestCoordinate;

} // namespace

void CGetBoundsProxyFrame::Grow(const CRect& rect)
{
    JoinBounds(m_Bounds, rect);
}

bool CGetBoundsProxyFrame::Blit(const CFrameInterface& source, const CRect& sourceRect, const CRect& destinationRect,
                                CBlitType& blitType)
{
    // The destination counts whether or not the target's blit succeeds, unlike Render, which
    // counts only what the target reports as drawn.
    Grow(destinationRect);
    return m_Target ? CProxyFrame::Blit(source, sourceRect, destinationRect, blitType) : true;
}

bool CGetBoundsProxyFrame::Render(CRenderableObject& renderable)
{
    if (m_Target) {
        const bool drawn = CProxyFrame::Render(renderable);
        if (drawn)
            Grow(renderable.m_DrawnBounds);
        return drawn;
    }
    // The renderable runs with its visible flag off and is used only for the m_DrawnBounds it
    // holds afterwards. The flag belongs to the caller, so the old value is put back.
    const uint8_t oldVisible = renderable.m_Visible;
    renderable.m_Visible = 0;
    renderable.RenderTo(*this);
    renderable.m_Visible = oldVisible;
    Grow(renderable.m_DrawnBounds);
    return true;
}

void CGetBoundsProxyFrame::FillRect(const CRect& rect, const CColor& color)
{
    CProxyFrame::FillRect(rect, color);
    Grow(rect);
}

void CGetBoundsProxyFrame::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const CColor& color)
{
    CProxyFrame::DrawLine(x1, y1, x2, y2, color);
    Grow(CRect{x1, y1, x2, y2});
}

void CGetBoundsProxyFrame::DrawLineFloat(float x1, float y1, float x2, float y2, const uint32_t* colorWord, float width)
{
    CProxyFrame::DrawLineFloat(x1, y1, x2, y2, colorWord, width);
    // Half the width is added on every side and the result rounded outwards. A line from (10.2, 5)
    // to (4, 5) of width 1 gives left 3, top 4, right 11 and bottom 6.
    const float h = width * 0.5f;
    Grow(CRect{std::min(FloorToInt(x1 - h), FloorToInt(x2 - h)), std::min(FloorToInt(y1 - h), FloorToInt(y2 - h)),
               std::max(CeilToInt(x1 + h), CeilToInt(x2 + h)), std::max(CeilToInt(y1 + h), CeilToInt(y2 + h))});
}

void CGetBoundsProxyFrame::SetPixel(int32_t x, int32_t y, const CColor& color)
{
    CProxyFrame::SetPixel(x, y, color);
    Grow(CRect{x, y, x, y});
}

uint8_t* CGetBoundsProxyFrame::GetPixels() const
{
    return m_Target ? CProxyFrame::GetPixels() : nullptr;
}

int32_t CGetBoundsProxyFrame::GetBytesPerPixel() const
{
    return m_Target ? CProxyFrame::GetBytesPerPixel() : 32;
}

int32_t CGetBoundsProxyFrame::GetPitch() const
{
    return m_Target ? CProxyFrame::GetPitch() : kUnbounded;
}

int32_t CGetBoundsProxyFrame::GetWidth() const
{
    return m_Target ? CProxyFrame::GetWidth() : kUnbounded;
}

int32_t CGetBoundsProxyFrame::GetHeight() const
{
    return m_Target ? CProxyFrame::GetHeight() : kUnbounded;
}

int32_t CGetBoundsProxyFrame::GetLeft() const
{
    return m_Target ? CProxyFrame::GetLeft() : 0;
}

int32_t CGetBoundsProxyFrame::GetTop() const
{
    return m_Target ? CProxyFrame::GetTop() : 0;
}

bool CGetBoundsProxyFrame::GetPixelColor(int32_t x, int32_t y, CColor& color) const
{
    if (m_Target)
        return CProxyFrame::GetPixelColor(x, y, color);
    color.Set(0, 0, 0, 0);
    return false;
}

void CGetBoundsProxyFrame::GetRect(CRect& rect) const
{
    if (m_Target)
        CProxyFrame::GetRect(rect);
    else
        rect = CRect{-kUnbounded / 2, -kUnbounded / 2, kUnbounded / 2, kUnbounded / 2};
}
