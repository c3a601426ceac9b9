#pragma once

#include "ui/JSolidWindow.h"

class CJMenuItem;
class CJPullDownMenu;

// The base of menu bars and pull-down menus: a window of menu items drawn on the background texture with a raised
// bevel. It knows the item that opened it; a menu with an owner goes back to it on closing, one without is deleted.
class CJMenu : public CJSolidWindow {
public:
    explicit CJMenu(CJWindow* parent);
    // An open menu deleted under its owner leaves the owner holding nothing.
    ~CJMenu() override;

    void Draw(CFrameInterface* frame) override;
    bool Close() override;
    // Enter opens or runs the active item.
    bool OnKey(int32_t key) override;
    // A menu that becomes active first asks every item whether its command can run.
    void SetActive(bool active) override;

    // Operations menus add, in their fixed order.

    // Opens the sub-menu beside the item of this menu: to its right, or to its left where the screen ends.
    virtual void PlaceSubMenu(CJMenuItem* item, CJPullDownMenu* subMenu);
    virtual void AddItem(CJMenuItem* item);
    // Closes this menu and those it was opened from; false where a menu refused (a menu bar stays).
    virtual bool CloseChain();
    virtual void HideMenu();

    CJMenuItem* GetOwner() const { return m_Owner; }
    void SetOwner(CJMenuItem* owner) { m_Owner = owner; }

protected:
    // The active item (the front child), or null.
    CJMenuItem* GetActiveItem() const;
    // Adds the sub-menu on top of the window at a point of the screen, kept inside it.
    static void AddSubMenuAt(CJWindow& window, CJPullDownMenu& subMenu, const CPoint& screenPoint);

private:
    CJMenuItem* m_Owner = nullptr;
};
