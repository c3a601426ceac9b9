// How mouse and keyboard input travels through the window tree: who gets a press, capture, releases, moves with
// hover and cursor choice, the wheel, keyboard focus, Tab and hot keys.
#include "ui/JWindow.h"

#include "core/input/KeyboardState.h"
#include "core/input/MouseButton.h"
#include "core/input/MouseState.h"
#include "core/input/TypedKey.h"
#include "core/messages/GamePlugIn.h"
#include "core/messages/Message.h"
#include "core/strings/StringRoutines.h"
#include "ui/CursorTable.h"
#include "ui/JWindowDefaults.h"
#include "ui/ScreenWindow.h"
#include "ui/services/ScreenWindowService.h"
#include "ui/ModifierKeys.h"
#include "ui/ToolkitSounds.h"

#include <algorithm>
#include <cstdint>

namespace {

// The root screen window of the window's tree, or null for a tree that has none (a test's, a browser sample's).
CScreenWindow* FindScreenWindow(CJWindow& window)
{
    return static_cast<CScreenWindow*>(window.GetScreenWindowOf());
}

// Whether `later` comes after `window` among their parent's children, toward the back.
bool LiesBehind(const CJWindow& window, const CJWindow& later)
{
    for (const CJWindow* sibling = window.GetNextSibling(); sibling; sibling = sibling->GetNextSibling())
        if (sibling == &later)
            return true;
    return false;
}

// The window holding the keyboard's focus under the window: the end of its path of active front children; null when
// the window itself is not active.
const CJWindow* FocusUnder(const CJWindow& window)
{
    if (!window.IsActive())
        return nullptr;
    const CJWindow* focus = &window;
    while (focus->GetFrontChild() && focus->GetFrontChild()->IsActive())
        focus = focus->GetFrontChild();
    return focus;
}

// The control a window is part of, which the player chooses as a whole: the nearest tab stop from the window up, or
// the window itself when none is.
const CJWindow& ControlOf(const CJWindow& window)
{
    for (const CJWindow* control = &window; control; control = control->GetParent())
        if (control->IsTabStop())
            return *control;
    return window;
}

} // namespace

bool CJWindow::OnDoubleClick(int32_t button, const CPoint& point, bool& handled)
{
    for (CJWindow* child = m_FrontChild; child; child = child->m_NextSibling) {
        const bool modal = child->m_Modal;
        if (child->m_Visible && child->m_Enabled &&
            (child->m_ScreenClipRect.Contains(point) || (modal && child == m_FrontChild))) {
            if (child->OnDoubleClick(button, point, handled))
                return true;
        }
        if (modal)
            break;
    }
    return false;
}

bool CJWindow::OnMouseDown(int32_t button, const CPoint& point)
{
    // Children are visited in the order they had when the press came, so a child raised on the way is not visited
    // twice.
    CJWindow* child = m_FrontChild;
    CJWindow* const first = child;
    bool raised = false;
    while (child) {
        CJWindow* const next = child->m_NextSibling;
        const bool modal = child->m_Modal;
        if (child->m_Visible && child->m_Enabled &&
            (child->m_ScreenClipRect.Contains(point) || (modal && child == first))) {
            if (child != m_FrontChild && !raised && RaisesChildOnClick()) {
                raised = true;
                BringChildToFront(child);
            }
            if (child->OnMouseDown(button, point))
                return true;
        }
        if (modal)
            break;
        // The raise rotated the ring: the windows that were in front of the child now follow the former back child.
        child = next == first && raised ? nullptr : next;
    }

    m_PressPoint = point;
    m_DragDistance = 0;
    const bool wasActive = m_Active;
    int32_t cursor = -1;
    const uint32_t bit = static_cast<uint32_t>(MouseButtonBit(button));
    if (!OnMouse(point, CPoint{}, bit, cursor))
        return false;
    // A window that closed or handed the focus on while taking the press does not hold the button.
    if (!(wasActive && !m_Active))
        m_CapturedButtons = static_cast<uint8_t>(m_CapturedButtons | bit);
    if (cursor >= 0)
        ApplyCursorImage(cursor);
    return true;
}

bool CJWindow::OnMouseUp(int32_t button, const CPoint& point)
{
    const uint32_t bit = static_cast<uint32_t>(MouseButtonBit(button));
    if (m_CapturedButtons & bit) {
        m_CapturedButtons = static_cast<uint8_t>(m_CapturedButtons & ~bit);
        OnMouseRelease(point, bit);
        return true;
    }
    // Every child hears a release, wherever it is: a press it took may have been made anywhere.
    for (CJWindow* child = m_FrontChild; child;) {
        CJWindow* const next = child->m_NextSibling;
        const bool modal = child->m_Modal;
        if (child->OnMouseUp(button, point))
            return true;
        if (modal)
            break;
        child = next;
    }
    return false;
}

bool CJWindow::OnMouseMove(const CPoint& point, const CPoint& delta, int32_t& cursor)
{
    if (m_CapturedButtons && OnMouse(point, delta, m_CapturedButtons, cursor))
        return true;

    const auto takesPart = [](const CJWindow& child) {
        return child.m_Visible && (child.m_Enabled || child.m_MovesWhenDisabled);
    };
    CJWindow* hovered = nullptr;
    for (CJWindow* child = m_FrontChild; child; child = child->m_NextSibling) {
        if (takesPart(*child) && child->ShowsCursor() && child->m_ScreenClipRect.Contains(point)) {
            hovered = child;
            break;
        }
        if (child->m_Modal)
            break;
    }
    if (hovered) {
        if (!hovered->m_FrontChild || hovered->m_HoversItself)
            hovered->OnHover(point);
        cursor = hovered->GetCursor(CPoint{point.m_X - hovered->m_ScreenRect.m_Left + hovered->GetScrollX(),
                                           point.m_Y - hovered->m_ScreenRect.m_Top + hovered->GetScrollY()});
    }

    // A window covered at the point by the hovered one does not see the move.
    const bool coversOthers = hovered && RaisesChildOnClick();
    bool passedHovered = false;
    for (CJWindow* child = m_FrontChild; child;) {
        CJWindow* const next = child->m_NextSibling;
        const bool modal = child->m_Modal;
        if (takesPart(*child)) {
            const bool covered = coversOthers && passedHovered && child->m_ScreenClipRect.Contains(point);
            if (!covered && child->OnMouseMove(point, delta, cursor))
                return true;
        }
        if (child == hovered)
            passedHovered = true;
        if (modal)
            break;
        child = next;
    }

    if (m_FrontChild && !hovered && m_Visible && m_Enabled && m_ScreenClipRect.Contains(point))
        OnHover(point);
    return false;
}

bool CJWindow::OnMouseWheel(int32_t notches, const CPoint& point)
{
    // Only the frontmost child under the pointer is offered the wheel: it covers the windows behind it there, and a
    // window the pointer is not over (the active one among them) is not what the player turns the wheel at. What it
    // declines falls to this window's own scrolling, then to the windows it lies in.
    for (CJWindow* child = m_FrontChild; child; child = child->m_NextSibling) {
        if (child->m_Visible && child->m_ScreenClipRect.Contains(point)) {
            if (child->m_Enabled && child->OnMouseWheel(notches, point))
                return true;
            break;
        }
        // A modal window holds the wheel back from everything behind it, this window's page too.
        if (child->m_Modal)
            return false;
    }
    if (m_Scroll && m_Scroll->m_ScrollingEnabled) {
        if (m_Scroll->m_VerticalBar && m_Scroll->m_VerticalBar->OnMouseWheel(notches, point))
            return true;
        if (m_Scroll->m_HorizontalBar && m_Scroll->m_HorizontalBar->OnMouseWheel(notches, point))
            return true;
    }
    return false;
}

bool CJWindow::IsAimedAtByWheel(const CPoint& point) const
{
    const CJWindowDefaults& defaults = GetJWindowDefaults();
    if (!defaults.m_ChosenControl || defaults.m_ChosenControl != &ControlOf(*this))
        return false;
    if (defaults.m_WheelScrolled && defaults.m_WheelScrollPoint.m_X == point.m_X &&
        defaults.m_WheelScrollPoint.m_Y == point.m_Y)
        return false;
    if (!m_ScreenClipRect.Contains(point))
        return false;
    for (const CJWindow* window = this; window; window = window->m_Parent)
        if (!window->m_Active)
            return false;
    return true;
}

void CJWindow::NoteWheelScrolled(const CPoint& point)
{
    CJWindowDefaults& defaults = GetJWindowDefaults();
    defaults.m_WheelScrolled = true;
    defaults.m_WheelScrollPoint = point;
}

void CJWindow::NoteFocusChosenByPress(const CPoint& point)
{
    const CJWindow* const focus = FocusUnder(*this);
    const CJWindow* const control = focus ? &ControlOf(*focus) : nullptr;
    CJWindowDefaults& defaults = GetJWindowDefaults();
    defaults.m_ChosenControl = control && control->m_ScreenClipRect.Contains(point) ? control : nullptr;
    // A choice aims the wheel anew, even where the pointer rested while the wheel scrolled a window.
    defaults.m_WheelScrolled = false;
}

void CJWindow::NoteFocusChosenByPlayer()
{
    const CJWindow* const focus = FocusUnder(*this);
    CJWindowDefaults& defaults = GetJWindowDefaults();
    defaults.m_ChosenControl = focus ? &ControlOf(*focus) : nullptr;
    defaults.m_WheelScrolled = false;
}

bool CJWindow::OnKey(int32_t key)
{
    for (CJWindow* child = m_FrontChild; child; child = child->m_NextSibling) {
        const bool modal = child->m_Modal;
        if (child->m_Active && child->m_Visible && child->m_Enabled && child->OnKey(key))
            return true;
        if (modal)
            break;
    }
    if (key == TypedTab) {
        if (!m_Active || !m_FrontChild || m_FrontChild == m_BackChild)
            return false;
        return IsShiftHeld() ? FocusPrevious() : FocusNext();
    }
    if (key == TypedEscape && m_CapturedButtons) {
        CancelCapture();
        return true;
    }
    return false;
}

bool CJWindow::OnHotKeyChar(int32_t key)
{
    const uint8_t upper = static_cast<uint8_t>(FoldToUpper(static_cast<unsigned>(key) & 0xFFu));
    bool disabledMatch = false;
    for (CJWindow* child = m_FrontChild; child; child = child->m_NextSibling) {
        bool modal = child->m_Modal;
        // A hidden window's controls cannot be seen, so their keys do not act.
        if (child->m_Visible) {
            if (child->OnHotKeyChar(key))
                return true;
            if (child->m_HotKeyChar != 0 && child->m_HotKeyChar == upper) {
                CJWindow* target = child;
                // A label hands its key to the control after it.
                if (!child->m_TabStop && !child->m_TakesOwnHotKey)
                    if (CJWindow* const next = child->NextTabStop())
                        target = next;
                if (target->IsEnabled()) {
                    if (IsShownInParents()) {
                        GetJWindowDefaults().m_ShowFocusFrames = true;
                        BringChildToFront(target);
                        NoteFocusChosenByPlayer();
                    }
                    target->OnHotKey();
                    return true;
                }
                disabledMatch = true;
                // The walk goes on from the disabled target, so the controls between a label and the control it
                // names are passed by. A target that lies in front of the label (its tab stop wrapped round to the
                // front) is not skipped to: the walk would come back to the label and match it again, for ever.
                if (target != child && LiesBehind(*child, *target)) {
                    child = target;
                    modal = modal || target->m_Modal;
                }
            }
        }
        if (modal)
            break;
    }
    if (!disabledMatch)
        return false;
    PlayToolkitSound(kPlayerErrorSound);
    return true;
}

void CJWindow::CancelCapture()
{
    if (!m_CapturedButtons)
        return;
    GetMouseState().SetPosition(m_PressPoint.m_X, m_PressPoint.m_Y);
    // The capturing window sees the pointer go back (a dragged window goes back with it) before it lets go.
    if (CScreenWindow* const root = FindScreenWindow(*this))
        root->TrackMouseMove();
    const uint8_t captured = m_CapturedButtons;
    m_CapturedButtons = 0;
    OnMouseCancel(captured);
}

void CJWindow::RequestMouseRepeat(int32_t delayMs, int32_t intervalMs)
{
    if (CScreenWindow* const root = FindScreenWindow(*this))
        root->StartMouseRepeat(this, delayMs, intervalMs);
}

bool CJWindow::HasRepeated()
{
    CScreenWindow* const root = FindScreenWindow(*this);
    return root && root->HasCurrentButtonRepeated();
}

bool CJWindow::DragDeltaPastThreshold(const CPoint& point, const CPoint& delta, CPoint& out, uint32_t threshold)
{
    const int64_t dx = point.m_X - m_PressPoint.m_X;
    const int64_t dy = point.m_Y - m_PressPoint.m_Y;
    const uint64_t distance = static_cast<uint64_t>(dx * dx + dy * dy);
    const bool reachedBefore = m_DragDistance >= threshold;
    if (distance > m_DragDistance)
        m_DragDistance = static_cast<uint32_t>(std::min<uint64_t>(distance, UINT32_MAX));
    if (reachedBefore) {
        out = delta;
        return delta.m_X != 0 || delta.m_Y != 0;
    }
    if (m_DragDistance < threshold) {
        out = CPoint{};
        return false;
    }
    out = CPoint{static_cast<int32_t>(dx), static_cast<int32_t>(dy)};
    return true;
}

bool CJWindow::FocusNext()
{
    CJWindow* const next = m_FrontChild ? m_FrontChild->NextTabStop() : nullptr;
    if (!next)
        return false;
    GetJWindowDefaults().m_ShowFocusFrames = true;
    BringChildToFront(next);
    NoteFocusChosenByPlayer();
    return true;
}

bool CJWindow::FocusPrevious()
{
    CJWindow* const previous = m_FrontChild ? m_FrontChild->PreviousTabStop() : nullptr;
    if (!previous)
        return false;
    GetJWindowDefaults().m_ShowFocusFrames = true;
    BringChildToFront(previous);
    NoteFocusChosenByPlayer();
    return true;
}

void CJWindow::FocusFirstTabStop()
{
    if (!m_FrontChild || (m_FrontChild->m_TabStop && m_FrontChild->m_Visible))
        return;
    if (CJWindow* const next = m_FrontChild->NextTabStop())
        BringChildToFront(next);
}

void CJWindow::ShowToolTip(int32_t kind, const CJString& text, int32_t x, int32_t y)
{
    ShowToolTipWithRun(kind, -1, text, x, y, 0);
}

void CJWindow::ShowToolTipWithRun(int32_t kind, int32_t start, const CJString& text, int32_t x, int32_t y,
                                  int32_t length)
{
    const bool atMouse = x == -1 && y == -1;
    GetScreenWindowService().Get().ShowToolTip(*this, text, CPoint{x, y}, atMouse, kind, start, length);
}
