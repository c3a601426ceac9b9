#pragma once

// Steps of the browsers' scenarios in the level editor: its window, its menu bar and the menus open anywhere, and
// clicks that press in one step and release in the next.
#include "editor/level/LevelEditor.h"
#include "editor/level/LevelPalette.h"
#include "ui/ScreenWindow.h"
#include "ui/menus/JMenu.h"
#include "ui/menus/JMenuBar.h"

#include "GameScenario.h"

#include <string>

inline CLevelEditor& EditorUnderBrowsers()
{
    CLevelEditor* const editor = CLevelEditor::GetWindow();
    if (!editor)
        Finish("no level editor is open\n");
    return *editor;
}

// Where the last press of a scenario went, for the release in the next step.
inline CJWindow::CPoint g_BrowserPress;

inline void PressInBrowsers(const CJWindow::CPoint& point, int button = kLeftButton)
{
    g_BrowserPress = point;
    QueuePress(point, button);
}

inline void ReleaseBrowserPress()
{
    QueueRelease(g_BrowserPress);
}

inline void ReleaseBrowserRightPress()
{
    QueueRelease(g_BrowserPress, kRightButton);
}

// Presses the middle of the window; `what` names it when it is missing.
inline void PressBrowserCentreOf(CJWindow* window, const char* what)
{
    if (!window)
        Finish(std::string("there is no ") + what + "\n");
    PressInBrowsers(CentreOf(*window));
}

// Opens a menu of the palette's menu bar.
inline void OpenBrowserMenu(const char* menu)
{
    CJWindow* const title = FindByText(EditorUnderBrowsers().GetPalette()->GetMenuBar(), menu);
    if (!title)
        Finish(std::string("the menu bar has no \"") + menu + "\"\n");
    PressInBrowsers(CentreOf(*title));
}

// The item whose caption begins so: an item with a hot key the caption lacks shows the key's name after it.
inline CJWindow* FindBrowserMenuItem(CJWindow* menu, const char* caption)
{
    for (CJWindow* child = menu ? menu->GetFrontChild() : nullptr; child; child = child->GetNextSibling())
        if (std::string(child->GetTextCStr()).rfind(caption, 0) == 0)
            return child;
    return nullptr;
}

// The item of a menu open anywhere on the screen (menus of windows inside the editor open inside it).
inline CJWindow* FindOpenBrowserMenuItem(CJWindow* window, const char* caption)
{
    if (!window || !window->IsVisible())
        return nullptr;
    if (dynamic_cast<CJMenu*>(window))
        if (CJWindow* const entry = FindBrowserMenuItem(window, caption))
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
    PressInBrowsers(CentreOf(*entry));
}

// A double click: the second press comes as the double click the platform reports.
inline void QueueBrowserDoubleClick(const CJWindow::CPoint& point)
{
    g_BrowserPress = point;
    QueueButton(platform::MessageKind::ButtonDoubleClick, point, platform::kButtonLeft, kLeftButton);
}
