/*
 * Places a frame in a destination by position, angle, scale, flips and pivot, and answers which
 * source pixel lies under a destination point. Drawing hands the whole object to CFrame::BlitX.
 * Picking goes the other way: GetColorAt maps the point back through InverseTransformPoint, rounds
 * it and reads the frame.
 */
#include "graphics/frames/frame/BlitXParams.h"

#include "core/math/MathTables.h"
#include "graphics/frames/frame/Frame.h"

#include <cmath>

TATTERLY_IMPLEMENT_CLASS(CBlitXParams, CRenderableObject, 1.0f, nullptr)

void RotateVector(CFrameInterface::CFloatPoint& vector, float radians)
{
    float sine = 0.0f, cosine = 1.0f;
    SinCos(radians, &sine, &cosine);
    // Both old coordinates are kept because the second result still needs the x from before the
    // turn.
    const float x = vector.m_X;
    const float y = vector.m_Y;
    vector.m_X = x * cosine - y * sine;
    vector.m_Y = x * sine + y * cosine;
}

int32_t RoundFloatToInt(float value)
{
    // Without this test NaN would come out as 2147483520, since fmin returns its numeric operand.
    if (std::isnan(value))
        return 0;
    // 2147483520 is the largest float below 2^31.
    return static_cast<int32_t>(std::lrintf(std::fmax(-2147483648.0f, std::fmin(value, 2147483520.0f))));
}

CBlitXParams::CBlitXParams()
{
    ConstructMembers();
}

CBlitXParams::CBlitXParams(CFrame* frame, float x, float y, float angle, float scaleX, float scaleY,
                           const CColor& color, uint32_t flags, float pivotX, float pivotY, bool visible)
    : m_Frame(frame), m_Angle(angle), m_ScaleX(scaleX), m_ScaleY(scaleY), m_PivotX(pivotX), m_PivotY(pivotY)
{
    ConstructMembers();
    m_X = x;
    m_Y = y;
    m_Color = color;
    m_Flags = flags;
    m_Visible = visible ? 1 : 0;
}

CBlitXParams::CBlitXParams(const CBlitXParams& other)
    : CRenderableObject(other), m_Frame(other.m_Frame),
      m_SubRect(other.m_SubRect), m_Reserved{other.m_Reserved[0], other.m_Reserved[1]}, m_Angle(other.m_Angle),
      m_ScaleX(other.m_ScaleX), m_ScaleY(other.m_ScaleY), m_PivotX(other.m_PivotX), m_PivotY(other.m_PivotY)
{
    ConstructMembers();
}

void CBlitXParams::RenderTo(CFrameInterface& destination)
{
    CFrame::BlitX(destination, *this);
}

bool CBlitXParams::HasSubRect() const
{
    return m_SubRect.m_Left != 0.0f || m_SubRect.m_Top != 0.0f || m_SubRect.m_Right != 0.0f ||
           m_SubRect.m_Bottom != 0.0f;
}

CFrameInterface::CFloatPoint CBlitXParams::InverseTransformPoint(const CFrameInterface::CFloatPoint& point) const
{
    // The drawing steps are undone in reverse order. With position (100, 50), angle 0, scales 2,
    // pivot (8, 8) and no flip, the point (110, 50) becomes (10, 0), then (5, 0), then (13, 8).
    // Both scales must be non-zero.
    CFrameInterface::CFloatPoint p{point.m_X - m_X, point.m_Y - m_Y};
    RotateVector(p, -m_Angle * kRadiansPerDegree);
    if (m_Flags & FlipHorizontal)
        p.m_X = -p.m_X;
    if (m_Flags & FlipVertical)
        p.m_Y = -p.m_Y;
    p.m_X = p.m_X / m_ScaleX + m_PivotX;
    p.m_Y = p.m_Y / m_ScaleY + m_PivotY;
    return p;
}

bool CBlitXParams::GetColorAt(int32_t x, int32_t y, CColor* color)
{
    // A drawing with a vanished scale covers nothing, and its inverse would divide by zero.
    if (!m_Frame || !(m_ScaleX > 0.0f) || !(m_ScaleY > 0.0f))
        return false;
    const CFrameInterface::CFloatPoint source =
        InverseTransformPoint(CFrameInterface::CFloatPoint{static_cast<float>(x), static_cast<float>(y)});
    CColor pixel;
    pixel.Set(0, 0, 0, 0);
    // GetPixelColor gives a fully transparent colour outside the frame, so a miss needs no test of
    // its own here.
    m_Frame->GetPixelColor(RoundFloatToInt(source.m_X), RoundFloatToInt(source.m_Y), pixel);
    if (color)
        *color = pixel;
    return pixel.m_Alpha != 0;
}
