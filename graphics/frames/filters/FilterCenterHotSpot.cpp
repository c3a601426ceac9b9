/*
 * Shifts the frame's corner by half the given rectangle, rounding down: a width of 5 moves it left
 * by 2.
 */
#include "graphics/frames/filters/FilterCenterHotSpot.h"

#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"

bool CFilterCenterHotSpot::Apply(CFrame& frame, const CRect& rect)
{
    frame.SetCornerOffset(frame.GetLeft() - (rect.GetWidth() >> 1), frame.GetTop() - (rect.GetHeight() >> 1));
    return true;
}
