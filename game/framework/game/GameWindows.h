#pragma once

#include "game/framework/services/GameScreensService.h"

// Closes, when open, the main menu, the end-of-level screen, the world map, the store and the pause menu, in that
// order, so the editor opens over the bare level.
void CloseAllGameWindows();

// Whether the screen shows a window over the level: a child of the root window, or one of the game's screens.
bool IsAnyGameWindowOpen();

// How the level runs in one update step, chosen by the windows that are open.
enum class ELevelUpdate {
    Full,     // no window: customers arrive, the playfields and the level run
    Paused,   // the store, the end-of-level screen or the main menu: the playfield animates, the level is paused
    None,     // any other window (the pause menu, a dialog): nothing of the level moves
};
ELevelUpdate ChooseLevelUpdate();
