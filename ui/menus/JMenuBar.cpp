/*
 * Lays items out in a row and opens their sub-menus on the top window. Its refusal to close makes
 * CloseChain answer false here, after the menus below it have already closed.
 */
#include "ui/menus/JMenuBar.h"

#include "core/input/TypedKey.h"
#include "ui/menus/JMenuItem.h"
#include "ui/menus/JPullDownMenu.h"

CJMenuBar::CJMenuBar(CJWindow* parent) : CJMenu(parent) {}

bool CJMenuBar::Close()
{
    return false;
}

bool CJMenuBar::OnMouseDown(int32_t button, const CPoint& point)
{
    CJMenu::OnMouseDown(button, point);
    // Every press on the bar counts as taken, whatever the base answers.
    return true;
}

bool CJMenuBar::OnKey(int32_t key)
{
    switch (key) {
    case TypedArrowLeft:
        FocusPrevious();
        return true;
    case TypedArrowRight:
        FocusNext();
        return true;
    default:
        return CJMenu::OnKey(key);
    }
}

void CJMenuBar::AddItem(CJMenuItem* item)
{
    // The first item has no previous one to stand beside, so it starts the row.
    AddChild(item, GetFrontChild() ? PlaceRightOfPrevious : PlaceTopLeft);
}

void CJMenuBar::PlaceSubMenu(CJMenuItem* item, CJPullDownMenu* subMenu)
{
    if (!item || !subMenu)
        return;
    CJWindow* const root = GetTopParent();
    const CRect& itemRect = item->GetScreenRect();
    CPoint at{itemRect.m_Left, itemRect.m_Bottom};
    // With a root 600 high, an item from 570 to 590 and a sub-menu of 100, 690 does not fit, so
    // the menu starts at 470.
    if (at.m_Y + subMenu->GetHeight() > root->GetHeight())
        at.m_Y = itemRect.m_Top - subMenu->GetHeight();
    AddSubMenuAt(*root, *subMenu, at);
}
