#pragma once

#include "ui/menus/JMenu.h"

// A modal column of menu items: under a menu-bar item, beside an item of another pull-down, or on its own as a
// context menu. A press outside it closes it and the menus it came from.
class CJPullDownMenu : public CJMenu {
public:
    explicit CJPullDownMenu(CJWindow* parent);

    bool OnMouseDown(int32_t button, const CPoint& point) override;
    // Up and Down move the highlight, Enter chooses, Esc closes.
    bool OnKey(int32_t key) override;
    // Below the last item; every item takes the widest one's width.
    void AddItem(CJMenuItem* item) override;
    void HideMenu() override;

    // A separator, unless the menu is empty or ends with one.
    void AddSeparator();
};
