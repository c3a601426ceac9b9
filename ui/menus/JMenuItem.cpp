/*
 * Turns presses, releases, hovering and hot keys into opening a sub-menu or running a command,
 * both through OpenOrExecute. A sub-menu sits in m_SubMenu while closed and in m_OpenSubMenu while
 * open; CJMenu::Close moves it back. The item destroys only the closed one itself.
 */
#include "ui/menus/JMenuItem.h"

#include "core/input/MouseButton.h"
#include "object/commands/Command.h"
#include "ui/menus/JPullDownMenu.h"

namespace {

bool IsMenuButton(int32_t button)
{
    return button == MouseButtonLeft || button == MouseButtonRight;
}

} // namespace

CJMenuItem::CJMenuItem(CJWindow* parent) : CJWindow(parent) {}

CJMenuItem::~CJMenuItem()
{
    if (m_SubMenu)
        m_SubMenu->Destroy();
    // An open sub-menu is in the window tree, so it is only told that its owner is gone; its later
    // Close then takes the path for menus without an owner.
    if (m_OpenSubMenu)
        m_OpenSubMenu->SetOwner(nullptr);
}

CJMenu* CJMenuItem::GetMenu() const
{
    return dynamic_cast<CJMenu*>(GetParent());
}

void CJMenuItem::SetCommand(CCommand* command)
{
    m_Command.reset(command);
}

bool CJMenuItem::OnMouseDown(int32_t button, const CPoint& point)
{
    const bool taken = CJWindow::OnMouseDown(button, point);
    // A sub-menu opens on the press, so the release can choose in it.
    if (IsMenuButton(button) && m_SubMenu && IsActive() && IsTabStop() && IsEnabled() && IsUnder(point)) {
        OpenOrExecute();
        return true;
    }
    return taken;
}

bool CJMenuItem::OnMouseUp(int32_t button, const CPoint& point)
{
    const bool taken = CJWindow::OnMouseUp(button, point);
    if (IsMenuButton(button) && IsActive() && IsTabStop() && IsEnabled() && IsUnder(point)) {
        OpenOrExecute();
        return true;
    }
    return taken;
}

bool CJMenuItem::OnMouseMove(const CPoint& point, const CPoint&, int32_t&)
{
    if (IsUnder(point) && IsTabStop()) {
        m_Hovered = true;
        // The front child is what GetActiveItem returns, so hovering also chooses the item that
        // Enter will act on.
        if (CJWindow* const menu = GetParent())
            menu->BringChildToFront(this);
        return true;
    }
    m_Hovered = false;
    return false;
}

bool CJMenuItem::OnHotKeyChar(int32_t key)
{
    if (CJWindow::OnHotKeyChar(key))
        return true;
    // The items of a closed sub-menu answer their keys too; whether they may is asked first.
    if (!m_SubMenu)
        return false;
    // Refreshed here because a closed menu has not been activated, which is when its items
    // otherwise update.
    m_SubMenu->UpdateCommandState();
    return m_SubMenu->OnHotKeyChar(key);
}

bool CJMenuItem::OnHotKey()
{
    OpenOrExecute();
    return true;
}

void CJMenuItem::UpdateCommandState()
{
    // A command without a condition of its own leaves the enabled state as it was set.
    if (m_Command && m_Command->HasCanExecute())
        SetEnabled(m_Command->CanExecute());
    CJWindow::UpdateCommandState();
}

bool CJMenuItem::CloseMenus()
{
    CJMenu* const menu = GetMenu();
    // Outside a menu there is no chain to close, and the answer is false.
    return menu && menu->CloseChain();
}

bool CJMenuItem::IsSeparator()
{
    return false;
}

void CJMenuItem::OpenOrExecute()
{
    CJMenu* const menu = GetMenu();
    if (m_SubMenu) {
        // Nowhere to open it outside a menu: the item keeps holding it.
        if (!menu)
            return;
        CJPullDownMenu* const subMenu = m_SubMenu;
        // The pointer moves to m_OpenSubMenu, and the owner is set, before the menu is placed, so
        // a Close from then on finds its way back to this item.
        m_SubMenu = nullptr;
        m_OpenSubMenu = subMenu;
        subMenu->SetOwner(this);
        subMenu->Show(true, false);
        menu->PlaceSubMenu(this, subMenu);
        return;
    }
    if (menu)
        menu->HideMenu();
    // Asked again at this point, since the state may have changed after the last
    // UpdateCommandState. The menus close even when the command cannot run.
    if (m_Command && m_Command->CanExecute())
        m_Command->Execute();
    // Last: closing a context menu deletes it with this item.
    CloseMenus();
}
