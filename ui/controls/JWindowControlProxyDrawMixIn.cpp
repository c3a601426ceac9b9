/*
 * Draws a control at its owner's request: the frame's offset and clip are mapped to the control,
 * the given drawing runs, and both are put back. The focus frame or outline follows only while
 * input is enabled.
 */
#include "ui/controls/JWindowControlProxyDrawMixIn.h"

#include "graphics/frames/proxies/OffsetClippedProxyFrame.h"
#include "ui/JWindow.h"
#include "ui/JWindowDefaults.h"
#include "ui/WindowDrawingTarget.h"

bool CJWindowControlProxyDrawMixIn::IsInputEnabled()
{
    return m_InputEnabled;
}

void CJWindowControlProxyDrawMixIn::SetInputEnabled(bool enabled)
{
    m_InputEnabled = enabled;
}

void CJWindowControlProxyDrawMixIn::DrawControl(CJWindow& control, CFrameInterface* frame,
                                                const std::function<void(CFrameInterface*)>& draw)
{
    // Lives in this scope because offsetClip may refer to it until the mapping is restored.
    COffsetClippedProxyFrame ownOffsetClip;
    COffsetClippedProxyFrame* const offsetClip = &FindOrPutOffsetClip(frame, ownOffsetClip);
    const int32_t savedX = offsetClip->GetOffsetX();
    const int32_t savedY = offsetClip->GetOffsetY();
    const CRect savedClip = offsetClip->GetClipRect();
    MapWindowContent(*offsetClip, control);
    if (control.IsVisible())
        draw(frame);
    // Restored even when the control is invisible, and before the focus frame, which is drawn
    // under the caller's mapping.
    offsetClip->SetOffset(savedX, savedY);
    offsetClip->SetClipRect(savedClip);
    if (!m_InputEnabled)
        return;
    // Raised only around the frame calls, so IsDrawingFrame can tell them from outlines drawn by
    // the tree.
    m_DrawingFrame = true;
    if (control.IsActive() && GetJWindowDefaults().m_ShowFocusFrames)
        control.DrawFocusFrame(frame, control.GetFocusFrameColor());
    else if (control.IsOutlined())
        control.DrawFocusFrame(frame, control.GetOutlineColor());
    m_DrawingFrame = false;
}
