#pragma once

#include "ui/menus/JMenuItem.h"

// The etched line between groups of menu entries: disabled, not a tab stop, stretched to the menu's width.
class CSeparatorMenuItem : public CJMenuItem {
public:
    CSeparatorMenuItem();

    void Draw(CFrameInterface* frame) override;
    bool IsSeparator() override;
};
