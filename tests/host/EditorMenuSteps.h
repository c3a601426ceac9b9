#pragma once

// Steps of the scenarios that work in the level editor: its window, its menu bar and the presses, keys and files the
// editor's tools take and write.
#include "ui/ScreenWindow.h"
#include "ui/menus/JMenuBar.h"
#include "editor/level/LevelEditor.h"
#include "editor/level/LevelPalette.h"

#include "GameScenario.h"

#include "platform/window/Message.h"

#include <fstream>
#include <sstream>
#include <string>

inline CLevelEditor& OpenEditor()
{
    CLevelEditor* const editor = CLevelEditor::GetWindow();
    if (!editor)
        Finish("no level editor is open\n");
    return *editor;
}

// The point of the last press a step queued, for the release in the next step.
inline CJWindow::CPoint g_Pressed;

inline void PressAndRemember(const CJWindow::CPoint& point)
{
    g_Pressed = point;
    QueuePress(point);
}

inline void ReleasePress()
{
    QueueRelease(g_Pressed);
}

// Opens a menu of the palette's menu bar.
inline void OpenMenu(const char* menu)
{
    CJWindow* const title = FindByText(OpenEditor().GetPalette()->GetMenuBar(), menu);
    if (!title)
        Finish(std::string("the menu bar has no \"") + menu + "\"\n");
    PressAndRemember(CentreOf(*title));
}

// The item whose caption begins so: an item with a hot key the caption lacks shows the key's name after it.
inline CJWindow* FindMenuItem(CJWindow* menu, const char* caption)
{
    for (CJWindow* child = menu ? menu->GetFrontChild() : nullptr; child; child = child->GetNextSibling())
        if (std::string(child->GetTextCStr()).rfind(caption, 0) == 0)
            return child;
    return nullptr;
}

inline void PressOpenMenuItem(const char* item)
{
    CJWindow* const entry = FindMenuItem(CScreenWindow::Get()->GetFrontChild(), item);
    if (!entry)
        Finish(std::string("the open menu has no \"") + item + "\"\n");
    PressAndRemember(CentreOf(*entry));
}

// Either Ctrl key pressed or let go, as the keyboard reports it (set-1 scan code 29).
inline void QueueCtrl(bool down)
{
    platform::Message key = MakeRecord(down ? platform::MessageKind::KeyDown : platform::MessageKind::KeyUp);
    key.virtualKey = platform::vk::Control;
    key.scanCode = 29;
    platform::QueueHeadlessMessage(key);
}

// The second press of a double click, which the window reports in place of a press; its release follows it.
inline void QueueDoubleClick(const CJWindow::CPoint& point)
{
    QueueButton(platform::MessageKind::ButtonDoubleClick, point, platform::kButtonLeft, kLeftButton);
    g_Pressed = point;
}

inline std::string ReadWorkingFile(const std::string& name)
{
    std::ifstream file(name, std::ios::binary);
    if (!file)
        Finish("cannot read " + name + "\n");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A file of the game's content folder, which the working folder holds as "Data".
inline std::string ReadDataFile(const std::string& path)
{
    return ReadWorkingFile("Data/" + path);
}
