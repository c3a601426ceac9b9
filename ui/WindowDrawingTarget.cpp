/*
 * Finds or supplies the proxy that shifts and clips a window's drawing, then sets it up for one
 * window.
 */
#include "ui/WindowDrawingTarget.h"

#include "graphics/frames/proxies/OffsetClippedProxyFrame.h"
#include "graphics/frames/proxies/OpacityProxyFrame.h"
#include "ui/JWindow.h"

COffsetClippedProxyFrame& FindOrPutOffsetClip(CFrameInterface*& frame, COffsetClippedProxyFrame& own)
{
    if (COffsetClippedProxyFrame* const found = FindOffsetClip(frame))
        return *found;
    // The target must be set before the frame is replaced, or the proxy would target itself.
    own.SetTarget(frame);
    frame = &own;
    return own;
}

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

void MapWindowContent(COffsetClippedProxyFrame& offsetClip, const CJWindow& window)
{
    // A window at screen x 100 scrolled by 30 gets offset -70, which puts content x 30 at screen x
    // 100.
    offsetClip.SetOffset(window.GetScrollX() - window.GetScreenRect().m_Left,
                         window.GetScrollY() - window.GetScreenRect().m_Top);
    offsetClip.SetClipRect(window.GetContentClipRect());
}
