/*
 * Turns a left-button drag into sideways moves of the bar. The first OnMouse with the button down
 * records where the bar was grabbed, and later ones move it within the limits and notify the
 * parent.
 */
#include "editor/browsers/SplitBarVertical.h"

#include <algorithm>

namespace {

constexpr int32_t kSplitBarSide = 8;
// Cursor table entries: "Can Move X Cursor" and "Moving X Cursor".
constexpr int32_t kCanMoveXCursor = 7;
constexpr int32_t kMovingXCursor = 8;

} // namespace

CSplitBarVertical::CSplitBarVertical(CJWindow* parent) : CJWindow(parent)
{
    SetText(CJString("Split Bar"));
    SetSize(kSplitBarSide, kSplitBarSide);
}

void CSplitBarVertical::SetLimits(int32_t minimumX, int32_t maximumX)
{
    m_MinimumX = minimumX;
    // Keeps the range valid for std::clamp, which needs minimum <= maximum; a reversed pair pins
    // the bar at the minimum.
    m_MaximumX = std::max(minimumX, maximumX);
}

bool CSplitBarVertical::OnMouse(const CPoint& point, const CPoint& delta, uint32_t buttons, int32_t& cursor)
{
    if (!(buttons & 1u)) {
        m_Dragging = false;
        return false;
    }
    cursor = kMovingXCursor;
    if (!m_Dragging) {
        m_Dragging = true;
        m_GrabX = point.m_X - GetScreenRect().m_Left;
        return true;
    }
    if (delta.m_X == 0)
        return true;
    const CRect& rect = GetRect();
    // Turns the screen position into the parent's coordinates: with left 40, screen left 100, grab
    // 3 and the mouse at 113, x is 50.
    const int32_t x =
        std::clamp(rect.m_Left + point.m_X - GetScreenRect().m_Left - m_GrabX, m_MinimumX, m_MaximumX);
    if (x != rect.m_Left) {
        SetPosition(x, rect.m_Top);
        NotifyParent(ChildChanged);
    }
    return true;
}

int32_t CSplitBarVertical::GetCursor(const CPoint&) const
{
    return m_Dragging ? kMovingXCursor : kCanMoveXCursor;
}
