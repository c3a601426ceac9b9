/*
 * A placement kind, an anchor and two offsets become a rectangle in the parent's coordinates;
 * Place stores it through SetRect and then lets the parent grow around it, which GrowToFit can
 * carry further up. Scroll state sits in a record made on demand, and the getters answer zero or
 * null while there is none. SetContentSize and SetScrollPosition write to that record and then set
 * the unchanged rectangle again. UpdateScrollBars adds, removes and positions the bars, and the
 * row helpers follow sibling links from a first window to a last one.
 */
#include "ui/JWindow.h"

#include "core/input/MouseState.h"
#include "text/fonts/Font.h"
#include "ui/controls/JScrollBar.h"

#include <algorithm>
#include <memory>

// The window's geometry: placement kinds, growing to fit, rows, and the scroll record with its bars.

namespace {

bool SameRect(const CRect& a, const CRect& b)
{
    return a.m_Left == b.m_Left && a.m_Top == b.m_Top && a.m_Right == b.m_Right && a.m_Bottom == b.m_Bottom;
}

// Placement kinds that take their reference from the previous sibling rather than the anchor.
bool PlacesBySibling(int32_t kind)
{
    switch (kind) {
    case CJWindow::PlaceBelowPrevious:
    case CJWindow::PlaceBelowRightAlignedPrevious:
    case CJWindow::PlaceBelowCentredPrevious:
    case CJWindow::PlaceRightOfPrevious:
    case CJWindow::PlaceRightOfCentredPrevious:
    case CJWindow::PlaceRightOfBottomAlignedPrevious:
    case CJWindow::PlaceLeftOfPrevious:
    case CJWindow::PlaceAbovePrevious:
    case CJWindow::PlaceCentredOnPrevious:
        return true;
    default:
        return false;
    }
}

bool PlacesByReference(int32_t kind)
{
    return PlacesBySibling(kind) || kind == CJWindow::PlaceBelow || kind == CJWindow::PlaceBelowRightAligned ||
           kind == CJWindow::PlaceBelowCentred || kind == CJWindow::PlaceRightOf ||
           kind == CJWindow::PlaceRightOfCentred || kind == CJWindow::PlaceRightOfBottomAligned ||
           kind == CJWindow::PlaceLeftOf || kind == CJWindow::PlaceAbove || kind == CJWindow::PlaceCentredOn;
}

// GetScrollOffset returns a reference, so it needs an object that outlives the call when the
// window has no record.
const CJWindow::CPoint g_NoScroll;

} // namespace

// A record in this state says no more than having no record, which lets DropEmptyScrollRecord free
// it. A live bar keeps it, since the record holds the pointer to that bar.
bool CJWindow::CScrollRecord::IsAllZero() const
{
    return m_ScrollOffset.m_X == 0 && m_ScrollOffset.m_Y == 0 && m_ContentWidth == 0 && m_ContentHeight == 0 &&
           !m_ScrollingEnabled && !m_VerticalBar && !m_HorizontalBar;
}

// A placement offset in pixels: the default, or units unless the flags say pixels.
int32_t CJWindow::ToPixels(int32_t value, int32_t defaultValue, uint32_t flags) const
{
    // The default is already in pixels, so it is returned before any scaling. Otherwise, with a
    // unit of 4, an offset of 3 becomes 12 pixels.
    if (value == kDefaultOffset)
        return defaultValue;
    return (flags & LayoutPixelOffsets) ? value : value * GetUnit();
}

void CJWindow::Place(EPlacement kind, CJWindow* anchor, int32_t x, int32_t y, uint32_t flags)
{
    // The window's own layout flags are added to the caller's, so a call can switch a flag on but
    // not off.
    flags |= m_LayoutFlags;
    if (kind == PlaceKeepRect || !m_Parent)
        return;
    CJWindow& parent = *m_Parent;
    // A kind that measures from a window that is not there measures from the parent's corner, as PlaceBelowPrevious
    // does for the first child.
    CJWindow* const reference = PlacesBySibling(kind) ? m_PreviousSibling : anchor;
    if (PlacesByReference(kind) && !reference)
        kind = PlaceTopLeft;

    // Offsets left at the default become the parent's spacing, except for the kinds below: those
    // against the parent's edges use its margin.
    int32_t defaultX = parent.m_HorizontalSpacing;
    int32_t defaultY = parent.m_VerticalSpacing;
    switch (kind) {
    case PlaceTopLeft:
    case PlaceTopRight:
    case PlaceTopRightCorner:
    case PlaceBottomRight:
    case PlaceBottomLeft:
        defaultX = parent.m_Margin;
        defaultY = parent.m_Margin;
        break;
    // For these kinds x is a shift from an alignment or from the mouse, or is not used, so the
    // default has to be no shift rather than a gap.
    case PlaceBelowRightAligned:
    case PlaceBelowRightAlignedPrevious:
    case PlaceBesideParent:
    case PlaceAtMouse:
        defaultX = 0;
        break;
    default:
        break;
    }
    x = ToPixels(x, defaultX, flags);
    y = ToPixels(y, defaultY, flags);

    const int32_t w = GetWidth();
    // Not const, because PlaceBesideParent takes the parent's height.
    int32_t h = GetHeight();
    const int32_t pw = parent.GetWidth();
    const int32_t ph = parent.GetHeight();
    // The empty rectangle is not read by any case below: the kinds that use r were turned into
    // PlaceTopLeft above when they had no reference.
    const CRect r = reference ? reference->m_Rect : CRect{};
    int32_t left = m_Rect.m_Left;
    int32_t top = m_Rect.m_Top;
    switch (kind) {
    case PlaceTopLeft: left = parent.GetLeftInset() + x; top = parent.GetTopInset() + y; break;
    case PlaceTopRight: left = pw - w - x; top = parent.GetTopInset() + y; break;
    // Unlike PlaceTopRight, this measures from the parent's very top and ignores its top inset.
    case PlaceTopRightCorner: left = pw - w - x; top = y; break;
    case PlaceBottomRight: left = pw - w - x; top = ph - h - y; break;
    case PlaceAtOffsets:
        left = parent.GetLeftInset() + x;
        top = parent.GetTopInset() + y;
        if (flags & LayoutKeepInsideParent) {
            // std::clamp needs its lower limit to be no greater than its upper one, so a window as
            // large as the parent or larger goes to 0 instead.
            left = w < pw ? std::clamp(left, 0, pw - w) : 0;
            top = h < ph ? std::clamp(top, 0, ph - h) : 0;
        }
        break;
    case PlaceCentred: {
        const int32_t clipWidth = parent.m_ScreenClipRect.GetWidth();
        const int32_t clipHeight = parent.m_ScreenClipRect.GetHeight();
        left = (clipWidth - w) / 2;
        // A window taller than the visible area is lined up with its bottom edge and runs off the
        // top: height 500 in 400 gives a top of -100.
        top = h > clipHeight ? clipHeight - h : (clipHeight - h) / 2;
        break;
    }
    case PlaceBelow:
    case PlaceBelowPrevious: left = r.m_Left; top = r.m_Bottom + y; break;
    case PlaceBelowRightAligned:
    case PlaceBelowRightAlignedPrevious: left = r.m_Right - w + x; top = r.m_Bottom + y; break;
    case PlaceBelowCentred:
    case PlaceBelowCentredPrevious:
        // The reference gives only the vertical position; horizontally the window is centred in
        // the parent's visible width, and x is not used.
        left = (parent.m_ScreenClipRect.GetWidth() - w) / 2;
        top = r.m_Bottom + y;
        break;
    case PlaceRightOf:
    case PlaceRightOfPrevious: left = r.m_Right + x; top = r.m_Top; break;
    case PlaceRightOfCentred:
    // Lines up the vertical centres. A reference from 50 to 70 and a height of 30 give 50 - (30 -
    // 20) / 2 = 45, so the window spans 45 to 75 and both centres are at 60.
    case PlaceRightOfCentredPrevious: left = r.m_Right + x; top = r.m_Top - (h - r.GetHeight()) / 2; break;
    case PlaceRightOfBottomAligned:
    case PlaceRightOfBottomAlignedPrevious: left = r.m_Right + x; top = r.m_Bottom - h; break;
    case PlaceBesideParent: h = ph; left = pw; top = 0; break;
    case PlaceLeftOf:
    case PlaceLeftOfPrevious: left = r.m_Left - w - x; top = r.m_Top; break;
    case PlaceAtMouse: {
        CMouseState& mouse = GetMouseState();
        int32_t mouseX = 0;
        int32_t mouseY = 0;
        mouse.GetPosition(mouseX, mouseY);
        CJWindow* const root = GetTopParent();
        left = mouseX;
        top = mouseY;
        // The window opens to the left of the mouse when it would pass the top window's right edge
        // and has room on that side. In a width of 800, a window 200 wide with the mouse at 700
        // starts at 500. The vertical test works the same way.
        if (mouseX + w > root->GetWidth() && mouseX - w >= 0)
            left = mouseX - w;
        if (mouseY + h > root->GetHeight() && mouseY - h >= 0)
            top = mouseY - h;
        left += x;
        top += y;
        // With the lower limit applied last, a window larger than the parent ends at 0, where
        // std::clamp would have been given crossed limits.
        const int32_t clampedLeft = std::max(std::min(left, pw - w), 0);
        const int32_t clampedTop = std::max(std::min(top, ph - h), 0);
        // The mouse moves by as much as the window was pushed, which keeps their distance. With
        // the mouse at 600, x of 10 and a limit of 600, the window goes from 610 to 600 and the
        // mouse to 590.
        if (clampedLeft != left || clampedTop != top)
            mouse.SetPosition(mouseX + clampedLeft - left, mouseY + clampedTop - top);
        left = clampedLeft;
        top = clampedTop;
        break;
    }
    case PlaceBottomLeft: left = x; top = ph - h - y; break;
    case PlaceAbove:
    case PlaceAbovePrevious: left = r.m_Left + (r.GetWidth() - w) / 2; top = r.m_Top - h - y; break;
    case PlaceCentredOn:
    case PlaceCentredOnPrevious:
        left = r.m_Left + (r.GetWidth() - w) / 2;
        top = r.m_Top + (r.GetHeight() - h) / 2;
        break;
    default: break;
    }
    // The rectangle has to be stored before the parent grows, because GrowToFit reads it from the
    // child.
    SetRect(CRect{left, top, left + w, top + h});
    if (!(flags & LayoutNoGrowParent))
        parent.GrowToFit(this, (flags & LayoutGrowWithoutMargin) ? 0 : kDefaultOffset);
}

// Enlarges the window until the child's right and bottom edges, plus the margin, fit inside. It
// does not shrink the window or make room to the left or above. A margin other than the default is
// counted in units.
void CJWindow::GrowToFit(CJWindow* child, int32_t margin)
{
    const int32_t pixels = margin == kDefaultOffset ? m_Margin : margin * GetUnit();
    // With a width of 200, a margin of 8 pixels and a child ending at 210, the new width is 218.
    const int32_t w = std::max(GetWidth(), child->m_Rect.m_Right + pixels);
    const int32_t h = std::max(GetHeight(), child->m_Rect.m_Bottom + pixels);
    // An unchanged size also ends the climb through the parents, as they have nothing new to fit.
    if (w == GetWidth() && h == GetHeight())
        return;
    SetSize(w, h);
    if (m_Parent && !(m_Parent->m_LayoutFlags & LayoutNoGrowParent))
        m_Parent->GrowToFit(this, kDefaultOffset);
}

// Searches all descendants for one with exactly this screen rectangle; a mere overlap does not
// count. LoadPlacement relies on this to step a restored window off another one.
bool CJWindow::IsPlaceTaken(const CRect& screenRect, CJWindow* window) const
{
    for (CJWindow* child = m_FrontChild; child; child = child->m_NextSibling) {
        // The window being placed is skipped together with its children, or it would find its own
        // place taken.
        if (child == window)
            continue;
        if (SameRect(child->m_ScreenRect, screenRect))
            return true;
        if (child->m_FrontChild && child->IsPlaceTaken(screenRect, window))
            return true;
    }
    return false;
}

// Clears the caller's pointer before destroying the bar, so code that runs during Destroy and asks
// for the bar gets null rather than a dying window.
void CJWindow::DeleteScrollBar(CJWindow*& bar)
{
    CJWindow* const doomed = bar;
    bar = nullptr;
    if (doomed)
        doomed->Destroy();
}

// Decides which bars are needed, makes or deletes them, and only then positions them, since the
// rectangle and range of each bar depend on whether the other exists.
void CJWindow::UpdateScrollBars()
{
    CScrollRecord& scroll = GetScrollRecord();
    const int32_t w = GetWidth();
    const int32_t h = GetHeight();
    const int32_t contentWidth = m_ContentWidth;
    const int32_t contentHeight = m_ContentHeight;
    const int32_t t = kScrollBarThickness;

    // A horizontal bar takes height away, so it can force a vertical one. If the thickness were
    // 16, a height of 100 would hold content 90 high, but not in the 84 left once wide content
    // brings in a horizontal bar.
    bool vertical = h < contentHeight || (h < contentHeight + t && w < contentWidth);
    // The reverse case: a vertical bar takes width, so content that just fitted across may now
    // need a horizontal bar.
    bool horizontal = vertical ? w < contentWidth + t : w < contentWidth;
    // Too small a window shows no bar rather than a bar with no room beside it.
    const bool verticalFits = w > (horizontal ? 2 * t : t) && h > (horizontal ? 4 * t : 3 * t);
    const bool horizontalFits = h > (vertical ? 2 * t : t) && w > (vertical ? 4 * t : 3 * t);
    // Both fits were judged by the bars wanted above, so dropping one bar here does not win room
    // for the other.
    vertical = vertical && verticalFits;
    horizontal = horizontal && horizontalFits;

    if (!vertical) {
        DeleteScrollBar(scroll.m_VerticalBar);
        // Without a bar the user could not scroll back, so the offset returns to the start.
        scroll.m_ScrollOffset.m_Y = 0;
    } else if (!scroll.m_VerticalBar) {
        CJWindow* const created = CJScrollBar::CreateFor(*this, true);
        // Recorded before AddChild, so that anything AddChild reaches which asks for the vertical
        // bar or the client width already sees it.
        scroll.m_VerticalBar = created;
        // The flags keep the bar from enlarging the window it belongs to; its rectangle is worked
        // out further down.
        AddChild(created, PlaceKeepRect, nullptr, kDefaultOffset, kDefaultOffset,
                 LayoutNoGrowParent | LayoutGrowWithoutMargin);
    }
    if (!horizontal) {
        DeleteScrollBar(scroll.m_HorizontalBar);
        scroll.m_ScrollOffset.m_X = 0;
    } else if (!scroll.m_HorizontalBar) {
        CJWindow* const created = CJScrollBar::CreateFor(*this, false);
        scroll.m_HorizontalBar = created;
        AddChild(created, PlaceKeepRect, nullptr, kDefaultOffset, kDefaultOffset,
                 LayoutNoGrowParent | LayoutGrowWithoutMargin);
    }

    const CPoint offset = scroll.m_ScrollOffset;
    if (CJWindow* const bar = scroll.m_VerticalBar) {
        CRect rect{w - kScrollBarThickness, GetTopInset(), w, scroll.m_HorizontalBar ? h - kScrollBarThickness : h};
        // Children lie in content coordinates, which move with scrolling. Adding the offset back
        // holds the bar at the window's edge.
        rect.Offset(offset.m_X, offset.m_Y);
        if (!SameRect(rect, bar->m_Rect))
            bar->SetRect(rect);
        // The window holds only bars that CJScrollBar::CreateFor made.
        static_cast<CJScrollBar*>(bar)->SetContentRange(contentHeight - GetClientHeight(), offset.m_Y);
    }
    if (CJWindow* const bar = scroll.m_HorizontalBar) {
        CRect rect{GetLeftInset(), h - kScrollBarThickness, scroll.m_VerticalBar ? w - kScrollBarThickness : w, h};
        rect.Offset(offset.m_X, offset.m_Y);
        if (!SameRect(rect, bar->m_Rect))
            bar->SetRect(rect);
        static_cast<CJScrollBar*>(bar)->SetContentRange(contentWidth - GetClientWidth(), offset.m_X);
    }
}

CJWindow* CJWindow::GetVerticalScrollBar() const
{
    return m_Scroll ? m_Scroll->m_VerticalBar : nullptr;
}

CJWindow* CJWindow::GetHorizontalScrollBar() const
{
    return m_Scroll ? m_Scroll->m_HorizontalBar : nullptr;
}

// Width left for content after the vertical bar and the left inset. The value changes when a bar
// comes or goes, so it should be read again after UpdateScrollBars.
int32_t CJWindow::GetClientWidth() const
{
    return GetWidth() - (GetVerticalScrollBar() ? kScrollBarThickness : 0) - GetLeftInset();
}

int32_t CJWindow::GetClientHeight() const
{
    return GetHeight() - (GetHorizontalScrollBar() ? kScrollBarThickness : 0) - GetTopInset();
}

// Screen position relative to the window, plus the scroll offset. With the window at 100 and
// scrolled by 40, a point at 130 is at 70 in the content.
CJWindow::CPoint CJWindow::ToContentPoint(const CPoint& screenPoint) const
{
    const CPoint& scroll = GetScrollOffset();
    return CPoint{screenPoint.m_X + scroll.m_X - m_ScreenRect.m_Left,
                  screenPoint.m_Y + scroll.m_Y - m_ScreenRect.m_Top};
}

int32_t CJWindow::GetScrollX() const
{
    return GetScrollOffset().m_X;
}

int32_t CJWindow::GetScrollY() const
{
    return GetScrollOffset().m_Y;
}

const CJWindow::CPoint& CJWindow::GetScrollOffset() const
{
    return m_Scroll ? m_Scroll->m_ScrollOffset : g_NoScroll;
}

// Creates the record on first use. The setters that call this finish with DropEmptyScrollRecord,
// so that a window which does not scroll carries no record.
CJWindow::CScrollRecord& CJWindow::GetScrollRecord()
{
    if (!m_Scroll)
        m_Scroll = std::make_unique<CScrollRecord>();
    return *m_Scroll;
}

// References obtained from GetScrollRecord are dead once this has freed the record, so it comes
// last in its callers.
void CJWindow::DropEmptyScrollRecord()
{
    if (m_Scroll && m_Scroll->IsAllZero())
        m_Scroll.reset();
}

void CJWindow::SetContentSize(int32_t w, int32_t h)
{
    CScrollRecord& scroll = GetScrollRecord();
    if (scroll.m_ContentWidth != w || scroll.m_ContentHeight != h) {
        scroll.m_ContentWidth = w;
        scroll.m_ContentHeight = h;
        SetRect(m_Rect);
    }
    DropEmptyScrollRecord();
}

// Limits the position to the content and sets the rectangle again even if the offset ends up the
// same.
void CJWindow::SetScrollPosition(int32_t x, int32_t y)
{
    CScrollRecord& scroll = GetScrollRecord();
    // A content size of 0 means that no size was given, and that direction then has no upper
    // limit. Otherwise content of 500 in a client width of 300 stops at 200.
    if (scroll.m_ContentWidth)
        x = std::min(x, scroll.m_ContentWidth - GetClientWidth());
    if (scroll.m_ContentHeight)
        y = std::min(y, scroll.m_ContentHeight - GetClientHeight());
    // Raising to 0 has to follow the upper limit, which is negative when the content is smaller
    // than the client area.
    scroll.m_ScrollOffset = CPoint{std::max(x, 0), std::max(y, 0)};
    SetRect(m_Rect);
    DropEmptyScrollRecord();
}

void CJWindow::SetScrollX(int32_t x)
{
    if (x != GetScrollX())
        SetScrollPosition(x, GetScrollY());
}

void CJWindow::SetScrollY(int32_t y)
{
    if (y != GetScrollY())
        SetScrollPosition(GetScrollX(), y);
}

// Turning scrolling on only sets the flag; the bars themselves are made in UpdateScrollBars.
// Turning it off deletes them at once but leaves the offset, and an offset other than zero keeps
// the record.
void CJWindow::EnableScrollBars(bool on)
{
    CScrollRecord& scroll = GetScrollRecord();
    scroll.m_ScrollingEnabled = on;
    if (!on) {
        DeleteScrollBar(scroll.m_VerticalBar);
        DeleteScrollBar(scroll.m_HorizontalBar);
    }
    DropEmptyScrollRecord();
}

// Gives the siblings from first to last, both included, the width of the widest.
void CJWindow::EqualizeWidths(CJWindow* first, CJWindow* last)
{
    int32_t widest = 0;
    CJWindow* window = first;
    for (; window; window = window->m_NextSibling) {
        widest = std::max(widest, window->GetWidth());
        if (window == last)
            break;
    }
    // The walk ran out before meeting last, or first was null: nothing is changed. Past this point
    // last is known to be reachable, which is why the second loop has no null test.
    if (!window)
        return;
    for (window = first;; window = window->m_NextSibling) {
        window->SetWidth(widest);
        if (window == last)
            break;
    }
}

// Centres the siblings from first to last in the space between x and the right edge. Like
// EqualizeWidths, it does nothing if last cannot be reached from first.
void CJWindow::LayoutRow(CJWindow* first, CJWindow* last, int32_t x, bool alignBottom, bool equalize,
                         int32_t spacing, bool growParent)
{
    if (spacing == kDefaultRowSpacing)
        spacing = m_HorizontalSpacing;
    int32_t count = 0;
    int32_t widest = 0;
    CJWindow* window = first;
    for (; window; window = window->m_NextSibling) {
        ++count;
        widest = std::max(widest, window->GetWidth());
        if (window == last)
            break;
    }
    if (!window)
        return;
    int32_t totalSpacing = spacing * (count - 1);
    // Widths are evened out only if the row still fits. Widths of 40, 60 and 50 with spacing 5 and
    // margin 10 need 10 + 180 + 20 = 210, so a window 200 wide leaves them as they are.
    if (equalize && GetWidth() >= totalSpacing + count * widest + 2 * m_Margin)
        EqualizeWidths(first, last);
    // Summed afresh because EqualizeWidths may just have changed the widths.
    int32_t widths = 0;
    for (window = first;; window = window->m_NextSibling) {
        widths += window->GetWidth();
        if (window == last)
            break;
    }
    if (growParent) {
        if (GetWidth() < widths + totalSpacing + 2 * m_Margin)
            SetWidth(widths + totalSpacing + 2 * m_Margin);
    } else if (GetWidth() < widths + totalSpacing) {
        // A row too wide for a window that may not grow gives up its gaps. If the widths alone are
        // still too much, the row starts further left than the centring otherwise would and may
        // begin below x.
        spacing = 0;
        totalSpacing = 0;
    }
    const int32_t total = widths + totalSpacing;
    // With x at 0, a window 200 wide and a total of 160, the row starts at 20; widths of 40, 60
    // and 50 with spacing 5 then start at 20, 65 and 130 and end at 180.
    int32_t left = x + (GetWidth() - total - x) / 2;
    // The first window's height sets one top for the whole row when it is aligned to the bottom.
    const int32_t bottomTop = GetHeight() - m_Margin - first->GetHeight();
    for (window = first;; window = window->m_NextSibling) {
        window->SetPosition(left, alignBottom ? bottomTop : window->m_Rect.m_Top);
        left += window->GetWidth() + spacing;
        if (window == last)
            break;
    }
}

// Only narrows: text wider than the window leaves the width alone, as does a missing font.
void CJWindow::FitWidthToText(const CJString& text)
{
    if (!m_Font)
        return;
    const int32_t width = m_Font->GetStringWidth(text);
    if (width < GetWidth())
        SetWidth(width);
}

// Gives the visible part of the area for children, inside the insets and bars, in content
// coordinates. On false, out has not been converted and should not be used.
bool CJWindow::GetChildArea(int32_t insetX, int32_t insetY, CRect& out) const
{
    CRect area{GetLeftInset() + insetX, GetTopInset() + insetY,
               GetWidth() - (GetVerticalScrollBar() ? kScrollBarThickness : 0) - insetX,
               GetHeight() - (GetHorizontalScrollBar() ? kScrollBarThickness : 0) - insetY};
    // The clip rectangle is in screen coordinates, so the area has to be moved there before the
    // two are intersected.
    area.Offset(m_ScreenRect.m_Left, m_ScreenRect.m_Top);
    if (!out.Intersect(area, m_ScreenClipRect))
        return false;
    const CPoint& scroll = GetScrollOffset();
    // The same conversion as in ToContentPoint, applied to a rectangle.
    out.Offset(scroll.m_X - m_ScreenRect.m_Left, scroll.m_Y - m_ScreenRect.m_Top);
    return true;
}
