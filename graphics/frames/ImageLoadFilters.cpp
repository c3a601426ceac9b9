#include "graphics/frames/ImageLoadFilters.h"

// The filter chain arrives with the frame filters; until then a decoded frame is used as it is.

bool ApplyLoadFilters(CFrame& frame, CFrameFilter* chain)
{
    (void)frame;
    (void)chain;
    return true;
}

void RemoveBlackBlendingFilter(CFrameFilter* chain)
{
    (void)chain;
}
