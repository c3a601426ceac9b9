#include "graphics/frames/frame/RenderableObject.h"

#include "graphics/frames/frame/Frame.h"

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CRenderableObject, CObject, 1.0f, nullptr)

CRenderableObject::CRenderableObject()
{
    ConstructMembers();
    m_Color.Set(255, 255, 255, 255);
}

CRenderableObject::CRenderableObject(const CRenderableObject& other)
    : CObject(), m_Flags(other.m_Flags), m_Color(other.m_Color), m_X(other.m_X), m_Y(other.m_Y),
      m_Visible(other.m_Visible), m_Clipped(other.m_Clipped), m_Clip(other.m_Clip), m_DrawnBounds(other.m_DrawnBounds)
{
    ConstructMembers();
}

bool CRenderableObject::GetColorAt(int32_t x, int32_t y, CColor* color)
{
    // A colour no renderer is likely to draw, fully transparent, tells whether anything landed on the probe.
    constexpr uint8_t probeRed = 250, probeGreen = 0, probeBlue = 250, probeAlpha = 0;
    CFrame probe;
    // Without the probe's one pixel nothing can be told about the colour there.
    if (probe.Create(1, 1, 32) == 0)
        return false;
    probe.SetCornerOffset(x, y);
    CColor fill;
    fill.Set(probeRed, probeGreen, probeBlue, probeAlpha);
    probe.Fill(fill);
    RenderTo(probe);
    CColor drawn;
    probe.GetPixelColor(x, y, drawn);
    if (drawn.m_Red == probeRed && drawn.m_Green == probeGreen && drawn.m_Blue == probeBlue &&
        drawn.m_Alpha == probeAlpha)
        return false;
    if (color)
        color->SetRGBACurrentPalette(drawn.m_Red, drawn.m_Green, drawn.m_Blue, drawn.m_Alpha);
    return true;
}
