/*
 * Recreates the target frame at 32 bits and draws the source over it at equal size.
 */
#include "graphics/frames/Frame32Copy.h"

#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/Frame.h"
#include "graphics/frames/Rect.h"

#include <cstdint>

bool MakeFrame32Copy(const CFrameInterface& source, CFrame& copy)
{
    const int32_t width = source.GetWidth();
    const int32_t height = source.GetHeight();
    copy.FreeStorage();
    copy.Create(width, height, 32);
    if (!copy.HasPixels())
        return false;
    CBlitTypeList& list = GetBlitTypeList();
    const int32_t normal = list.Find("Normal", -1);
    // A failure here leaves the copy already recreated, its former content gone.
    if (normal < 0)
        return false;
    const CRect whole{0, 0, width, height};
    return copy.BlitRaw(source, whole, whole, *list.GetBlitType(normal));
}
