#pragma once

#include "ui/menus/JMenu.h"

// A row of menu items that open pull-down menus below them. It never closes, so a chain of closing menus stops at it.
class CJMenuBar : public CJMenu {
public:
    explicit CJMenuBar(CJWindow* parent);

    bool Close() override;
    bool OnMouseDown(int32_t button, const CPoint& point) override;
    // Left and Right move between the items, Enter opens.
    bool OnKey(int32_t key) override;
    void AddItem(CJMenuItem* item) override;
    // Below the item on the screen, or above it where there is no room below.
    void PlaceSubMenu(CJMenuItem* item, CJPullDownMenu* subMenu) override;
};
