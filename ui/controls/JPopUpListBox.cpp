#include "ui/controls/JPopUpListBox.h"

#include "core/input/MouseButton.h"
#include "core/input/TypedKey.h"
#include "core/lists/VirtualArray.h"
#include "core/lists/VirtualTree.h"
#include "graphics/frames/frame/Frame.h"
#include "ui/controls/JComboBox.h"
#include "ui/themes/SkinDrawing.h"

#include <algorithm>

namespace {

// Wide enough for any text: the pop-up is as wide as its widest row.
constexpr int32_t kUnlimitedColumns = 999999;
constexpr int32_t kMostRows = 20;
// A tree's folders open inside the pop-up, so it is made room for as if it had this many rows more.
constexpr int32_t kRoomForFolders = 30;

} // namespace

CJPopUpListBox::CJPopUpListBox(CJComboBox& owner, CVirtualTree* source, const CListItemFilter* filter,
                               bool sortable)
    : CJListBox(&owner, source, filter, kUnlimitedColumns, sortable), m_Owner(&owner)
{
    SetTransparentRecursive(false);
    SetModal(true);
    int32_t rows = GetRowCount();
    if (HasFolders() && !(source && IsSmallTree(*source)))
        rows += kRoomForFolders;
    SetVisibleRows(std::min(rows, kMostRows));

    CJWindow* const root = owner.GetTopParent();
    const CRect& combo = owner.GetScreenRect();
    int32_t top = combo.m_Bottom;
    if (top + GetHeight() > root->GetHeight()) {
        top = combo.m_Top - GetHeight();
        if (top < 0)
            top = root->GetHeight() - GetHeight();
    }
    SetPosition(combo.m_Left, top);
}

void CJPopUpListBox::Draw(CFrameInterface* frame)
{
    // The texture moves with the rows as they scroll.
    if (!IsTransparent())
        if (const CFrame* const texture = GetBackgroundTexture())
            TileTexture(*frame, *texture, CRect{0, 0, GetWidth(), GetHeight()}, 0, -GetScroll());
    DrawList(frame, true);
}

int32_t CJPopUpListBox::NotifyParent(int32_t code)
{
    return m_Owner->OnChildCommand(this, code);
}

void CJPopUpListBox::Choose()
{
    CJComboBox* const owner = m_Owner;
    Destroy();
    FocusOwnerAsChosen(*owner);
    owner->NotifyParent(ChildActivated);
}

void CJPopUpListBox::Cancel()
{
    CJComboBox* const owner = m_Owner;
    Destroy();
    owner->GetList()->SelectItemByData(owner->GetSavedItem(), false);
    FocusOwnerAsChosen(*owner);
}

void CJPopUpListBox::FocusOwnerAsChosen(CJComboBox& owner)
{
    if (CJWindow* const parent = owner.GetParent())
        parent->BringChildToFront(&owner);
    // The player was choosing in the combo's own list, which a press or a key on the combo opened: the combo is
    // chosen. A press elsewhere that cancelled the pop-up makes its own choice once it has been handed on.
    owner.NoteFocusChosenByPlayer();
}

bool CJPopUpListBox::OnMouseDown(int32_t button, const CPoint& point)
{
    if (!GetScreenRect().Contains(point)) {
        Cancel();
        return true;
    }
    m_PressedOnIt = button == MouseButtonLeft;
    CJListBox::OnMouseDown(button, point);
    return true;
}

bool CJPopUpListBox::OnMouseUp(int32_t button, const CPoint& point)
{
    const bool pressedOnIt = m_PressedOnIt;
    m_PressedOnIt = false;
    const bool taken = CJListBox::OnMouseUp(button, point);
    if (button != MouseButtonLeft || !pressedOnIt || !GetScreenRect().Contains(point))
        return taken;
    const int32_t row = RowAtY(point.m_Y - GetScreenRect().m_Top);
    if (row < 0)
        return taken;
    const SRow& chosen = GetRow(row);
    if (chosen.m_HasChildren) {
        if (chosen.m_Expanded)
            Collapse(row);
        else
            Expand(row);
        return true;
    }
    Choose();
    return true;
}

bool CJPopUpListBox::OnKey(int32_t key)
{
    switch (key) {
    case TypedReturn:
    case TypedF4:
        if (GetSelection() < 0)
            return CJListBox::OnKey(key);
        Choose();
        return true;
    case TypedEscape:
        Cancel();
        return true;
    default:
        return CJListBox::OnKey(key);
    }
}

void CJPopUpListBox::SetActive(bool active)
{
    CJListBox::SetActive(active);
    if (active || m_Expanding || IsCloseRequested())
        return;
    // Another window took the focus: the pop-up goes, the selection stays. It goes at the next update, since the
    // window that took the focus is still in the middle of being raised; until then it holds nothing back.
    SetModal(false);
    Show(false, false);
    RequestClose();
}

void CJPopUpListBox::Expand(int32_t row)
{
    m_Expanding = true;
    CJListBox::Expand(row);
    MeasureWidths();
    FitWidth();
    const CJWindow* const root = GetTopParent();
    const int32_t over = GetScreenRect().m_Right - root->GetWidth();
    if (over > 0)
        SetPosition(GetRect().m_Left - over, GetRect().m_Top);
    m_Expanding = false;
}
