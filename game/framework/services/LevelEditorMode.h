#pragma once

#include <cstdint>

// What the level editor edits. F6 opens it on the level set's own entry: its playfield is saved on closing and the
// level begun again. F7 opens it on the running game, where nothing is saved and copies are marked as live.
enum class ELevelEditorMode : int32_t {
    LevelEditing = 0,
    LiveEditing = 1,
};
