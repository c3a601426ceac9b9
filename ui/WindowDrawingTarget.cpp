#include "ui/WindowDrawingTarget.h"

#include "graphics/frames/OffsetClippedProxyFrame.h"
#include "graphics/frames/OpacityProxyFrame.h"

COffsetClippedProxyFrame* FindOffsetClip(CFrameInterface* frame)
{
    while (frame) {
        if (auto* const offsetClip = dynamic_cast<COffsetClippedProxyFrame*>(frame))
            return offsetClip;
        auto* const opacity = dynamic_cast<COpacityProxyFrame*>(frame);
        if (!opacity)
            return nullptr;
        frame = opacity->GetTarget();
    }
    return nullptr;
}
