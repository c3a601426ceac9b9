/*
 * Trims a frame by copying its content bounds into a new frame and taking over that storage.
 */
#include "graphics/frames/filters/FilterCropColor0.h"

#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"

bool CFilterCropColor0::Apply(CFrame& frame, const CRect&)
{
    const int32_t left = frame.GetLeft();
    const int32_t top = frame.GetTop();
    // With the hot spot at the corner, pixel and hot-spot coordinates agree.
    frame.SetCornerOffset(0, 0);
    CRect bounds;
    frame.GetContentBounds(bounds);
    if (bounds.m_Left == 0 && bounds.m_Top == 0 && bounds.m_Right == frame.GetWidth() &&
        bounds.m_Bottom == frame.GetHeight()) {
        // Nothing to trim, so only the offset cleared above has to be put back.
        frame.SetCornerOffset(left, top);
        return true;
    }
    if (bounds.GetWidth() <= 0) {
        frame.FreeStorage();
        return true;
    }
    CFrame cropped;
    cropped.CopyFrom(frame, bounds);
    frame.TakeStorage(cropped);
    // With an old left of -10 and 3 empty columns trimmed, the new left is -7.
    frame.SetCornerOffset(left + bounds.m_Left, top + bounds.m_Top);
    return true;
}
