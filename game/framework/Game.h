#pragma once

#include "core/GameBase.h"

// The game's one application object. The game framework fills it in: for now it is the engine's base with the
// game's time steps, which starts the engine, opens the game's libraries, shows the window and runs the loop until
// the player closes it.
class CGame : public CGameBase {
public:
    CGame();
    ~CGame() override;

    // Loads the game's resources: opens the libraries the game reads from its first screen on.
    void Init();
};
