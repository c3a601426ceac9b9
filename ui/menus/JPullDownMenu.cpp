/*
 * Turns input on a modal menu column into closing or focus moves, and stacks added items at one
 * shared width. A press outside ends the whole menu chain, while one inside goes to the base menu.
 */
#include "ui/menus/JPullDownMenu.h"

#include "core/input/TypedKey.h"
#include "ui/menus/JMenuItem.h"
#include "ui/menus/SeparatorMenuItem.h"

CJPullDownMenu::CJPullDownMenu(CJWindow* parent) : CJMenu(parent)
{
    SetModal(true);
}

bool CJPullDownMenu::OnMouseDown(int32_t button, const CPoint& point)
{
    if (!GetScreenRect().Contains(point)) {
        // Nothing of this menu is used after: closing a context menu deletes it.
        CloseChain();
        return true;
    }
    // The base's answer is dropped: the modal menu takes the press whether or not an item did.
    CJMenu::OnMouseDown(button, point);
    return true;
}

bool CJPullDownMenu::OnKey(int32_t key)
{
    switch (key) {
    case TypedArrowUp:
        FocusPrevious();
        return true;
    case TypedArrowDown:
        FocusNext();
        return true;
    case TypedEscape:
        Close();
        return true;
    default:
        return CJMenu::OnKey(key);
    }
}

void CJPullDownMenu::AddItem(CJMenuItem* item)
{
    AddChild(item, GetFrontChild() ? PlaceBelowPrevious : PlaceTopLeft);
    // Run after each add, since the new item may be the widest.
    EqualizeWidths(GetFrontChild(), GetBackChild());
}

void CJPullDownMenu::HideMenu()
{
    Show(false, true);
}

void CJPullDownMenu::AddSeparator()
{
    auto* const last = dynamic_cast<CJMenuItem*>(GetBackChild());
    if (!last || last->IsSeparator())
        return;
    AddItem(new CSeparatorMenuItem());
}
