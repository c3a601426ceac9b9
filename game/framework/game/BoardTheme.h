#pragma once

#include "ui/ThemeSpecifier.h"

// The game's own look for the toolkit's windows: the content's window theme "Board", the velvet board, brass plaques
// and cream type of the game's menus with the title in gold on the board. A window takes its theme from the window
// it is built under, so a window built in this look names a CBoardTheme as its parent for its construction alone:
//     CSomeDialog::CSomeDialog(CJWindow* parent) : CMenuWindow(CBoardTheme(parent).Lend(), title)
// The window and every control built under it keep the board. Content without the theme leaves the window the
// toolkit's default look.
class CBoardTheme : public CThemeSpecifier {
public:
    static constexpr const char* kName = "Board";

    explicit CBoardTheme(CJWindow* parent = nullptr);
};
