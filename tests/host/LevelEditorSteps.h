#pragma once

// Steps of the level editor's scenarios: the open editor, the shop floor's sprites and layers, files the editor
// writes, the menus of its palette and the modifier keys a designer holds.
#include "core/strings/JString.h"
#include "ui/ScreenWindow.h"
#include "ui/menus/JMenuBar.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/sprites/Sprite.h"
#include "editor/level/LevelEditor.h"
#include "editor/level/LevelPalette.h"
#include "editor/sorter/LevelSorterWindow.h"

#include "FirstLevelSteps.h"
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

inline std::string FloorPosition(const char* name)
{
    const CFPoint position = FloorSprite(name).GetPosition();
    return std::to_string(static_cast<int>(position.m_X)) + "," + std::to_string(static_cast<int>(position.m_Y));
}

inline CPlayfieldLayer& FloorLayer(const char* name)
{
    CPlayfieldLayer* const layer = GetCurrentPlayfield() ? GetCurrentPlayfield()->FindLayer(name) : nullptr;
    if (!layer)
        Finish(std::string("the shop floor has no ") + name + " layer\n");
    return *layer;
}

// The scripting names of a layer's sprites, front first, joined by commas.
inline std::string FloorLayerOrder(const char* layer)
{
    std::string names;
    const CSpriteList& sprites = FloorLayer(layer).GetSprites();
    for (int32_t i = 0; i < sprites.GetCount(); ++i)
        names += (i ? "," : "") + std::string(sprites.At(i)->GetScriptingName().GetText());
    return names;
}

inline std::string ReadFileOfTheRun(const std::string& name)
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
    return ReadFileOfTheRun("Data/" + path);
}

// Where the last press of an editor step went; its release goes there too.
inline CJWindow::CPoint g_EditorPress;

inline void PressEditorAt(const CJWindow::CPoint& point)
{
    g_EditorPress = point;
    QueuePress(point);
}

inline void PressEditorCentreOf(CJWindow* window, const char* what)
{
    if (!window)
        Finish(std::string("there is no ") + what + "\n");
    PressEditorAt(CentreOf(*window));
}

inline void ReleaseEditorPress()
{
    QueueRelease(g_EditorPress);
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
    platform::Message key = MakeRecord(down ? platform::MessageKind::KeyDown : platform::MessageKind::KeyUp);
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

// Wheel notches at a point of the screen, positive away from the player.
inline void QueueWheelNotches(const CJWindow::CPoint& point, int notches)
{
    platform::Message wheel = MakeRecord(platform::MessageKind::Wheel);
    wheel.x = point.m_X;
    wheel.y = point.m_Y;
    wheel.wheelDelta = notches * 120;
    platform::QueueHeadlessMessage(wheel);
}

inline CJWindow::CPoint RoundedScreenPoint(const CFPoint& point)
{
    return {static_cast<int32_t>(point.m_X + (point.m_X < 0 ? -0.5f : 0.5f)),
            static_cast<int32_t>(point.m_Y + (point.m_Y < 0 ? -0.5f : 0.5f))};
}

inline CLevelSorterWindow& LevelSorterOnScreen()
{
    auto* const sorter = FindInTree<CLevelSorterWindow>(CScreenWindow::Get());
    if (!sorter)
        Finish("no level sorter is open\n");
    return *sorter;
}

// Presses the sorter's button with the caption.
inline void PressInLevelSorter(const char* caption)
{
    CJWindow* const button = FindByText(&LevelSorterOnScreen(), caption);
    if (!button)
        Finish(std::string("the sorter has no \"") + caption + "\"\n");
    PressEditorAt(CentreOf(*button));
}
