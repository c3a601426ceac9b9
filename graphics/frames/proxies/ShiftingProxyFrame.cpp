/*
 * Turns proxy coordinates into target coordinates by subtracting the offset, then drops or trims
 * what falls outside the limit before the base class passes the call on. The limit is in target
 * coordinates, so the move has to come before the clip in every path. Derived kinds steer all of
 * this through the offset, GetClip and GetLimit. Renderables follow GetClip, while blits,
 * rectangles, lines and pixels follow GetLimit.
 */
#include "graphics/frames/proxies/ShiftingProxyFrame.h"

#include "graphics/frames/frame/RenderableObject.h"

namespace {

// Two overloads under one name let the template below pick the integer or the float clipper from
// its coordinate type.
bool ClipLineTo(const CRect& limit, int32_t* x1, int32_t* y1, int32_t* x2, int32_t* y2)
{
    return ClipLine(limit, x1, y1, x2, y2);
}

bool ClipLineTo(const CRect& limit, float* x1, float* y1, float* x2, float* y2)
{
    return ClipLineFloat(limit, x1, y1, x2, y2);
}

// The line moved by (-dx, -dy) and clipped to the limit (null: none); false when nothing of it is left.
template <class T>
bool LineToTarget(T& x1, T& y1, T& x2, T& y2, int32_t dx, int32_t dy, const CRect* limit)
{
    x1 -= static_cast<T>(dx);
    x2 -= static_cast<T>(dx);
    y1 -= static_cast<T>(dy);
    y2 -= static_cast<T>(dy);
    return !limit || ClipLineTo(*limit, &x1, &y1, &x2, &y2);
}

} // namespace

bool CShiftingProxyFrame::ToTarget(const CRect& rect, CRect& moved) const
{
    moved = rect;
    moved.Offset(-m_X, -m_Y);
    CRect limit;
    // With offset 10 and a limit from 0 to 35, a rectangle from 30 to 50 moves to 20 to 40 and is
    // cut to 20 to 35. The test for emptiness is made only with a limit; without one an empty
    // rectangle is passed on too.
    return !GetLimit(limit) || (ClipRect(limit, moved) && !moved.IsEmpty());
}

bool CShiftingProxyFrame::Reaches(int32_t x, int32_t y) const
{
    CRect limit;
    return !GetLimit(limit) || limit.Contains(x, y);
}

// This class leaves ClearRect itself alone, so a plain ClearRect goes on unmoved and unlimited.
void CShiftingProxyFrame::ProxyClearRect(const CRect& rect)
{
    CRect moved;
    if (ToTarget(rect, moved))
        CProxyFrame::ClearRect(moved);
}

bool CShiftingProxyFrame::Blit(const CFrameInterface& source, const CRect& sourceRect, const CRect& destinationRect,
                               CBlitType& blitType)
{
    CRect clippedSource = sourceRect;
    CRect clippedDestination = destinationRect;
    // Only the destination moves, as the source rectangle is in the source frame's own
    // coordinates. The clip below takes both rectangles, so that they are trimmed together and the
    // remaining pixels stay matched.
    clippedDestination.Offset(-m_X, -m_Y);
    CRect limit;
    if (GetLimit(limit) && !ClipRectWithOffset(limit, clippedSource, clippedDestination))
        return false;
    return CProxyFrame::Blit(source, clippedSource, clippedDestination, blitType);
}

bool CShiftingProxyFrame::Render(CRenderableObject& renderable)
{
    // The old values are saved and put back because adding the offset again could round a float
    // position differently.
    const float oldX = renderable.m_X;
    const float oldY = renderable.m_Y;
    const uint8_t oldClipped = renderable.m_Clipped;
    const CRect oldClip = renderable.m_Clip;
    renderable.m_X -= static_cast<float>(m_X);
    renderable.m_Y -= static_cast<float>(m_Y);
    CRect clip;
    if (GetClip(clip)) {
        renderable.m_Clipped = 1;
        // The kind's clip is already in target coordinates and is not moved, unlike the
        // renderable's own clip below.
        renderable.m_Clip = clip;
    } else if (renderable.m_Clipped) {
        renderable.m_Clip.Offset(-m_X, -m_Y);
    }
    const bool drawn = CProxyFrame::Render(renderable);
    renderable.m_X = oldX;
    renderable.m_Y = oldY;
    renderable.m_Clipped = oldClipped;
    renderable.m_Clip = oldClip;
    return drawn;
}

void CShiftingProxyFrame::FillRect(const CRect& rect, const CColor& color)
{
    CRect moved;
    if (ToTarget(rect, moved))
        CProxyFrame::FillRect(moved, color);
}

void CShiftingProxyFrame::RemapRect(const CRect& rect, const CPaletteRemap& remap)
{
    CRect moved;
    if (ToTarget(rect, moved))
        CProxyFrame::RemapRect(moved, remap);
}

void CShiftingProxyFrame::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const CColor& color)
{
    CRect limit;
    // The coordinates are this method's own copies, so moving and trimming them in place does not
    // reach the caller.
    if (LineToTarget(x1, y1, x2, y2, m_X, m_Y, GetLimit(limit) ? &limit : nullptr))
        CProxyFrame::DrawLine(x1, y1, x2, y2, color);
}

void CShiftingProxyFrame::DrawLineFloat(float x1, float y1, float x2, float y2, const uint32_t* colorWord,
                                        float width)
{
    CRect limit;
    if (LineToTarget(x1, y1, x2, y2, m_X, m_Y, GetLimit(limit) ? &limit : nullptr))
        CProxyFrame::DrawLineFloat(x1, y1, x2, y2, colorWord, width);
}

void CShiftingProxyFrame::SetPixel(int32_t x, int32_t y, const CColor& color)
{
    // Reaches expects a target point, so the offset is taken off before the test as well as for
    // the call.
    if (Reaches(x - m_X, y - m_Y))
        CProxyFrame::SetPixel(x - m_X, y - m_Y, color);
}

uint32_t CShiftingProxyFrame::GetPixel(int32_t x, int32_t y) const
{
    return Reaches(x - m_X, y - m_Y) ? CProxyFrame::GetPixel(x - m_X, y - m_Y) : 0;
}

bool CShiftingProxyFrame::IsOpaqueAt(int32_t x, int32_t y) const
{
    return Reaches(x - m_X, y - m_Y) && CProxyFrame::IsOpaqueAt(x - m_X, y - m_Y);
}

bool CShiftingProxyFrame::GetPixelColor(int32_t x, int32_t y, CColor& color) const
{
    // Outside the limit the target is not asked and the colour stays as the caller passed it.
    return Reaches(x - m_X, y - m_Y) && CProxyFrame::GetPixelColor(x - m_X, y - m_Y, color);
}
