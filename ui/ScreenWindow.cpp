#include "ui/ScreenWindow.h"

#include "core/input/KeyboardState.h"
#include "core/input/MouseButton.h"
#include "core/input/MouseState.h"
#include "core/input/TypedKey.h"
#include "core/messages/GamePlugIn.h"
#include "core/messages/Message.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/proxies/OffsetClippedProxyFrame.h"
#include "text/fonts/Font.h"
#include "ui/CursorTable.h"
#include "ui/JFrameWindow.h"
#include "ui/JWindowDefaults.h"
#include "ui/ModifierKeys.h"

#include "platform/system/Clock.h"

#include <algorithm>
#include <vector>

namespace {

CScreenWindow* g_ScreenWindow = nullptr;

// Where a tip at the mouse goes below the pointer when no cursor image tells how tall the cursor is.
constexpr int32_t kDefaultCursorHeight = 20;
// Pixels between the lines of a tip.
constexpr int32_t kToolTipLineSpacing = 5;
// A tip wraps to this share of the screen's width.
constexpr float kToolTipWidthShare = 0.8f;

uint32_t Now()
{
    return platform::GetTicks32();
}

// Pixels a tip keeps from the controls it stands beside.
constexpr int32_t kToolTipGap = 4;
// Pixels between the places a tip tries when it looks over the whole screen for one clear of every control.
constexpr int32_t kToolTipSearchStep = 8;
// The frame drawn around a tip's text: 2 pixels of box on each side, and the outline 1 pixel past the box at the
// right and bottom.
constexpr int32_t kToolTipFrameLeft = 2;
constexpr int32_t kToolTipFrameRight = 3;

// The rectangle a tip whose text takes `text` covers on the screen, its box and outline included.
CRect ToolTipCover(const CRect& text)
{
    return CRect{text.m_Left - kToolTipFrameLeft, text.m_Top - kToolTipFrameLeft, text.m_Right + kToolTipFrameRight,
                 text.m_Bottom + kToolTipFrameRight};
}

// The controls a tip of the owner must leave readable: what shows of every visible control of the owner's window
// that holds no visible control of its own, but the owner and what it holds.
void CollectControls(const CJWindow& window, const CJWindow* owner, std::vector<CRect>& controls)
{
    bool holdsControls = false;
    for (CJWindow* child = window.GetFrontChild(); child; child = child->GetNextSibling()) {
        if (!child->IsVisible() || child->GetScreenClipRect().IsEmpty())
            continue;
        holdsControls = true;
        if (child != owner)
            CollectControls(*child, owner, controls);
    }
    if (!holdsControls && &window != owner)
        controls.push_back(window.GetScreenClipRect());
}

} // namespace

CRect TitleBarOf(const CJFrameWindow& window)
{
    const CRect& rect = window.GetScreenRect();
    return CRect{rect.m_Left, rect.m_Top, rect.m_Right, rect.m_Top + window.GetTopInset()};
}

CScreenWindow::CScreenWindow(CFrameInterface* frame, CFont* defaultFont)
    : CJWindow(nullptr, CJString("~CScreenWindow")), m_Proxy(std::make_unique<COffsetClippedProxyFrame>())
{
    if (!g_ScreenWindow)
        g_ScreenWindow = this;
    m_PreviousCursorImageEnabled = GetMouseState().EnableCursorImage();
    if (defaultFont) {
        GetJWindowDefaults().m_DefaultFont = defaultFont;
        SetFont(defaultFont);
    }
    SetActive(true);
    // Input typed before the windows existed is not meant for them. The game pumps and clears once more when its
    // start-up ends, so the state is cleared here without pumping in the middle of loading.
    ClearKeyboardState(true);
    if (frame)
        SizeToFrame(frame);
    m_LastPointer = GetPointer();
    m_LastInputTime = Now();
}

CScreenWindow::~CScreenWindow()
{
    // The windows go while the root is still whole: frame windows clear its tool tip as they go.
    while (CJWindow* const child = GetFrontChild())
        child->Destroy();
    GetMouseState().SetCursorImageEnabled(m_PreviousCursorImageEnabled);
    ClearKeyboardState(true);
    if (g_ScreenWindow == this)
        g_ScreenWindow = nullptr;
}

CScreenWindow* CScreenWindow::Get()
{
    return g_ScreenWindow;
}

bool CScreenWindow::IsScreenWindow() const
{
    return true;
}

void CScreenWindow::SizeToFrame(CFrameInterface* frame)
{
    if (!frame)
        return;
    SetRect(CRect{0, 0, frame->GetWidth(), frame->GetHeight()});
    m_ScreenFrame = frame;
    m_Proxy->SetTarget(frame);
    m_Proxy->SetOffset(0, 0);
    m_Proxy->SetClipRect(GetRect());
}

void CScreenWindow::TakeFrame(CFrameInterface* frame)
{
    if (frame && (frame != m_ScreenFrame || frame->GetWidth() != GetWidth() || frame->GetHeight() != GetHeight()))
        SizeToFrame(frame);
}

CJWindow::CPoint CScreenWindow::GetPointer() const
{
    CPoint pointer;
    GetMouseState().GetPosition(pointer.m_X, pointer.m_Y);
    return pointer;
}

bool CScreenWindow::Update(float dt)
{
    if (!m_RootActive) {
        m_MouseEvents.ForgetPendingEvents();
        return false;
    }
    if (m_InputEnabled) {
        DispatchMouseEvents();
        // A pointer placed without an event (a capture cancelled, a window warping it) is followed too.
        TrackMouseMove();
        if (const int32_t notches = GetMouseState().TakeWheelNotches())
            TurnWheel(notches);
        DispatchHeldButtons();
    } else {
        m_MouseEvents.ForgetPendingEvents();
    }
    DispatchKeys();
    return CJWindow::Update(dt);
}

void CScreenWindow::TrackMouseMove()
{
    MovePointerTo(GetPointer());
}

void CScreenWindow::MovePointerTo(const CPoint& pointer)
{
    if (pointer.m_X == m_LastPointer.m_X && pointer.m_Y == m_LastPointer.m_Y)
        return;
    const CPoint delta{pointer.m_X - m_LastPointer.m_X, pointer.m_Y - m_LastPointer.m_Y};
    // Remembered first: a window that puts the pointer back while it moves starts a move of its own.
    m_LastPointer = pointer;
    m_ToolTipHeldBack = false;
    int32_t cursor = 0;
    OnMouseMove(pointer, delta, cursor);
    ApplyCursorImage(cursor);
    m_LastInputTime = Now();
}

void CScreenWindow::UpdateCursorFromPointer()
{
    // The pointer as the tree last saw it: while the events of an update are handed on, that is the point of the
    // one being handed on, not where the pointer has gone since.
    int32_t cursor = 0;
    OnMouseMove(m_LastPointer, CPoint{}, cursor);
    ApplyCursorImage(cursor);
}

void CScreenWindow::DispatchMouseEvents()
{
    CMouseState& mouse = GetMouseState();
    CMouseEvent event;
    while (m_MouseEvents.TakeFirst(event)) {
        const CPoint point{event.m_X, event.m_Y};
        // Every press, release and double click is handed on where it was made, after the moves before it.
        MovePointerTo(point);
        switch (event.m_Kind) {
        case CMouseEvent::kPress:
        case CMouseEvent::kRelease:
            for (int32_t button = 0; button < kButtonCount; ++button) {
                const uint32_t bit = static_cast<uint32_t>(MouseButtonBit(button));
                if (!(static_cast<uint32_t>(event.m_ChangedButtons) & bit))
                    continue;
                const bool down = (static_cast<uint32_t>(event.m_Buttons) & bit) != 0;
                // A move that reports the button held can bring the press ahead of the double click decoded for the
                // same press: that press is the double click's, which raises none of its own.
                if (down && !(m_PreviousButtons & bit) &&
                    !m_MouseEvents.HoldsDoubleClickBeforeRelease(static_cast<int32_t>(bit)))
                    PressButton(button, point);
                else if (!down && (m_PreviousButtons & bit))
                    ReleaseButton(button, point);
            }
            break;
        case CMouseEvent::kDoubleClick:
            for (int32_t button = 0; button < kButtonCount; ++button) {
                const int32_t bit = MouseButtonBit(button);
                if ((event.m_ChangedButtons & bit) != 0 && mouse.TakeDoubleClick(bit))
                    DoubleClickButton(button, point);
            }
            break;
        default: // the wheel's whole notches are taken once the events are handed on
            break;
        }
    }
}

void CScreenWindow::TurnWheel(int32_t notches)
{
    if (!OnMouseWheel(notches, GetPointer()))
        return;
    // What the wheel scrolled or stepped moved under a pointer at rest, the thing a tip was shown for among them (a
    // list goes on scrolling over the next updates): the tip goes, and no other shows until the pointer moves. No
    // move is made up for it: a move over the level editor's floor closes its undo step, and a run of notches is
    // one step.
    ClearToolTip();
    m_ToolTipHeldBack = true;
}

void CScreenWindow::DispatchHeldButtons()
{
    CMouseState& mouse = GetMouseState();
    const CPoint pointer = GetPointer();
    // Double clicks and buttons whose events were not handed on (they came while input was off) are taken from the
    // state the mouse is in now.
    for (int32_t button = 0; button < kButtonCount; ++button)
        if (mouse.TakeDoubleClick(MouseButtonBit(button)))
            DoubleClickButton(button, pointer);
    const uint32_t held = static_cast<uint32_t>(mouse.GetButtons());
    for (int32_t button = 0; button < kButtonCount; ++button) {
        const uint32_t bit = static_cast<uint32_t>(MouseButtonBit(button));
        if ((held & bit) && !(m_PreviousButtons & bit)) {
            PressButton(button, pointer);
        } else if (held & bit) {
            CButtonRecord& record = m_Buttons[button];
            CJWindow* const window = record.m_RepeatWindow.Get();
            const uint32_t now = Now();
            if (window && static_cast<int32_t>(now - record.m_NextRepeat) >= 0) {
                record.m_Repeated = true;
                record.m_NextRepeat = now + record.m_Interval;
                if (window->GetScreenClipRect().Contains(pointer)) {
                    m_CurrentButton = static_cast<uint32_t>(button);
                    window->OnMouseRepeat(button, pointer);
                }
            }
        } else if (m_PreviousButtons & bit) {
            ReleaseButton(button, pointer);
        }
    }
}

void CScreenWindow::DoubleClickButton(int32_t button, const CPoint& point)
{
    // The second press of a double click is the double click: it raises no press of its own.
    m_PreviousButtons |= static_cast<uint32_t>(MouseButtonBit(button));
    bool handled = false;
    const uint32_t windowsMade = GetJWindowDefaults().m_WindowsMade;
    OnDoubleClick(button, point, handled);
    HoldBackToolTipIfAWindowOpened(windowsMade);
}

void CScreenWindow::PressButton(int32_t button, const CPoint& point)
{
    m_PreviousButtons |= static_cast<uint32_t>(MouseButtonBit(button));
    CButtonRecord& record = m_Buttons[button];
    m_LastInputTime = Now();
    // Focus frames show only after keyboard navigation.
    GetJWindowDefaults().m_ShowFocusFrames = false;
    record.m_RepeatWindow.Set(nullptr);
    record.m_Repeated = false;
    m_CurrentButton = static_cast<uint32_t>(button);
    const uint32_t windowsMade = GetJWindowDefaults().m_WindowsMade;
    OnMouseDown(button, point);
    NoteFocusChosenByPress(point);
    HoldBackToolTipIfAWindowOpened(windowsMade);
    UpdateCursorFromPointer();
}

void CScreenWindow::ReleaseButton(int32_t button, const CPoint& point)
{
    m_PreviousButtons &= ~static_cast<uint32_t>(MouseButtonBit(button));
    m_CurrentButton = static_cast<uint32_t>(button);
    m_LastInputTime = Now();
    const uint32_t windowsMade = GetJWindowDefaults().m_WindowsMade;
    OnMouseUp(button, point);
    HoldBackToolTipIfAWindowOpened(windowsMade);
    UpdateCursorFromPointer();
    m_Buttons[button].m_RepeatWindow.Set(nullptr);
}

void CScreenWindow::DispatchKeys()
{
    CKeyboardState& keyboard = GetKeyboardInput();
    while (const int32_t key = keyboard.GetTypedCode()) {
        m_LastInputTime = Now();
        // With Alt held a letter is a hot key first.
        if (IsAltHeld() && OnHotKeyChar(key))
            continue;
        OnKey(key);
        UpdateCursorFromPointer();
    }
}

void CScreenWindow::StartMouseRepeat(CJWindow* window, int32_t delayMs, int32_t intervalMs)
{
    CButtonRecord& record = m_Buttons[m_CurrentButton % kButtonCount];
    if (!window || record.m_RepeatWindow.Get() == window)
        return;
    const uint32_t delay = delayMs > 0 ? static_cast<uint32_t>(delayMs)
                                       : static_cast<uint32_t>(GetKeyRepeatDelay() * 1000.0f);
    const uint32_t interval = intervalMs > 0 ? static_cast<uint32_t>(intervalMs)
                                             : static_cast<uint32_t>(GetKeyRepeatInterval() * 1000.0f);
    record.m_RepeatWindow.Set(window);
    record.m_Interval = interval;
    record.m_NextRepeat = Now() + delay;
}

bool CScreenWindow::HasCurrentButtonRepeated() const
{
    return m_Buttons[m_CurrentButton % kButtonCount].m_Repeated;
}

bool CScreenWindow::OnKey(int32_t key)
{
    if (CJWindow::OnKey(key) || OnHotKeyChar(key))
        return true;
    // The game turns typed codes into its commands (function keys, the in-game menu) from this message.
    CCharacterTypedMessage typed(key);
    if (GetGamePlugInList().Broadcast(typed))
        return true;
    return RunClipboardKey(key);
}

bool CScreenWindow::RunClipboardKey(int32_t key)
{
    switch (key) {
    case TypedCtrlC:
    case TypedCtrlD:
        return Copy(true);
    case TypedInsert:
        if (IsShiftHeld())
            return Paste(true);
        if (IsCtrlHeld())
            return Copy(true);
        return false;
    case TypedDelete:
        return IsShiftHeld() ? Cut(true) : Delete(true);
    case TypedCtrlV:
        return Paste(true);
    case TypedCtrlX:
        return Cut(true);
    default:
        return false;
    }
}

bool CScreenWindow::OnHover(const CPoint&)
{
    ClearToolTip();
    return true;
}

void CScreenWindow::Draw(CFrameInterface* frame)
{
    TakeFrame(frame ? frame : m_ScreenFrame);
    if (!m_ScreenFrame)
        return;
    CJWindow::Draw(m_Proxy.get());
    m_Proxy->SetOffset(0, 0);
    m_Proxy->SetClipRect(GetRect());
    if (!m_ToolTipText.IsEmpty())
        DrawToolTip(*m_Proxy);
}

void CScreenWindow::DrawToolTip(CFrameInterface& frame)
{
    const int32_t left = m_ToolTipLeft;
    const int32_t top = m_ToolTipTop;
    frame.FillRectCoords(left - 2, top - 2, m_ToolTipRight + 2, m_ToolTipBottom + 2, m_ToolTipBoxColor);
    frame.DrawRectOutlineCoords(left - 2, top - 2, m_ToolTipRight + 3, m_ToolTipBottom + 3, m_ToolTipBorderColor);
    if (m_ToolTipFont)
        m_ToolTipFont->DrawLines(frame, left, top, m_ToolTipWrapped, kToolTipLineSpacing);
    if (m_ToolTipUnderlined) {
        const int32_t row = top + m_ToolTipUnderlineRow;
        frame.DrawLine(left + m_ToolTipUnderlineStart, row, left + m_ToolTipUnderlineEnd, row, m_ToolTipBorderColor);
    }
}

void CScreenWindow::SetToolTip(int32_t, CJWindow* owner, const CJString& text, int32_t x, int32_t y,
                               int32_t underlineStart, int32_t underlineLength)
{
    if (text.Compare(m_ToolTipText) == 0 || (m_ToolTipHeldBack && text.IsNotEmpty()))
        return;
    m_ToolTipText = CJString();
    m_ToolTipWrapped = CJString();
    m_ToolTipUnderlined = false;
    CFont* const font = owner ? owner->GetFont() : GetFont();
    if (text.IsEmpty() || !font)
        return;
    m_ToolTipText = text;
    m_ToolTipFont = font;
    // The owner's background fills the box and its highlight draws the frame; an invisible box is made solid.
    m_ToolTipBoxColor = owner ? owner->GetBackgroundColor() : GetBackgroundColor();
    if (m_ToolTipBoxColor.m_Alpha == 0)
        m_ToolTipBoxColor.SetRGBA(m_ToolTipBoxColor.m_Red, m_ToolTipBoxColor.m_Green, m_ToolTipBoxColor.m_Blue, 255);
    m_ToolTipBorderColor = owner ? owner->GetHighlightColor() : GetHighlightColor();

    if (x == -1) {
        const CPoint pointer = GetPointer();
        CRect cursor;
        const int32_t below = GetMouseState().GetCursorBounds(cursor) ? cursor.GetHeight() : kDefaultCursorHeight;
        x = pointer.m_X;
        y = pointer.m_Y + below;
    }
    font->WrapText(m_ToolTipWrapped, text, static_cast<int32_t>(kToolTipWidthShare * static_cast<float>(GetWidth())));
    m_ToolTipLeft = x;
    m_ToolTipTop = y;
    m_ToolTipRight = x + font->GetMaxLineWidth(m_ToolTipWrapped);
    m_ToolTipBottom = y + font->GetMultilineHeight(m_ToolTipWrapped, kToolTipLineSpacing);
    if (underlineStart >= 0 && underlineStart < text.GetLength()) {
        const int32_t end = std::clamp(underlineStart + std::max(underlineLength, 0), underlineStart, text.GetLength());
        m_ToolTipUnderlined = true;
        m_ToolTipUnderlineRow = font->GetCapitalHeight() + 1;
        m_ToolTipUnderlineStart = font->GetStringWidth(text, underlineStart);
        m_ToolTipUnderlineEnd = font->GetStringWidth(text, end);
        m_ToolTipBottom = std::max(m_ToolTipBottom, m_ToolTipTop + m_ToolTipUnderlineRow + 2);
    }
    PlaceToolTip(owner);
}

CRect CScreenWindow::GetToolTipBounds() const
{
    return ToolTipCover(GetToolTipRect());
}

void CScreenWindow::PlaceToolTip(const CJWindow* owner)
{
    // The whole tip, its frame too, on the screen: its text 2 pixels from the left and top edges, 3 from the right
    // and bottom.
    const CRect screen{0, 0, GetWidth(), GetHeight()};
    const CRect wanted = GetToolTipBounds();
    CRect control = wanted;
    CRect window = wanted;
    std::vector<CRect> controls;
    // The owner's window: the nearest frame window holding it, or the root's child that does.
    const CJWindow* top = owner && owner != this ? owner->GetParent() : nullptr;
    if (top == this)
        top = owner;
    while (top && top->GetParent() != this && !dynamic_cast<const CJFrameWindow*>(top))
        top = top->GetParent();
    std::vector<CRect> behind;
    if (top) {
        control = owner->GetScreenRect();
        window = top->GetScreenRect();
        CollectControls(*top, owner, controls);
        // A frame window's title is read as its controls are, and so are the words a window draws of its own (but
        // those of the owner, when the window draws it).
        if (const auto* const frame = dynamic_cast<const CJFrameWindow*>(top); frame && frame->GetTopInset() > 0)
            controls.push_back(TitleBarOf(*frame));
        std::vector<CRect> readable;
        top->AddReadableRects(readable);
        for (const CRect& rect : readable)
            if (OverlapArea(rect, control) == 0)
                controls.push_back(rect);
        // The controls and words of the other windows shown, which the tip leaves readable where it can.
        for (CJWindow* other = GetFrontChild(); other; other = other->GetNextSibling())
            if (other != top && other->IsVisible() && !other->GetScreenClipRect().IsEmpty()) {
                CollectControls(*other, top, behind);
                other->AddReadableRects(behind);
            }
    }
    const CRect placed = PlaceToolTipClear(wanted, control, window, screen, controls, behind);
    const int32_t dx = placed.m_Left - wanted.m_Left;
    const int32_t dy = placed.m_Top - wanted.m_Top;
    m_ToolTipLeft += dx;
    m_ToolTipRight += dx;
    m_ToolTipTop += dy;
    m_ToolTipBottom += dy;
}

void CScreenWindow::HoldBackToolTipIfAWindowOpened(uint32_t windowsMadeBefore)
{
    if (GetJWindowDefaults().m_WindowsMade == windowsMadeBefore)
        return;
    ClearToolTip();
    m_ToolTipHeldBack = true;
}

void CScreenWindow::ClearToolTip()
{
    SetToolTip(0, nullptr, CJString(), 0, 0, -1, 0);
}

CRect PlaceToolTipClear(const CRect& wanted, const CRect& control, const CRect& window, const CRect& screen,
                        const std::vector<CRect>& controls, const std::vector<CRect>& otherControls)
{
    const int32_t width = wanted.GetWidth();
    const int32_t height = wanted.GetHeight();
    const auto onScreen = [&](int32_t left, int32_t top) { return PlaceWithin(screen, left, top, width, height); };
    const CRect places[] = {
        onScreen(wanted.m_Left, wanted.m_Top),
        onScreen(wanted.m_Left, control.m_Bottom + kToolTipGap),
        onScreen(wanted.m_Left, control.m_Top - kToolTipGap - height),
        onScreen(control.m_Right + kToolTipGap, control.m_Top),
        onScreen(control.m_Left - kToolTipGap - width, control.m_Top),
        onScreen(control.m_Left, control.m_Bottom + kToolTipGap),
        onScreen(control.m_Right - width, control.m_Bottom + kToolTipGap),
        onScreen(control.m_Left, control.m_Top - kToolTipGap - height),
        onScreen(control.m_Right - width, control.m_Top - kToolTipGap - height),
        onScreen(control.m_Right + kToolTipGap, control.m_Bottom - height),
        onScreen(control.m_Left - kToolTipGap - width, control.m_Bottom - height),
        onScreen(wanted.m_Left, window.m_Bottom + kToolTipGap),
        onScreen(wanted.m_Left, window.m_Top - kToolTipGap - height),
        onScreen(window.m_Right + kToolTipGap, control.m_Top),
        onScreen(window.m_Left - kToolTipGap - width, control.m_Top),
    };
    // A tip moved from where it was asked for leaves its own control readable too.
    const auto coveredOwn = [&](const CRect& place) {
        return CoveredArea(place, controls) + (&place == &places[0] ? 0 : OverlapArea(place, control));
    };
    for (const CRect& place : places)
        if (coveredOwn(place) == 0 && CoveredArea(place, otherControls) == 0)
            return place;
    // Where nothing beside the control or its window is clear, the nearest place on the screen that is.
    std::vector<CRect> everything = controls;
    everything.insert(everything.end(), otherControls.begin(), otherControls.end());
    everything.push_back(control);
    CRect clear;
    if (FindNearestClearPlace(screen, wanted, everything, kToolTipGap, kToolTipSearchStep, clear))
        return clear;
    const CRect* best = &places[0];
    int64_t least = -1;
    for (const CRect& place : places) {
        const int64_t area = coveredOwn(place);
        if (area == 0)
            return place;
        if (least < 0 || area < least) {
            least = area;
            best = &place;
        }
    }
    return *best;
}
