#pragma once

// The size the X server gives an SDL window (an SDL_Window*), which is what the player sees; SDL's own answer is the
// size it asked for. False when the window is not on SDL's X11 driver.
bool GetXWindowSize(void* sdlWindow, int& width, int& height);
