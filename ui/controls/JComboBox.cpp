#include "ui/controls/JComboBox.h"

#include "core/input/MouseButton.h"
#include "core/input/TypedKey.h"
#include "core/lists/VirtualTree.h"
#include "text/fonts/Font.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JListBox.h"
#include "ui/controls/JPopUpListBox.h"

#include <functional>
#include <memory>
#include <utility>

namespace {

// A downward triangle.
constexpr unsigned short kDropArrow = 9660;

} // namespace

CJComboBox::CJComboBox(CJWindow* parent, CVirtualTree* tree, int32_t widthInColumns, const CListItemFilter* filter)
    : CJWindow(parent), m_Width(widthInColumns * GetUnit())
{
    m_DropButton = CreateDropButton();
    const int32_t listColumns = GetUnit() > 0 ? (m_Width - m_DropButton->GetWidth()) / GetUnit() : 0;
    m_List = new CJListBox(this, tree, filter, listColumns, true);
    Construct();
}

CJComboBox::CJComboBox(CJWindow* parent, CVirtualArray* list, int32_t widthInColumns, const CListItemFilter* filter)
    : CJWindow(parent), m_Width(widthInColumns * GetUnit())
{
    m_DropButton = CreateDropButton();
    const int32_t listColumns = GetUnit() > 0 ? (m_Width - m_DropButton->GetWidth()) / GetUnit() : 0;
    m_List = new CJListBox(this, list, filter, listColumns, true);
    Construct();
}

void CJComboBox::Construct()
{
    SetMargin(0);
    SetTabStop(true);
    SetOutlined(true);
    m_List->SetTabStop(false);
    m_List->SetOutlined(false);
    m_List->m_CaretMode = true;
    m_List->m_ComboMode = true;
    AddChild(m_List);
    // The button overlaps the list's right edge by a pixel.
    AddChild(m_DropButton, PlaceRightOf, m_List, -1, 0, LayoutPixelOffsets);
    m_List->FitWidth();
    m_DropButton->Place(PlaceRightOf, m_List, -1, 0, LayoutPixelOffsets);
    BringChildToFront(m_List);
}

CJComboBox::~CJComboBox()
{
    // An open pop-up belongs to the root window, not to the combo: it goes with the combo.
    if (CJWindow* const popUp = m_PopUp.Get())
        popUp->Destroy();
}

CJButton* CJComboBox::CreateDropButton()
{
    const unsigned short arrow[2] = {kDropArrow, 0};
    auto* const button = new CJButton(this, CJString(arrow));
    button->SetTabStop(false);
    button->SetOutlined(false);
    return button;
}

CJPopUpListBox* CJComboBox::GetPopUp() const
{
    return static_cast<CJPopUpListBox*>(m_PopUp.Get());
}

CVirtualTree* CJComboBox::GetListSource() const
{
    return m_List->GetSource();
}

void CJComboBox::RefreshList()
{
    m_List->SetTree(m_List->GetSource(), m_List->GetFilter(), false);
}

void CJComboBox::SelectItemByData(int32_t item, bool quiet)
{
    m_List->SelectItemByData(item, quiet);
}

int32_t CJComboBox::GetSelectedItem()
{
    return m_List->GetSelectedItem();
}

CJString& CJComboBox::GetSelectedText(CJString& out)
{
    return m_List->GetSelectedText(out);
}

void CJComboBox::OpenPopUp()
{
    if (m_PopUp.Get())
        return;
    m_SavedItem = m_List->GetSelectedItem();
    auto made = std::make_unique<CJPopUpListBox>(*this, m_List->GetSource(), m_List->GetFilter(), m_List->IsSortable());
    CJPopUpListBox* const popUp = made.get();
    GetTopParent()->AdoptChildOnTop(std::move(made));
    m_PopUp.Set(popUp);
    popUp->SelectItemByData(m_SavedItem, true);
    popUp->CenterSelection();
}

bool CJComboBox::OnMouseDown(int32_t button, const CPoint& point)
{
    if (m_PressOpens && button == MouseButtonLeft && m_List->GetScreenRect().Contains(point)) {
        OpenPopUp();
        return true;
    }
    return CJWindow::OnMouseDown(button, point);
}

bool CJComboBox::OnMouseUp(int32_t button, const CPoint& point)
{
    const bool taken = CJWindow::OnMouseUp(button, point);
    if (m_DropButton->TakeClicked()) {
        OpenPopUp();
        return true;
    }
    return taken;
}

bool CJComboBox::OnKey(int32_t key)
{
    if (CJWindow* const popUp = m_PopUp.Get()) {
        if (key == TypedReturn) {
            popUp->Destroy();
            CJWindow::BringChildToFront(m_List);
            return true;
        }
        return CJWindow::OnKey(key);
    }
    switch (key) {
    case TypedArrowUp:
    case TypedArrowDown:
        OpenPopUp();
        if (CJWindow* const popUp = m_PopUp.Get())
            popUp->OnKey(key);
        return true;
    case TypedF4:
        OpenPopUp();
        return true;
    case TypedReturn:
        if (m_EnterNotifies) {
            NotifyParent(ChildActivated);
            return true;
        }
        return CJWindow::OnKey(key);
    default:
        // A letter typed on the closed combo moves its row to an entry of that letter. A pop-up menu's row is no
        // value in use: the parent hears only its selection.
        if (m_PressOpens)
            return CJWindow::OnKey(key);
        return ToldAsAChoice([&] { return CJWindow::OnKey(key); });
    }
}

bool CJComboBox::OnMouseWheel(int32_t notches, const CPoint& point)
{
    // A pop-up menu's entry is only ever picked from its list; stepping the row would run or show an entry nobody
    // picked.
    if (m_PressOpens)
        return false;
    return ToldAsAChoice([&] { return CJWindow::OnMouseWheel(notches, point); });
}

bool CJComboBox::ToldAsAChoice(const std::function<bool()>& handle)
{
    const int32_t before = m_List->GetSelection();
    const CJWindowPointer combo(this);
    const bool taken = handle();
    // The parent acts on the value the row now shows as it acts on a choice in the pop-up, so that what the combo
    // names is what is in use. The parent's answer to the move may have taken the combo away.
    if (taken && combo.Get() && m_List->GetSelection() != before)
        NotifyParent(ChildActivated);
    return taken;
}

int32_t CJComboBox::OnChildCommand(CJWindow* child, int32_t code)
{
    if (child && child == m_PopUp.Get()) {
        // The combo's own row follows what the pop-up selects, and the parent hears it at once.
        if (code == ChildChanged)
            m_List->SelectItemByData(static_cast<CJListBox*>(child)->GetSelectedItem(), false);
        return code;
    }
    if (child == m_List)
        return NotifyParent(code);
    if (child == m_DropButton)
        return code;
    return CJWindow::OnChildCommand(child, code);
}

void CJComboBox::BringChildToFront(CJWindow*)
{
    CJWindow::BringChildToFront(m_List);
}

void CJComboBox::SetText(const CJString& text)
{
    if (m_List)
        m_List->SetText(text);
    else
        CJWindow::SetText(text);
}

const char* CJComboBox::GetTextCStr() const
{
    return m_List ? m_List->GetTextCStr() : CJWindow::GetTextCStr();
}

const CJString& CJComboBox::GetText() const
{
    return m_List ? m_List->GetText() : CJWindow::GetText();
}

void CJComboBox::SetRect(const CRect& rect)
{
    CJWindow::SetRect(rect);
    if (!m_List || !m_DropButton)
        return;
    const int32_t buttonWidth = m_DropButton->GetWidth();
    const int32_t listWidth = GetWidth() - buttonWidth + 1;
    if (listWidth > 4 && listWidth != m_List->GetWidth())
        m_List->SetRectXYWH(0, 0, listWidth, m_List->GetRowHeight() + 2 * (GetUnit() + 1));
    m_DropButton->SetRectXYWH(GetWidth() - buttonWidth, 0, buttonWidth, GetHeight());
}
