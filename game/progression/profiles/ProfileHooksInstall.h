#pragma once

// Lets the game state, the shop's goods, the story and the tutorials reach the current player's profile. Called
// once at start; the statistics themselves load on first use.
void InstallProfileHooks();
