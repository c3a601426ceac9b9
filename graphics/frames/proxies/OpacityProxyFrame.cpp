/*
 * Multiplies the alpha of drawings by one factor and forwards them to the target. Blits fade
 * through the opacity of the blit type, renderables through their colour, and fills, lines and
 * pixels through Faded. The blit type and the renderable belong to the caller, so their old values
 * are put back after the call. Clears, byte fills and remaps are not overridden and pass unfaded.
 */
#include "graphics/frames/proxies/OpacityProxyFrame.h"

#include "graphics/blit/BlitType.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/RenderableObject.h"

#include <cmath>

TATTERLY_IMPLEMENT_CLASS(COpacityProxyFrame, CProxyFrame, 1.0f, nullptr)

CColor COpacityProxyFrame::Faded(const CColor& color) const
{
    CColor faded;
    // The factor is capped at 1, so it cannot raise the alpha. At 0.5 an alpha of 255 gives 127.5,
    // which lrintf in its default mode rounds to the even 128, while Render cuts it to 127.
    faded.Set(color.m_Red, color.m_Green, color.m_Blue,
              static_cast<int32_t>(std::lrintf(std::fmin(m_Opacity, 1.0f) * static_cast<float>(color.m_Alpha))));
    return faded;
}

bool COpacityProxyFrame::Blit(const CFrameInterface& source, const CRect& sourceRect, const CRect& destinationRect,
                              CBlitType& blitType)
{
    if (!IsVisible())
        return false;
    const float oldOpacity = blitType.GetOpacity();
    // Multiplied into the existing opacity, so 0.5 on top of 0.5 gives 0.25. The factor is not
    // capped here as it is for colours.
    blitType.SetOpacity(oldOpacity * m_Opacity);
    const bool drawn = CProxyFrame::Blit(source, sourceRect, destinationRect, blitType);
    blitType.SetOpacity(oldOpacity);
    return drawn;
}

bool COpacityProxyFrame::Render(CRenderableObject& renderable)
{
    if (!IsVisible())
        return false;
    const CColor oldColor = renderable.m_Color;
    const CColor& c = oldColor;
    renderable.m_Color.SetRGBACurrentPalette(
        c.m_Red, c.m_Green, c.m_Blue, static_cast<int32_t>(std::fmin(m_Opacity, 1.0f) * static_cast<float>(c.m_Alpha)));
    const bool drawn = CProxyFrame::Render(renderable);
    renderable.m_Color = oldColor;
    return drawn;
}

void COpacityProxyFrame::Fill(const CColor& color)
{
    if (IsVisible())
        CProxyFrame::Fill(Faded(color));
}

void COpacityProxyFrame::FillRect(const CRect& rect, const CColor& color)
{
    if (IsVisible())
        CProxyFrame::FillRect(rect, Faded(color));
}

void COpacityProxyFrame::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const CColor& color)
{
    if (IsVisible())
        CProxyFrame::DrawLine(x1, y1, x2, y2, Faded(color));
}

void COpacityProxyFrame::DrawLineFloat(float x1, float y1, float x2, float y2, const uint32_t* colorWord, float width)
{
    // The word is read below, so a null one has to stop here.
    if (!IsVisible() || !colorWord)
        return;
    CColor color;
    color.Set(static_cast<int32_t>((*colorWord >> 16) & 0xFF), static_cast<int32_t>((*colorWord >> 8) & 0xFF),
              static_cast<int32_t>(*colorWord & 0xFF), static_cast<int32_t>(*colorWord >> 24));
    const uint32_t faded = Faded(color).GetWord();
    CProxyFrame::DrawLineFloat(x1, y1, x2, y2, &faded, width);
}

void COpacityProxyFrame::SetPixel(int32_t x, int32_t y, const CColor& color)
{
    if (IsVisible())
        CProxyFrame::SetPixel(x, y, Faded(color));
}
