#pragma once

// Answers, from the level options, the hooks that other parts of the game left for the level being played: the
// shop's current level, the current level's playfield, the game state's level figures, the tutorials' period,
// control messages and micro-game playfield, and the game's micro-game playfield and level background. The game
// calls it once at start, before the first level begins.
void InstallLevelOptionsHooks();
