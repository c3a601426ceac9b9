/*
 * Joins an offset with a clip that an inner clipped proxy on the same target holds in the target's
 * coordinates. Rectangles given to it lose the offset, and those it reports gain it again.
 */
#include "graphics/frames/proxies/OffsetClippedProxyFrame.h"

TATTERLY_IMPLEMENT_CLASS(COffsetClippedProxyFrame, CProxyFrame, 1.0f, nullptr)

COffsetClippedProxyFrame::COffsetClippedProxyFrame(CFrameInterface* target)
{
    ConstructMembers();
    SetTarget(target);
}

void COffsetClippedProxyFrame::SetTarget(CFrameInterface* target)
{
    m_ClipPart.SetTarget(target);
    CProxyFrame::SetTarget(target);
}

void COffsetClippedProxyFrame::SetOffset(int32_t x, int32_t y)
{
    m_X = x;
    m_Y = y;
}

void COffsetClippedProxyFrame::SetClipRect(const CRect& clip)
{
    CRect moved = clip;
    // With offset (10, 20) the clip 15, 25, 40, 50 is stored as 5, 5, 30, 30. A later SetOffset
    // does not move the stored one.
    moved.Offset(-m_X, -m_Y);
    m_ClipPart.SetClipRect(moved);
}

CRect COffsetClippedProxyFrame::GetClipRect() const
{
    CRect clip = m_ClipPart.GetClipRect();
    clip.Offset(m_X, m_Y);
    return clip;
}

bool COffsetClippedProxyFrame::GetClip(CRect& clip) const
{
    clip = m_ClipPart.GetClipRect();
    return true;
}

bool COffsetClippedProxyFrame::GetLimit(CRect& limit) const
{
    m_ClipPart.GetRect(limit);
    return true;
}

void COffsetClippedProxyFrame::GetRect(CRect& rect) const
{
    GetLimit(rect);
    rect.Offset(m_X, m_Y);
}
