#pragma once

#include "ui/menus/JMenuItem.h"

#include <cstdint>

// A menu entry with a caption and, for a key code, the key's name after it; an arrow marks an item that opens a
// nested sub-menu. Disabled items still follow the pointer, so the highlight moves over them.
class CJTextMenuItem : public CJMenuItem {
public:
    // The menu lends its theme; the item joins it through the menu's AddItem.
    CJTextMenuItem(CJWindow* menu, const CJString& caption, CCommand* command, int32_t keyCode);

    void Draw(CFrameInterface* frame) override;
    // Sized to the caption.
    void SetText(const CJString& text) override;

    // Holds the menu as its sub-menu (deleting the one held before); the arrow shows for nested menus.
    void SetSubMenu(CJPullDownMenu* menu, bool arrow);
};
