#include "graphics/frames/images/ImageLoadFilters.h"

#include "graphics/frames/filters/FrameFilter.h"
#include "graphics/frames/frame/FrameSettings.h"

// Faint alpha cleared, the frame cropped to what it shows, blending against black undone, the depth of new frames
// reached (dithered above 8 bits), then run-length preparation.
void BuildDefaultLoadChain(CFrameFilter& chain)
{
    chain.Add(3);
    chain.Add(6);
    chain.Add(7);
    chain.Add(GetDefaultBitDepth() == 8 ? 11 : 12);
    chain.Add(8);
}

bool ApplyLoadFilters(CFrame& frame, CFrameFilter* chain)
{
    if (chain)
        return chain->ApplyAll(frame);
    CFrameFilter defaultChain;
    BuildDefaultLoadChain(defaultChain);
    return defaultChain.ApplyAll(frame);
}

void RemoveBlackBlendingFilter(CFrameFilter* chain)
{
    if (chain)
        chain->Remove(kFilterRemoveBlackBlending);
}
