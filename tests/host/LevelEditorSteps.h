#pragma once

// Steps of the level editor's scenarios: the shop floor's sprites and layers as the editor shows them, the wheel
// over the level and the level sorter.
#include "core/strings/JString.h"
#include "ui/ScreenWindow.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/sprites/Sprite.h"
#include "editor/sorter/LevelSorterWindow.h"

#include "EditorMenuSteps.h"
#include "FirstLevelSteps.h"
#include "GameScenario.h"

#include "platform/window/Message.h"

#include <string>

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

// Wheel notches at a point of the screen, positive away from the player. The wheel acts where the pointer is, so the
// pointer goes there first, as a real window reports the moves that brought it there before the turn.
inline void QueueWheelNotches(const CJWindow::CPoint& point, int notches)
{
    QueuePointerTo(point);
    platform::Message wheel = MakePointerMessage(platform::MessageKind::Wheel, point.m_X, point.m_Y);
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
