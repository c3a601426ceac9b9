#include "graphics/frames/proxies/OffsetProxyFrame.h"

#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/frame/RenderableObject.h"

TATTERLY_IMPLEMENT_CLASS(COffsetProxyFrame, CProxyFrame, 0.0f, nullptr)

CRect COffsetProxyFrame::Moved(const CRect& rect) const
{
    CRect moved = rect;
    moved.Offset(-m_X, -m_Y);
    return moved;
}

void COffsetProxyFrame::ProxyClearRect(const CRect& rect)
{
    CProxyFrame::ClearRect(Moved(rect));
}

bool COffsetProxyFrame::Blit(const CFrameInterface& source, const CRect& sourceRect, const CRect& destinationRect,
                             CBlitType& blitType)
{
    return CProxyFrame::Blit(source, sourceRect, Moved(destinationRect), blitType);
}

bool COffsetProxyFrame::Render(CRenderableObject& renderable)
{
    // A clip set by a proxy above this one is in this proxy's coordinates: it moves with the position, or whatever
    // is drawn through a clip and an offset lands outside its own clip.
    const float oldX = renderable.m_X;
    const float oldY = renderable.m_Y;
    const CRect oldClip = renderable.m_Clip;
    renderable.m_X -= static_cast<float>(m_X);
    renderable.m_Y -= static_cast<float>(m_Y);
    if (renderable.m_Clipped)
        renderable.m_Clip = Moved(oldClip);
    const bool drawn = CProxyFrame::Render(renderable);
    renderable.m_X = oldX;
    renderable.m_Y = oldY;
    renderable.m_Clip = oldClip;
    return drawn;
}

void COffsetProxyFrame::FillRect(const CRect& rect, const CColor& color)
{
    CProxyFrame::FillRect(Moved(rect), color);
}

void COffsetProxyFrame::RemapRect(const CRect& rect, const CPaletteRemap& remap)
{
    CProxyFrame::RemapRect(Moved(rect), remap);
}

void COffsetProxyFrame::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const CColor& color)
{
    CProxyFrame::DrawLine(x1 - m_X, y1 - m_Y, x2 - m_X, y2 - m_Y, color);
}

void COffsetProxyFrame::DrawLineFloat(float x1, float y1, float x2, float y2, const uint32_t* colorWord, float width)
{
    const float dx = static_cast<float>(m_X);
    const float dy = static_cast<float>(m_Y);
    CProxyFrame::DrawLineFloat(x1 - dx, y1 - dy, x2 - dx, y2 - dy, colorWord, width);
}

void COffsetProxyFrame::SetPixel(int32_t x, int32_t y, const CColor& color)
{
    CProxyFrame::SetPixel(x - m_X, y - m_Y, color);
}

uint32_t COffsetProxyFrame::GetPixel(int32_t x, int32_t y) const
{
    return CProxyFrame::GetPixel(x - m_X, y - m_Y);
}

bool COffsetProxyFrame::IsOpaqueAt(int32_t x, int32_t y) const
{
    return CProxyFrame::IsOpaqueAt(x - m_X, y - m_Y);
}

bool COffsetProxyFrame::GetPixelColor(int32_t x, int32_t y, CColor& color) const
{
    return CProxyFrame::GetPixelColor(x - m_X, y - m_Y, color);
}

void COffsetProxyFrame::GetRect(CRect& rect) const
{
    CProxyFrame::GetRect(rect);
    rect.Offset(m_X, m_Y);
}
