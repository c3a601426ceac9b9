/*
 * Reports the target's rectangle moved by the offset, in the proxy's own coordinates.
 */
#include "graphics/frames/proxies/OffsetProxyFrame.h"

#include "graphics/frames/frame/Rect.h"

TATTERLY_IMPLEMENT_CLASS(COffsetProxyFrame, CProxyFrame, 0.0f, nullptr)

void COffsetProxyFrame::GetRect(CRect& rect) const
{
    CProxyFrame::GetRect(rect);
    rect.Offset(m_X, m_Y);
}
