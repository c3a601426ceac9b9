/*
 * Gives a window a themed frame, title-bar buttons, and moving and resizing with the mouse. The
 * constructors fetch the skin and fix the minimum size; the buttons and the resize handle exist
 * only once their Create methods have been called, and much of the code asks whether they do.
 * SetRect is the centre of the layout: it applies the minimum size and puts the buttons and the
 * handle back in place. A left drag goes through OnMouse, which either resizes by the edges found
 * at the press or moves the window. The close and transparency buttons report back through
 * OnChildCommand.
 */
#include "ui/JFrameWindow.h"

#include "core/input/MouseButton.h"
#include "core/input/MouseState.h"
#include "core/input/TypedKey.h"
#include "core/localisation/LocalizationTable.h"
#include "core/strings/JString.h"
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "text/fonts/Font.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JResize.h"
#include "ui/controls/JToggleRadioButton.h"
#include "ui/themes/FrameWindowSkin.h"
#include "ui/themes/SkinTheme.h"

#include <algorithm>

namespace {

// The smallest a frame window may be made, pixels.
constexpr int32_t kSmallestFrameSide = 10;
// Title-bar buttons sit this many units in from the top-right corner.
constexpr int32_t kTitleButtonOffsetUnits = 2;
// The transparency button's right edge lies this many pixels left of the close button.
constexpr int32_t kTitleButtonGap = 5;
constexpr int32_t kToolTipOnHover = 1;

// The cursor entry for a resize by those edges, or 0 for none; the entry after it is the one shown during the drag.
int32_t ResizeCursor(int32_t edges)
{
    constexpr int32_t left = CJFrameWindow::EdgeLeft, top = CJFrameWindow::EdgeTop;
    constexpr int32_t right = CJFrameWindow::EdgeRight, bottom = CJFrameWindow::EdgeBottom;
    // Opposite corners share a cursor because they stretch along the same diagonal: top-left and
    // bottom-right both give 11, and the drag then shows 12.
    if (edges == (top | left) || edges == (bottom | right))
        return 11;
    if (edges == (top | right) || edges == (bottom | left))
        return 13;
    if (edges == left || edges == right)
        return 7;
    if (edges == top || edges == bottom)
        return 9;
    return 0;
}

CJString LocalizedText(const char* english)
{
    // Localize works in place, so the text is copied first and the English literal stays
    // untouched.
    CJString text(english);
    GetLocalizationTable().Localize(text, nullptr, 0);
    return text;
}

// A title-bar button's common setup: the small square, outside the tab order, with its tip.
void PrepareTitleButton(CJButton& button, const char* toolTip)
{
    button.SetSize(CJFrameWindow::kTitleButtonSize, CJFrameWindow::kTitleButtonSize);
    button.SetTabStop(false);
    button.SetToolTip(LocalizedText(toolTip), kToolTipOnHover);
}

} // namespace

CJFrameWindow::CJFrameWindow(CJWindow* parent) : CJSolidWindow(parent)
{
    // Called from the body, once the base class is built, because it reads the theme, text and
    // font.
    ConstructFrame();
}

CJFrameWindow::CJFrameWindow(CJWindow* parent, const CJString& title) : CJSolidWindow(parent, title)
{
    ConstructFrame();
}

CJFrameWindow::~CJFrameWindow()
{
    // A tip of one of its controls must not outlive the window.
    ShowToolTip(0, CJString(), -1, -1);
}

void CJFrameWindow::ConstructFrame()
{
    // Without a theme there is no skin: the frame then draws nothing of its own, the top inset is
    // 0 and the title font is the window's own.
    if (CSkinTheme* const theme = GetTheme())
        m_FrameSkin.reset(theme->CreateFrameWindowSkin(*this));
    // The title can only enlarge the window: a text 97 pixels wide asks for a width of at least
    // 100, and a wider window stays as it is.
    if (!GetText().IsEmpty())
        if (CFont* const font = GetFont())
            SetSize(std::max(GetWidth(), font->GetStringWidth(GetText()) + 3),
                    std::max(GetHeight(), font->GetCapitalHeight()));
    SetBevelWidth(2);
    // Taken after the title has had its say, so the minimum is the size the window has at this
    // point, but never below 10. WidenToTitle may raise the width later.
    m_MinimumWidth = std::max(GetWidth(), kSmallestFrameSide);
    m_MinimumHeight = std::max(GetHeight(), kSmallestFrameSide);
}

void CJFrameWindow::Draw(CFrameInterface* frame)
{
    // The order matters: the front part of the skin has to land on top of what the base class
    // draws, and the back part beneath it.
    DrawFrameBack(frame);
    CJSolidWindow::Draw(frame);
    DrawFrameFront(frame);
}

void CJFrameWindow::DrawFrameBack(CFrameInterface* frame)
{
    if (m_FrameSkin && frame)
        m_FrameSkin->DrawBack(*frame);
}

void CJFrameWindow::DrawFrameFront(CFrameInterface* frame)
{
    if (m_FrameSkin && frame)
        m_FrameSkin->DrawFront(*frame);
}

CFont* CJFrameWindow::GetTitleFont()
{
    return m_FrameSkin ? m_FrameSkin->GetTitleFont() : GetFont();
}

int32_t CJFrameWindow::GetTopInset() const
{
    return m_FrameSkin ? m_FrameSkin->GetTitleHeight() : 0;
}

bool CJFrameWindow::IsOwnerActive() const
{
    return IsActive();
}

// The point counts from the window's top-left corner. With a unit of 1 and a window of 200 by 100,
// the point (5, 1) is within 2 of the top only, but being within 6 of the left side it becomes top
// and left. The point (5, 50) touches no edge in the first pass, so the wider corner test adds
// nothing and the result is 0.
int32_t CJFrameWindow::HitTestBorder(const CPoint& point) const
{
    const int32_t unit = GetUnit();
    const int32_t x = point.m_X;
    const int32_t y = point.m_Y;
    const int32_t width = GetWidth();
    const int32_t height = GetHeight();
    int32_t edges = 0;
    if (x <= 2 * unit)
        edges |= EdgeLeft;
    if (y <= 2 * unit)
        edges |= EdgeTop;
    if (x >= width - 2 * unit)
        edges |= EdgeRight;
    if (y >= height - 2 * unit)
        edges |= EdgeBottom;
    // Near a corner the neighbouring edge joins in, so corners are easier to grab; each test sees the earlier ones.
    if (x <= 6 * unit && (edges & (EdgeTop | EdgeBottom)))
        edges |= EdgeLeft;
    if (y <= 6 * unit && (edges & (EdgeLeft | EdgeRight)))
        edges |= EdgeTop;
    if (x >= width - 6 * unit && (edges & (EdgeTop | EdgeBottom)))
        edges |= EdgeRight;
    if (y >= height - 6 * unit && (edges & (EdgeLeft | EdgeRight)))
        edges |= EdgeBottom;
    return edges;
}

void CJFrameWindow::CreateCloseButton()
{
    // A second call changes nothing, so the pointer that OnChildCommand compares with stays the
    // same.
    if (m_CloseButton)
        return;
    m_CloseButton = new CJButton(this, "X");
    PrepareTitleButton(*m_CloseButton, "Close");
    AddChild(m_CloseButton, PlaceTopRightCorner, nullptr, kTitleButtonOffsetUnits, kTitleButtonOffsetUnits,
             LayoutNoGrowParent);
}

void CJFrameWindow::CreateTransparencyButton()
{
    if (m_TransparencyButton)
        return;
    m_TransparencyButton = new CJToggleRadioButton(this, "T");
    PrepareTitleButton(*m_TransparencyButton, "Transparent Background Toggle");
    m_TransparencyButton->SetChecked(IsTransparent() ? 1 : 0);
    AddChild(m_TransparencyButton, PlaceTopRightCorner, nullptr, kTitleButtonOffsetUnits, kTitleButtonOffsetUnits,
             LayoutNoGrowParent);
    // Both buttons are first put in the same corner, and this moves the second one aside: with the
    // close button's left edge at 180, its right edge comes to 175. It works only if the close
    // button already exists, so create that one first; otherwise they share the corner until
    // PlaceTitleButtons runs.
    if (m_CloseButton)
        m_TransparencyButton->SetX(m_CloseButton->GetRect().m_Left - kTitleButtonGap - kTitleButtonSize);
}

// Call this after the title buttons are created, since it measures the room they take.
void CJFrameWindow::WidenToTitle()
{
    CFont* const font = GetTitleFont();
    if (!font || GetText().IsEmpty())
        return;
    // The buttons keep their distance from the right edge; the centred title keeps as much from the left one.
    const CJButton* const leftmost = m_TransparencyButton ? m_TransparencyButton : m_CloseButton;
    const int32_t buttons = leftmost ? GetWidth() - leftmost->GetRect().m_Left + kTitleButtonGap : 0;
    // In a window 200 wide whose leftmost button starts at 170, the buttons take 30 + 5 = 35, so a
    // title of 100 needs 100 + 2 * 35 = 170. Without buttons, 5 pixels stay free on each side and
    // the same title needs 110.
    const int32_t needed = font->GetStringWidth(GetText()) + 2 * std::max(buttons, kTitleButtonGap);
    m_MinimumWidth = std::max(m_MinimumWidth, needed);
    if (GetWidth() < needed)
        SetWidth(needed);
}

void CJFrameWindow::PlaceTitleButtons()
{
    if (m_CloseButton)
        m_CloseButton->Place(PlaceTopRightCorner, nullptr, kTitleButtonOffsetUnits, kTitleButtonOffsetUnits,
                             LayoutNoGrowParent);
    if (m_TransparencyButton) {
        m_TransparencyButton->Place(PlaceTopRightCorner, nullptr, kTitleButtonOffsetUnits, kTitleButtonOffsetUnits,
                                    LayoutNoGrowParent);
        // Placing has just put the button back in the corner, so the shift is needed again each
        // time.
        if (m_CloseButton)
            m_TransparencyButton->SetX(m_CloseButton->GetRect().m_Left - kTitleButtonGap - kTitleButtonSize);
        // Transparency can be changed without the button, so its checked state is taken afresh
        // from the window.
        m_TransparencyButton->SetChecked(IsTransparent() ? 1 : 0);
    }
}

void CJFrameWindow::SetRect(const CRect& rect)
{
    CRect sized = rect;
    // The minimum holds only for windows with a resize handle. The left and top stay and the other
    // sides give way: with a minimum width of 100, a rectangle from 50 to 120 is widened to end at
    // 150.
    if (m_ResizeHandle) {
        sized.m_Right = std::max(sized.m_Right, sized.m_Left + m_MinimumWidth);
        sized.m_Bottom = std::max(sized.m_Bottom, sized.m_Top + m_MinimumHeight);
    }
    CJSolidWindow::SetRect(sized);
    PlaceTitleButtons();
    if (m_ResizeHandle)
        m_ResizeHandle->Place(PlaceBottomRight, nullptr, 1, 0, LayoutNoGrowParent);
}

void CJFrameWindow::CreateResizeHandle()
{
    if (m_ResizeHandle)
        return;
    m_ResizeHandle = new CJResize(this);
    AddChild(m_ResizeHandle, PlaceBottomRight, nullptr, 1, 0, LayoutNoGrowParent);
}

// Suppose the minimum width is 100 and the left edge of a window from 50 to 200 is dragged right
// by 80. The wanted rectangle runs from 130 to 200, which SetRect widens to 130 to 230. The
// correction below restores the right edge to 200 and sets the left to 100, and the pointer is
// moved by 100 - 130 = -30.
void CJFrameWindow::ResizeByEdges(int32_t edges, const CPoint& delta)
{
    CRect wanted = GetRect();
    if (edges & EdgeLeft)
        wanted.m_Left += delta.m_X;
    if (edges & EdgeRight)
        wanted.m_Right += delta.m_X;
    if (edges & EdgeTop)
        wanted.m_Top += delta.m_Y;
    if (edges & EdgeBottom)
        wanted.m_Bottom += delta.m_Y;
    SetRect(wanted);
    // Read back because SetRect may have stored a larger rectangle than the one asked for; the
    // differences drive all that follows.
    CRect got = GetRect();
    // The minimum size grew the rectangle to the right and down; a dragged left or top edge goes back so that the
    // opposite edge stays, and the pointer follows the edge that was held.
    int32_t mouseX = 0;
    int32_t mouseY = 0;
    if (got.GetWidth() != wanted.GetWidth()) {
        if (edges & EdgeLeft) {
            const int32_t width = got.GetWidth();
            got.m_Right = wanted.m_Right;
            got.m_Left = wanted.m_Right - width;
            mouseX = got.m_Left - wanted.m_Left;
        } else if (edges & EdgeRight) {
            mouseX = got.m_Right - wanted.m_Right;
        }
    }
    if (got.GetHeight() != wanted.GetHeight()) {
        if (edges & EdgeTop) {
            const int32_t height = got.GetHeight();
            got.m_Bottom = wanted.m_Bottom;
            got.m_Top = wanted.m_Bottom - height;
            mouseY = got.m_Top - wanted.m_Top;
        } else if (edges & EdgeBottom) {
            mouseY = got.m_Bottom - wanted.m_Bottom;
        }
    }
    // Only a left or top edge that was put back needs a second SetRect; growth to the right or
    // down is already in place.
    if (got.m_Left != GetRect().m_Left || got.m_Top != GetRect().m_Top)
        SetRect(got);
    if (mouseX != 0 || mouseY != 0) {
        CMouseState& mouse = GetMouseState();
        int32_t x = 0;
        int32_t y = 0;
        mouse.GetPosition(x, y);
        mouse.SetPosition(x + mouseX, y + mouseY);
    }
}

int32_t CJFrameWindow::GetCursor(const CPoint& point) const
{
    if (m_ResizeHandle) {
        // Taking the scroll position off gives HitTestBorder a point relative to the window's
        // corner.
        const CPoint local{point.m_X - GetScrollX(), point.m_Y - GetScrollY()};
        if (const int32_t cursor = ResizeCursor(HitTestBorder(local)))
            return cursor;
    }
    return CJSolidWindow::GetCursor(point);
}

void CJFrameWindow::SetIconFrame(const char* name)
{
    const int32_t index = GetDefaultFrameList().Find(name, -1);
    // An unknown name leaves the earlier icon in place.
    if (index >= 0)
        m_Icon = index;
}

int32_t CJFrameWindow::OnChildCommand(CJWindow* child, int32_t code)
{
    // The test for a null child matters: a button not yet created is null too, and the two would
    // otherwise compare equal.
    if (code == ChildActivated && child && child == m_CloseButton) {
        // The button is still inside its click: the window goes at the next update, not under the button's feet.
        RequestClose();
        return code;
    }
    if (code == ChildActivated && child && child == m_TransparencyButton) {
        // The new state is the opposite of the window's own, not a reading of the button's check
        // mark.
        SetTransparentRecursive(!IsTransparent());
        return code;
    }
    return CJSolidWindow::OnChildCommand(child, code);
}

bool CJFrameWindow::OnMouseDown(int32_t button, const CPoint& point)
{
    // The base class gets the press first, but any press inside the window counts as taken, even
    // when the base class declines it.
    return CJSolidWindow::OnMouseDown(button, point) || GetScreenRect().Contains(point);
}

bool CJFrameWindow::OnDoubleClick(int32_t button, const CPoint& point, bool& handled)
{
    if (CJSolidWindow::OnDoubleClick(button, point, handled))
        return true;
    if (!GetScreenRect().Contains(point))
        return false;
    // A double click on the bare window is a press that starts a move.
    CJSolidWindow::OnMouseDown(button, point);
    return true;
}

bool CJFrameWindow::OnMouse(const CPoint& point, const CPoint& delta, uint32_t buttons, int32_t& cursor)
{
    if (!(buttons & MouseBitLeft))
        return false;
    // A drag must start inside the window, but once the left button is captured it goes on even
    // when the pointer leaves it.
    if (!(GetCapturedButtons() & MouseBitLeft) && !GetScreenRect().Contains(point))
        return false;
    if (m_ResizeHandle) {
        // The edges are taken on the press and kept for the whole drag.
        if (!(GetCapturedButtons() & MouseBitLeft)) {
            const CRect& screen = GetScreenRect();
            m_ResizeHandle->m_EdgeMask = HitTestBorder(CPoint{point.m_X - screen.m_Left, point.m_Y - screen.m_Top});
        }
        // Resizing comes before moving: only a press away from every edge, which leaves the mask
        // at 0, goes on to the move below.
        if (const int32_t edges = m_ResizeHandle->m_EdgeMask) {
            cursor = ResizeCursor(edges) + 1;
            ResizeByEdges(edges, delta);
            return true;
        }
    }
    if (!m_Movable)
        return false;
    const CRect& rect = GetRect();
    SetPosition(rect.m_Left + delta.m_X, rect.m_Top + delta.m_Y);
    return true;
}

bool CJFrameWindow::CloseOnEscape(int32_t key)
{
    // Any other key is reported as not taken, so the caller can still use it.
    if (key != TypedEscape)
        return false;
    RequestClose();
    return true;
}
