#pragma once

// Steps of the scenarios that work in the editors: the level editor's window, its menu bar and the presses, keys and
// files the editors' tools take and write.
#include "ui/ScreenWindow.h"
#include "ui/menus/JMenuBar.h"
#include "editor/level/LevelEditor.h"
#include "editor/level/LevelPalette.h"

#include "GameScenario.h"

#include "platform/window/Message.h"

#include <fstream>
#include <sstream>
#include <string>

inline CLevelEditor& EditorWindow()
{
    CLevelEditor* const editor = CLevelEditor::GetWindow();
    if (!editor)
        Finish("no level editor is open\n");
    return *editor;
}

// Where the last press of an editor step went; its release goes there too.
inline CJWindow::CPoint g_EditorPress;

inline void PressEditorAt(const CJWindow::CPoint& point, int button = kLeftButton)
{
    g_EditorPress = point;
    QueuePress(point, button);
}

inline void ReleaseEditorPress()
{
    QueueRelease(g_EditorPress);
}

inline void ReleaseEditorRightPress()
{
    QueueRelease(g_EditorPress, kRightButton);
}

// Presses the middle of the window; `what` names it when it is missing.
inline void PressEditorCentreOf(CJWindow* window, const char* what)
{
    if (!window)
        Finish(std::string("there is no ") + what + "\n");
    PressEditorAt(CentreOf(*window));
}

// The second press of a double click, which the window reports in place of a press; its release follows it.
inline void QueueDoubleClick(const CJWindow::CPoint& point)
{
    g_EditorPress = point;
    QueueButton(platform::MessageKind::ButtonDoubleClick, point, platform::kButtonLeft, kLeftButton);
}

// Opens a menu of the palette's menu bar.
inline void OpenEditorMenu(const char* menu)
{
    CJWindow* const title = FindByText(EditorWindow().GetPalette()->GetMenuBar(), menu);
    if (!title)
        Finish(std::string("the menu bar has no \"") + menu + "\"\n");
    PressEditorAt(CentreOf(*title));
}

// The item whose caption begins so: an item with a hot key the caption lacks shows the key's name after it.
inline CJWindow* FindEditorMenuItem(CJWindow* menu, const char* caption)
{
    for (CJWindow* child = menu ? menu->GetFrontChild() : nullptr; child; child = child->GetNextSibling())
        if (std::string(child->GetTextCStr()).rfind(caption, 0) == 0)
            return child;
    return nullptr;
}

// Presses the item of the menu in front of the screen.
inline void PressEditorMenuItem(const char* item)
{
    CJWindow* const entry = FindEditorMenuItem(CScreenWindow::Get()->GetFrontChild(), item);
    if (!entry)
        Finish(std::string("the open menu has no \"") + item + "\"\n");
    PressEditorAt(CentreOf(*entry));
}

// A modifier key pressed or let go, as the keyboard reports it.
inline void QueueModifierKey(int virtualKey, int scanCode, bool down)
{
    platform::Message key = MakeMessage(down ? platform::MessageKind::KeyDown : platform::MessageKind::KeyUp);
    key.virtualKey = virtualKey;
    key.scanCode = scanCode;
    platform::QueueHeadlessMessage(key);
}

inline void QueueCtrlKey(bool down)
{
    QueueModifierKey(platform::vk::Control, platform::scan::LeftControl, down);
}

inline void QueueShiftKey(bool down)
{
    QueueModifierKey(platform::vk::Shift, platform::scan::LeftShift, down);
}

// A file of the working folder the game runs in.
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
inline std::string ReadContentFile(const std::string& path)
{
    return ReadWorkingFile("Data/" + path);
}
