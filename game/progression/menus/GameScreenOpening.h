#pragma once

// The moves between the game's screens that go through the game object and the level flow: the screens ask for
// them here, so each knows one way to leave for the next.

// The main menu's own level: the last of the level set, begun at once behind the menu.
void StartMainMenuLevel();
// The first level of the level set, from the state the player starts with.
void StartFirstLevelFromMenu();
// The intro chapter of the story; done or skipped, the first level begins.
void TellIntroStoryThenStartFirstLevel();
// Each on top of the root window, centred.
void OpenWorldMapScreen();
void OpenMainMenuScreen();
