#pragma once

#include "ui/JWindow.h"

#include <cstdint>

// A window that lends a theme of the theme list to the windows built under it. A name or index the list does not
// hold leaves the window the theme it inherited.
class CThemeSpecifier : public CJWindow {
public:
    CThemeSpecifier(CJWindow* parent, const char* themeName);
    CThemeSpecifier(CJWindow* parent, int32_t themeIndex);

    // The specifier as the parent of a window being built, which so takes its theme and never becomes its child:
    //     CSomeWindow::CSomeWindow() : CJFrameWindow(CThemeSpecifier(nullptr, "Name").Lend(), title)
    // The temporary lives until the window's base is built.
    CJWindow* Lend() { return this; }
};
