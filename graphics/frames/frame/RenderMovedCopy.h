#pragma once

#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/frame/RenderableObject.h"

// The transforming proxies draw a changed copy of a renderable they know, so the caller's stays as it was: the copy
// is moved to the mapped position, changed, and drawn by the target. What the copy covered is handed back, so that
// a caller that measures drawings (a bounds proxy) sees it on its own renderable.
template <class Renderer, class Change>
bool RenderMovedCopy(CFrameInterface* target, Renderer& renderable, const CFrameInterface::CFloatPoint& at,
                     Change change)
{
    Renderer copy(renderable);
    copy.m_X = at.m_X;
    copy.m_Y = at.m_Y;
    change(copy);
    const bool drawn = target->Render(copy);
    renderable.m_DrawnBounds = copy.m_DrawnBounds;
    return drawn;
}

// A renderable the proxies cannot copy is drawn itself at the mapped position and put back where it was.
inline bool RenderMovedInPlace(CFrameInterface* target, CRenderableObject& renderable,
                               const CFrameInterface::CFloatPoint& at)
{
    const float oldX = renderable.m_X;
    const float oldY = renderable.m_Y;
    renderable.m_X = at.m_X;
    renderable.m_Y = at.m_Y;
    const bool drawn = target->Render(renderable);
    renderable.m_X = oldX;
    renderable.m_Y = oldY;
    return drawn;
}
