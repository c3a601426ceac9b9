#include "ui/JFrameWindow.h"

#include "core/JString.h"
#include "core/LocalizationTable.h"
#include "graphics/frames/DefaultFrameList.h"
#include "text/fonts/Font.h"
#include "ui/controls/JButton.h"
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

CJString LocalizedText(const char* english)
{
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
    ConstructFrame();
}

CJFrameWindow::CJFrameWindow(CJWindow* parent, const CJString& title) : CJSolidWindow(parent, title)
{
    ConstructFrame();
}

CJFrameWindow::~CJFrameWindow() = default;

void CJFrameWindow::ConstructFrame()
{
    if (CSkinTheme* const theme = GetTheme())
        m_FrameSkin.reset(theme->CreateFrameWindowSkin(*this));
    if (!GetText().IsEmpty())
        if (CFont* const font = GetFont())
            SetSize(std::max(GetWidth(), font->GetStringWidth(GetText()) + 3),
                    std::max(GetHeight(), font->GetCapitalHeight()));
    SetBevelWidth(2);
    m_MinimumWidth = std::max(GetWidth(), kSmallestFrameSide);
    m_MinimumHeight = std::max(GetHeight(), kSmallestFrameSide);
}

void CJFrameWindow::Draw(CFrameInterface* frame)
{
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

int32_t CJFrameWindow::GetTopInset()
{
    return m_FrameSkin ? m_FrameSkin->GetTitleHeight() : 0;
}

bool CJFrameWindow::IsOwnerActive()
{
    return IsActive();
}

int32_t CJFrameWindow::HitTestBorder(const CPoint& point)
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
    if (m_CloseButton)
        return;
    m_CloseButton = new CJButton(this, "X");
    PrepareTitleButton(*m_CloseButton, "Close");
    AddChild(m_CloseButton, 3, nullptr, kTitleButtonOffsetUnits, kTitleButtonOffsetUnits, LayoutNoGrowParent);
}

void CJFrameWindow::CreateTransparencyButton()
{
    if (m_TransparencyButton)
        return;
    m_TransparencyButton = new CJToggleRadioButton(this, "T");
    PrepareTitleButton(*m_TransparencyButton, "Transparent Background Toggle");
    m_TransparencyButton->SetChecked(IsTransparent() ? 1 : 0);
    AddChild(m_TransparencyButton, 3, nullptr, kTitleButtonOffsetUnits, kTitleButtonOffsetUnits, LayoutNoGrowParent);
    if (m_CloseButton)
        m_TransparencyButton->SetX(m_CloseButton->GetRect().m_Left - kTitleButtonGap - kTitleButtonSize);
}

void CJFrameWindow::PlaceTitleButtons()
{
    if (m_CloseButton)
        m_CloseButton->Place(3, nullptr, kTitleButtonOffsetUnits, kTitleButtonOffsetUnits, LayoutNoGrowParent);
    if (m_TransparencyButton) {
        m_TransparencyButton->Place(3, nullptr, kTitleButtonOffsetUnits, kTitleButtonOffsetUnits, LayoutNoGrowParent);
        if (m_CloseButton)
            m_TransparencyButton->SetX(m_CloseButton->GetRect().m_Left - kTitleButtonGap - kTitleButtonSize);
        m_TransparencyButton->SetChecked(IsTransparent() ? 1 : 0);
    }
}

void CJFrameWindow::SetRect(const CRect& rect)
{
    CJSolidWindow::SetRect(rect);
    PlaceTitleButtons();
}

void CJFrameWindow::SetIconFrame(const char* name)
{
    const int32_t index = GetDefaultFrameList().Find(name, -1);
    if (index >= 0)
        m_Icon = index;
}

int32_t CJFrameWindow::OnChildCommand(CJWindow* child, int32_t code)
{
    if (code == 0 && child && child == m_CloseButton) {
        // The button is still inside its click: the window goes at the next update, not under the button's feet.
        RequestClose();
        return code;
    }
    if (code == 0 && child && child == m_TransparencyButton) {
        SetTransparentRecursive(!IsTransparent());
        return code;
    }
    return CJSolidWindow::OnChildCommand(child, code);
}

bool CJFrameWindow::OnMouseDown(int32_t button, const CPoint& point)
{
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

bool CJFrameWindow::OnMouse(const CPoint& point, const CPoint& delta, uint32_t buttons, int32_t&)
{
    constexpr uint32_t kLeftButton = 1;
    if (!(buttons & kLeftButton))
        return false;
    if (!(GetCapturedButtons() & kLeftButton) && !GetScreenRect().Contains(point))
        return false;
    if (!m_Movable)
        return false;
    const CRect& rect = GetRect();
    SetPosition(rect.m_Left + delta.m_X, rect.m_Top + delta.m_Y);
    return true;
}
