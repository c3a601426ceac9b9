#pragma once

// Answers, from the level options, the hooks that other parts of the game left for the level being played: the
// shop's current level, the game state's level figures, and the tutorials' period, control messages and micro-game
// playfield. The composition root calls it once at start, before the first level begins.
void InstallLevelOptionsHooks();
