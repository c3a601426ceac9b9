#pragma once

// The sounds the controls ask the game to play, by their names in the sound list.
inline constexpr const char* kButtonActionSound = "UI/Button Action.wav";
inline constexpr const char* kButtonSwitchSound = "UI/Button Switch.wav";
inline constexpr const char* kPlayerErrorSound = "Player Error.wav";

// Broadcasts the request to play the named sound to the game's plug-ins (the shell answers it).
void PlayToolkitSound(const char* name);
