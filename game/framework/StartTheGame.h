#pragma once

// Builds the game object, loads the game's resources, opens the main menu and fades the screen in. Called once by
// StartGame inside quiet loading.
void StartTheGame();
