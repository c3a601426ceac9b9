/*
 * Draws a borrowed picture at the point it is given. The item neither copies nor deletes the
 * frame, so the frame must outlive it; with a null frame, GetBounds still sets a defined, default
 * rectangle.
 */
#include "editor/browsers/FrameImageBrowserItemBridge.h"

#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/frame/Frame.h"

CFrameImageBrowserItemBridge::CFrameImageBrowserItemBridge(CVirtualTree* tree, int32_t data, CFrame* frame)
    : CImageBrowserItemBridge(tree, data), m_Frame(frame)
{
}

void CFrameImageBrowserItemBridge::Draw(CFrameInterface& destination, const CRect::CPoint& point)
{
    if (m_Frame)
        destination.BlitAt(*m_Frame, point.m_X, point.m_Y, GetBlitTrans());
}

void CFrameImageBrowserItemBridge::GetBounds(CRect& bounds)
{
    if (m_Frame)
        m_Frame->GetRect(bounds);
    else
        bounds = CRect{};
}
