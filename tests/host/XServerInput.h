#pragma once

// The X server's side of the game's SDL window (an SDL_Window*) on SDL's X11 driver, as a window manager and a
// player's hand would work it: who has the keyboard, and the pointer of the X test extension. Each answers false
// where the window is not on X11 or the X libraries are missing.

// Whether Xlib and the X test extension's library can be loaded.
bool CanSendXInput();
// Takes the keyboard's focus from every window, as when it is lost to nobody.
bool DropXInputFocus(void* sdlWindow);
// Whether the window has the keyboard's focus.
bool HasXInputFocus(void* sdlWindow);
// Moves the pointer to the point of the window's client area and clicks the left button there at once, its press and
// release sent together as "xdotool click" sends them.
bool QuickClickWithXInput(void* sdlWindow, int x, int y);
