/*
 * Turns window input into the game's mouse state and tells the listeners of each change. The input
 * methods update the stored state first and then call Notify, which sends a snapshot of it, so
 * listeners and pollers see the same values. Double clicks and wheel notches also pile up until a
 * poller takes them. The other half keeps the software cursor's settings, hands them to the
 * drawing service, and shows or hides the system cursor from two flags and the presence of an
 * image.
 */
#include "core/input/MouseState.h"

#include "core/input/CursorDrawing.h"
#include "core/input/MouseButton.h"
#include "core/math/MathTables.h"
#include "core/services/DisplayMapping.h"
#include "core/system/SystemServices.h"

#include <algorithm>

namespace {

// Set when the mouse state is destroyed at exit, so that a listener destroyed later leaves without touching it.
bool g_MouseStateDestroyed = false;

} // namespace

CMouseEventListenerMixin::CMouseEventListenerMixin()
{
    GetMouseState().AddListener(this);
}

// Delegating to the default constructor registers the copy itself, at the end of the calling
// order; the source's registration is untouched.
CMouseEventListenerMixin::CMouseEventListenerMixin(const CMouseEventListenerMixin& /*other*/)
    : CMouseEventListenerMixin()
{
}

CMouseEventListenerMixin::~CMouseEventListenerMixin()
{
    if (!g_MouseStateDestroyed)
        GetMouseState().RemoveListener(this);
}

CMouseState::CMouseState()
{
    HideSystemCursorNow();
}

CMouseState::~CMouseState()
{
    g_MouseStateDestroyed = true;
}

void CMouseState::MoveTo(int32_t windowX, int32_t windowY)
{
    float x = static_cast<float>(windowX);
    float y = static_cast<float>(windowY);
    GetDisplayMappingService().Get().MapDisplayToGame(x, y);
    const int32_t gameX = TruncateToInt(x);
    const int32_t gameY = TruncateToInt(y);
    // The comparison is made after truncation to game pixels: if the display is mapped at twice
    // the game's size, window x 100 and 101 both give 50 and the second sends nothing.
    if (gameX == m_X && gameY == m_Y)
        return;
    m_X = gameX;
    m_Y = gameY;
    Notify(CMouseEvent::kMove, 0, 0.0f);
}

void CMouseState::SetPosition(int32_t x, int32_t y)
{
    // The game position is stored first, so a later MoveTo that maps back to the same pixel sends
    // no event.
    m_X = x;
    m_Y = y;
    float windowX = static_cast<float>(x);
    float windowY = static_cast<float>(y);
    GetDisplayMappingService().Get().ProjectPoint(windowX, windowY);
    SetCursorPosInClient(TruncateToInt(windowX), TruncateToInt(windowY));
}

void CMouseState::GetPosition(int32_t& x, int32_t& y) const
{
    x = m_X;
    y = m_Y;
}

void CMouseState::GetPosition(int32_t* x, int32_t* y) const
{
    if (x)
        *x = m_X;
    if (y)
        *y = m_Y;
}

void CMouseState::GetPositionF(float& x, float& y) const
{
    x = static_cast<float>(m_X);
    y = static_cast<float>(m_Y);
}

void CMouseState::SetButtons(int32_t bits)
{
    if (bits == m_Buttons)
        return;
    // A mixed change counts as a press: going from left (1) to right (2) sends one press with
    // changed buttons 3 and held buttons 2. Listeners must check the held buttons to tell which
    // bits went down.
    const bool gained = (bits & ~m_Buttons) != 0;
    const int32_t changed = bits ^ m_Buttons;
    m_Buttons = bits;
    Notify(gained ? CMouseEvent::kPress : CMouseEvent::kRelease, changed, 0.0f);
}

void CMouseState::PressButton(int32_t bit)
{
    // The let-go mark is cleared even when SetButtons then finds nothing to change, so later moves
    // may report the button as held again.
    m_LetGo &= ~bit;
    SetButtons(m_Buttons | bit);
}

void CMouseState::ReleaseButton(int32_t bit)
{
    m_LetGo &= ~bit;
    SetButtons(m_Buttons & ~bit);
}

void CMouseState::ReportHeldButtons(int32_t held)
{
    constexpr int32_t kReported = MouseBitLeft | MouseBitRight | MouseBitMiddle;
    held &= kReported;
    // A button the move finds up is the player's again.
    m_LetGo &= held | ~kReported;
    // After LetGoOfHeldButtons with left held, m_LetGo is 1, and a move reporting 1 still gives 0
    // here. A move reporting 0 clears the mark, and the next report of 1 counts as a press.
    SetButtons((m_Buttons & ~kReported) | (held & ~m_LetGo));
}

void CMouseState::LetGoOfHeldButtons()
{
    // The held bits must be recorded before SetButtons clears them. They are added to the earlier
    // marks, so a second call does not lose buttons already let go.
    m_LetGo |= m_Buttons;
    SetButtons(0);
}

void CMouseState::AddDoubleClick(int32_t bits)
{
    if (bits == 0)
        return;
    m_DoubleClicks |= bits;
    Notify(CMouseEvent::kDoubleClick, bits, 0.0f);
}

// One match takes all the bits asked for: with left and right both waiting, asking for 3 answers
// true once and clears both.
bool CMouseState::TakeDoubleClick(int32_t bits)
{
    if ((m_DoubleClicks & bits) == 0)
        return false;
    m_DoubleClicks &= ~bits;
    return true;
}

// This walk does not raise m_NotifyDepth, so a listener must not join or leave from within its
// ForgetPendingEvents. Empty slots occur when this is called during a notification.
void CMouseState::ForgetPendingEvents()
{
    for (CMouseEventListenerMixin* const listener : m_Listeners)
        if (listener)
            listener->ForgetPendingEvents();
}

void CMouseState::AddWheel(float notches)
{
    if (notches == 0.0f)
        return;
    // Added before the event goes out, so the event's m_Wheel already includes this turn.
    m_WheelNotches += notches;
    Notify(CMouseEvent::kWheel, 0, notches);
}

int32_t CMouseState::TakeWheelNotches()
{
    // With 1.25 notches gathered this answers 1 and keeps 0.25; with -1.5 it answers -1 and keeps
    // -0.5.
    const int32_t whole = TruncateToInt(m_WheelNotches);
    m_WheelNotches -= static_cast<float>(whole);
    return whole;
}

CSequence* CMouseState::SetCursorImage(CSequence* sequence, uint8_t option, bool startAtLastFrame,
                                       bool animateByTime)
{
    CSequence* const previous = m_CursorImage;
    m_CursorOption = option;
    m_StartAtLastFrame = startAtLastFrame;
    m_AnimateByTime = animateByTime;
    m_CursorImage = sequence;
    // A null sequence counts as having no frames, which puts the index back to 0. Otherwise index
    // 7 survives a change to a ten-frame sequence but becomes 0 with a five-frame one.
    const int32_t frameCount = sequence ? GetCursorDrawingService().Get().GetFrameCount(*sequence) : 0;
    if (startAtLastFrame) {
        // A sequence without frames must not leave the index at -1.
        m_CursorFrameIndex = static_cast<float>(std::max(frameCount - 1, 0));
    } else if (m_CursorFrameIndex >= static_cast<float>(frameCount)) {
        m_CursorFrameIndex = 0.0f;
    }
    return previous;
}

// On false the record is left untouched; on true its sequence is not null, as the drawing service
// requires.
bool CMouseState::DescribeCursor(CCursorDrawing& cursor) const
{
    if (!m_CursorImage || !m_CursorImageEnabled)
        return false;
    cursor.m_Sequence = m_CursorImage;
    cursor.m_Shadow = m_CursorShadow;
    cursor.m_ShadowOpacity = m_ShadowOpacity;
    cursor.m_AnimateByTime = m_AnimateByTime;
    cursor.m_FrameIndex = TruncateToInt(m_CursorFrameIndex);
    cursor.m_X = m_X;
    cursor.m_Y = m_Y;
    return true;
}

void CMouseState::DrawCursor(CFrameInterface& target) const
{
    CCursorDrawing cursor;
    if (DescribeCursor(cursor))
        GetCursorDrawingService().Get().DrawFrame(target, cursor);
}

bool CMouseState::GetCursorBounds(CRect& bounds) const
{
    CCursorDrawing cursor;
    return DescribeCursor(cursor) && GetCursorDrawingService().Get().GetFrameBounds(cursor, bounds);
}

bool CMouseState::EnableCursorImage()
{
    const bool previous = m_CursorImageEnabled;
    m_CursorImageEnabled = true;
    UpdateCursorVisibility();
    return previous;
}

bool CMouseState::DisableCursorImage()
{
    const bool previous = m_CursorImageEnabled;
    m_CursorImageEnabled = false;
    UpdateCursorVisibility();
    return previous;
}

bool CMouseState::SetCursorImageEnabled(bool enabled)
{
    const bool previous = m_CursorImageEnabled;
    // Unlike EnableCursorImage and DisableCursorImage, which reapply the visibility rule even
    // without a change, this leaves the system cursor alone when the flag already matches.
    if (previous == enabled)
        return previous;
    m_CursorImageEnabled = enabled;
    UpdateCursorVisibility();
    return previous;
}

bool CMouseState::ShouldShowSystemCursor() const
{
    return m_SystemCursorForced || (m_CursorImageEnabled && !m_CursorImage);
}

void CMouseState::UpdateCursorVisibility()
{
    if (ShouldShowSystemCursor())
        ShowSystemCursor();
    else
        HideSystemCursorNow();
}

void CMouseState::OnCursorOutside()
{
    // The flag outlasts this call, so a later UpdateCursorVisibility keeps the system cursor shown
    // until HideSystemCursor drops it.
    m_SystemCursorForced = true;
    ShowSystemCursor();
    ::ReleaseCursorClip();
}

void CMouseState::HideSystemCursor()
{
    m_SystemCursorForced = false;
    HideSystemCursorNow();
}

void CMouseState::ReleaseCursorClip()
{
    ::ReleaseCursorClip();
}

void CMouseState::AddListener(CMouseEventListenerMixin* listener)
{
    m_Listeners.push_back(listener);
}

void CMouseState::RemoveListener(CMouseEventListenerMixin* listener)
{
    const auto found = std::find(m_Listeners.begin(), m_Listeners.end(), listener);
    if (found == m_Listeners.end())
        return;
    // Erasing during a walk would shift later listeners down by one, and the walk's index would
    // skip one of them.
    if (m_NotifyDepth > 0) {
        *found = nullptr;
        m_HasEmptySlots = true;
    } else {
        m_Listeners.erase(found);
    }
}

// The event is a copy made before the first call, so each listener gets the same values even if an
// earlier one changes the mouse state. A change made by a listener starts a nested walk, which
// finishes before the remaining listeners hear the outer event.
void CMouseState::Notify(int32_t kind, int32_t changedButtons, float wheelDelta)
{
    CMouseEvent event;
    event.m_Kind = kind;
    event.m_X = m_X;
    event.m_Y = m_Y;
    event.m_Wheel = m_WheelNotches;
    event.m_Buttons = m_Buttons;
    event.m_ChangedButtons = changedButtons;
    event.m_WheelDelta = wheelDelta;

    // Listeners that join during the walk hear from the next event on.
    ++m_NotifyDepth;
    // The count is fixed up front, and slots are read by index because a joining listener may make
    // the vector reallocate.
    const size_t count = m_Listeners.size();
    for (size_t i = 0; i < count; ++i) {
        if (CMouseEventListenerMixin* const listener = m_Listeners[i])
            listener->OnMouseEvent(event);
    }
    // Only the outermost walk closes the gaps; a nested one doing so would move slots under the
    // walks still running.
    if (--m_NotifyDepth == 0 && m_HasEmptySlots) {
        m_Listeners.erase(std::remove(m_Listeners.begin(), m_Listeners.end(), nullptr), m_Listeners.end());
        m_HasEmptySlots = false;
    }
}

CMouseState& GetMouseState()
{
    static CMouseState mouse;
    return mouse;
}
