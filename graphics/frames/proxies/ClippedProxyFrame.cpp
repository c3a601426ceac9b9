/*
 * Keeps one clip rectangle in the target's coordinates, takes it afresh from each target that is
 * set, and reports it cut to the target's current rectangle.
 */
#include "graphics/frames/proxies/ClippedProxyFrame.h"

TATTERLY_IMPLEMENT_CLASS(CClippedProxyFrame, CProxyFrame, 0.0f, nullptr)

CClippedProxyFrame::CClippedProxyFrame(CFrameInterface* target) : CShiftingProxyFrame(target)
{
    ConstructMembers();
    if (target)
        target->GetRect(m_Clip);
}

void CClippedProxyFrame::SetTarget(CFrameInterface* target)
{
    // A clip set earlier is dropped here, so SetClipRect has to follow SetTarget.
    m_Clip = CRect{};
    if (target)
        target->GetRect(m_Clip);
    CProxyFrame::SetTarget(target);
}

bool CClippedProxyFrame::GetClip(CRect& clip) const
{
    clip = m_Clip;
    return true;
}

void CClippedProxyFrame::GetRect(CRect& rect) const
{
    CRect targetRect;
    CProxyFrame::GetRect(targetRect);
    rect = m_Clip;
    if (!ClipRect(targetRect, rect) || rect.IsEmpty()) {
        rect.m_Right = rect.m_Left;
        rect.m_Bottom = rect.m_Top;
    }
}
