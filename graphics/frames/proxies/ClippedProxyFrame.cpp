#include "graphics/frames/proxies/ClippedProxyFrame.h"

#include "graphics/frames/frame/RenderableObject.h"

TATTERLY_IMPLEMENT_CLASS(CClippedProxyFrame, CProxyFrame, 0.0f, nullptr)

CClippedProxyFrame::CClippedProxyFrame(CFrameInterface* target) : CProxyFrame(target)
{
    ConstructMembers();
    if (target)
        target->GetRect(m_Clip);
}

void CClippedProxyFrame::SetTarget(CFrameInterface* target)
{
    m_Clip = CRect{};
    if (target)
        target->GetRect(m_Clip);
    CProxyFrame::SetTarget(target);
}

void CClippedProxyFrame::ProxyClearRect(const CRect& rect)
{
    CRect clipped = rect;
    if (ClipRect(m_Clip, clipped) && !clipped.IsEmpty())
        CProxyFrame::ClearRect(clipped);
}

bool CClippedProxyFrame::Blit(const CFrameInterface& source, const CRect& sourceRect, const CRect& destinationRect,
                              CBlitType& blitType)
{
    CRect clippedSource = sourceRect;
    CRect clippedDestination = destinationRect;
    if (!ClipRectWithOffset(m_Clip, clippedSource, clippedDestination))
        return false;
    return CProxyFrame::Blit(source, clippedSource, clippedDestination, blitType);
}

bool CClippedProxyFrame::Render(CRenderableObject& renderable)
{
    const uint8_t oldClipped = renderable.m_Clipped;
    const CRect oldClip = renderable.m_Clip;
    renderable.m_Clipped = 1;
    renderable.m_Clip = m_Clip;
    const bool drawn = CProxyFrame::Render(renderable);
    renderable.m_Clipped = oldClipped;
    renderable.m_Clip = oldClip;
    return drawn;
}

void CClippedProxyFrame::FillRect(const CRect& rect, const CColor& color)
{
    CRect clipped = rect;
    if (ClipRect(m_Clip, clipped) && !clipped.IsEmpty())
        CProxyFrame::FillRect(clipped, color);
}

void CClippedProxyFrame::RemapRect(const CRect& rect, const CPaletteRemap& remap)
{
    CRect clipped = rect;
    if (ClipRect(m_Clip, clipped) && !clipped.IsEmpty())
        CProxyFrame::RemapRect(clipped, remap);
}

void CClippedProxyFrame::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const CColor& color)
{
    if (ClipLine(m_Clip, &x1, &y1, &x2, &y2))
        CProxyFrame::DrawLine(x1, y1, x2, y2, color);
}

void CClippedProxyFrame::DrawLineFloat(float x1, float y1, float x2, float y2, const uint32_t* colorWord, float width)
{
    if (ClipLineFloat(m_Clip, &x1, &y1, &x2, &y2))
        CProxyFrame::DrawLineFloat(x1, y1, x2, y2, colorWord, width);
}

void CClippedProxyFrame::SetPixel(int32_t x, int32_t y, const CColor& color)
{
    if (m_Clip.Contains(x, y))
        CProxyFrame::SetPixel(x, y, color);
}

uint32_t CClippedProxyFrame::GetPixel(int32_t x, int32_t y) const
{
    return m_Clip.Contains(x, y) ? CProxyFrame::GetPixel(x, y) : 0;
}

bool CClippedProxyFrame::IsOpaqueAt(int32_t x, int32_t y) const
{
    return m_Clip.Contains(x, y) && CProxyFrame::IsOpaqueAt(x, y);
}

bool CClippedProxyFrame::GetPixelColor(int32_t x, int32_t y, CColor& color) const
{
    return m_Clip.Contains(x, y) && CProxyFrame::GetPixelColor(x, y, color);
}

void CClippedProxyFrame::GetRect(CRect& rect) const
{
    CRect targetRect;
    CProxyFrame::GetRect(targetRect);
    rect = m_Clip;
    if (!ClipRect(targetRect, rect) || rect.IsEmpty()) {
        rect.m_Right = rect.m_Left;
        rect.m_Bottom = rect.m_Top;
    }
}
