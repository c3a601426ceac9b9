#pragma once

// Steps of the browsers' scenarios in the level editor: the items of menus open anywhere on the screen.
#include "ui/ScreenWindow.h"
#include "ui/menus/JMenu.h"

#include "EditorMenuSteps.h"
#include "GameScenario.h"

#include <string>

// The item of a menu open anywhere on the screen (menus of windows inside the editor open inside it).
inline CJWindow* FindOpenBrowserMenuItem(CJWindow* window, const char* caption)
{
    if (!window || !window->IsVisible())
        return nullptr;
    if (dynamic_cast<CJMenu*>(window))
        if (CJWindow* const entry = FindEditorMenuItem(window, caption))
            return entry;
    for (CJWindow* child = window->GetFrontChild(); child; child = child->GetNextSibling())
        if (CJWindow* const entry = FindOpenBrowserMenuItem(child, caption))
            return entry;
    return nullptr;
}

inline void PressBrowserMenuItem(const char* item)
{
    CJWindow* const entry = FindOpenBrowserMenuItem(CScreenWindow::Get(), item);
    if (!entry)
        Finish(std::string("the open menu has no \"") + item + "\"\n");
    if (!entry->IsEnabled())
        Finish(std::string("the menu item \"") + item + "\" is disabled\n");
    PressEditorAt(CentreOf(*entry));
}
