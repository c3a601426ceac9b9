#pragma once

// Lets the game state and the shop's periods reach the rules: the spendable profit and the world map's layout.
// Called once at start, after the general objects are opened.
void InstallRulesHooks();
