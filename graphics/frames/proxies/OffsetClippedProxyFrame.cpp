#include "graphics/frames/proxies/OffsetClippedProxyFrame.h"

#include "graphics/frames/frame/RenderableObject.h"

TATTERLY_IMPLEMENT_CLASS(COffsetClippedProxyFrame, CProxyFrame, 1.0f, nullptr)

COffsetClippedProxyFrame::COffsetClippedProxyFrame(CFrameInterface* target)
{
    ConstructMembers();
    SetTarget(target);
}

void COffsetClippedProxyFrame::SetTarget(CFrameInterface* target)
{
    m_OffsetPart.SetTarget(&m_ClipPart);
    m_ClipPart.SetTarget(target);
    CProxyFrame::SetTarget(target);
}

void COffsetClippedProxyFrame::SetOffset(int32_t x, int32_t y)
{
    m_X = x;
    m_Y = y;
    m_OffsetPart.SetOffset(x, y);
}

void COffsetClippedProxyFrame::SetClipRect(const CRect& clip)
{
    CRect moved = clip;
    moved.Offset(-m_X, -m_Y);
    m_ClipPart.SetClipRect(moved);
}

CRect COffsetClippedProxyFrame::GetClipRect() const
{
    CRect clip = m_ClipPart.GetClipRect();
    clip.Offset(m_X, m_Y);
    return clip;
}

CRect COffsetClippedProxyFrame::GetLimit() const
{
    CRect limit;
    m_ClipPart.GetRect(limit);
    return limit;
}

bool COffsetClippedProxyFrame::ToTarget(const CRect& rect, CRect& limited) const
{
    limited = rect;
    limited.Offset(-m_X, -m_Y);
    return ClipRect(GetLimit(), limited) && !limited.IsEmpty();
}

void COffsetClippedProxyFrame::ProxyClearRect(const CRect& rect)
{
    CRect limited;
    if (ToTarget(rect, limited))
        CProxyFrame::ClearRect(limited);
}

bool COffsetClippedProxyFrame::Blit(const CFrameInterface& source, const CRect& sourceRect,
                                    const CRect& destinationRect, CBlitType& blitType)
{
    CRect clippedSource = sourceRect;
    CRect clippedDestination = destinationRect;
    clippedDestination.Offset(-m_X, -m_Y);
    if (!ClipRectWithOffset(GetLimit(), clippedSource, clippedDestination))
        return false;
    return CProxyFrame::Blit(source, clippedSource, clippedDestination, blitType);
}

bool COffsetClippedProxyFrame::Render(CRenderableObject& renderable)
{
    const float oldX = renderable.m_X;
    const float oldY = renderable.m_Y;
    renderable.m_X -= static_cast<float>(m_X);
    renderable.m_Y -= static_cast<float>(m_Y);
    const bool drawn = m_ClipPart.Render(renderable);
    renderable.m_X = oldX;
    renderable.m_Y = oldY;
    return drawn;
}

void COffsetClippedProxyFrame::FillRect(const CRect& rect, const CColor& color)
{
    CRect limited;
    if (ToTarget(rect, limited))
        CProxyFrame::FillRect(limited, color);
}

void COffsetClippedProxyFrame::RemapRect(const CRect& rect, const CPaletteRemap& remap)
{
    CRect limited;
    if (ToTarget(rect, limited))
        CProxyFrame::RemapRect(limited, remap);
}

void COffsetClippedProxyFrame::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const CColor& color)
{
    x1 -= m_X;
    x2 -= m_X;
    y1 -= m_Y;
    y2 -= m_Y;
    if (ClipLine(GetLimit(), &x1, &y1, &x2, &y2))
        CProxyFrame::DrawLine(x1, y1, x2, y2, color);
}

void COffsetClippedProxyFrame::DrawLineFloat(float x1, float y1, float x2, float y2, const uint32_t* colorWord,
                                             float width)
{
    const float dx = static_cast<float>(m_X);
    const float dy = static_cast<float>(m_Y);
    x1 -= dx;
    x2 -= dx;
    y1 -= dy;
    y2 -= dy;
    if (ClipLineFloat(GetLimit(), &x1, &y1, &x2, &y2))
        CProxyFrame::DrawLineFloat(x1, y1, x2, y2, colorWord, width);
}

void COffsetClippedProxyFrame::SetPixel(int32_t x, int32_t y, const CColor& color)
{
    if (LimitContains(x, y))
        CProxyFrame::SetPixel(x - m_X, y - m_Y, color);
}

uint32_t COffsetClippedProxyFrame::GetPixel(int32_t x, int32_t y) const
{
    return LimitContains(x, y) ? CProxyFrame::GetPixel(x - m_X, y - m_Y) : 0;
}

bool COffsetClippedProxyFrame::IsOpaqueAt(int32_t x, int32_t y) const
{
    return LimitContains(x, y) && CProxyFrame::IsOpaqueAt(x - m_X, y - m_Y);
}

bool COffsetClippedProxyFrame::GetPixelColor(int32_t x, int32_t y, CColor& color) const
{
    return LimitContains(x, y) && CProxyFrame::GetPixelColor(x - m_X, y - m_Y, color);
}

void COffsetClippedProxyFrame::GetRect(CRect& rect) const
{
    rect = GetLimit();
    rect.Offset(m_X, m_Y);
}
