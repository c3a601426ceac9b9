#pragma once

#include "shell/SoundOptions.h"

// The engine's sound window in the game's dress: picture mute boxes and sliders on the menu's art.
class CGameSoundOptions : public CSoundOptions {
public:
    explicit CGameSoundOptions(CJWindow* parent);
};
