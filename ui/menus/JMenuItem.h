#pragma once

#include "ui/JWindow.h"

#include <memory>

class CCommand;
class CJMenu;
class CJPullDownMenu;

// An entry of a menu: it runs its command, or opens the pull-down menu it holds. Sub-menus open on the press and
// commands run on the release. The item owns its command and its sub-menu, which survives between openings.
class CJMenuItem : public CJWindow {
public:
    explicit CJMenuItem(CJWindow* parent);
    // Deletes the held sub-menu; an open one forgets its owner.
    ~CJMenuItem() override;

    bool OnMouseDown(int32_t button, const CPoint& point) override;
    bool OnMouseUp(int32_t button, const CPoint& point) override;
    // The pointer over a tab stop item makes it the hovered, active item.
    bool OnMouseMove(const CPoint& point, const CPoint& delta, int32_t& cursor) override;
    // A letter the item does not take goes to the items of its closed sub-menu.
    bool OnHotKeyChar(int32_t key) override;
    bool OnHotKey() override;
    // Enabled exactly when the command can run, for a command that says.
    void UpdateCommandState() override;

    // Operations items add, in their fixed order.

    // Closes the menus from the parent menu upward; false without a parent.
    virtual bool CloseMenus();
    virtual bool IsSeparator();

    // Opens the held sub-menu; otherwise hides the menu, runs the command when it can run and closes the menus.
    // The menus closed may take this item with them: nothing of the item is used after the call.
    void OpenOrExecute();

    // Replaces (and deletes) the command.
    void SetCommand(CCommand* command);
    CCommand* GetCommand() const { return m_Command.get(); }
    bool IsHovered() const { return m_Hovered; }
    CJPullDownMenu* GetOpenSubMenu() const { return m_OpenSubMenu; }
    CJPullDownMenu* GetHeldSubMenu() const { return m_SubMenu; }
    bool HasSubMenuArrow() const { return m_SubMenuArrow; }

protected:
    friend class CJMenu;

    // The menu this item is in, or null.
    CJMenu* GetMenu() const;
    bool IsUnder(const CPoint& point) const { return GetScreenClipRect().Contains(point); }

    bool m_Hovered = false;
    CJPullDownMenu* m_OpenSubMenu = nullptr;
    std::unique_ptr<CCommand> m_Command;
    // Owned while closed; while open it lives in the tree.
    CJPullDownMenu* m_SubMenu = nullptr;
    bool m_SubMenuArrow = false;
};
