#include "ui/WindowDrawingTarget.h"

#include "graphics/frames/proxies/OffsetClippedProxyFrame.h"
#include "graphics/frames/proxies/OpacityProxyFrame.h"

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
