/*
 * Asks the X server for a window's size through the X11 handles SDL exposes, calling Xlib by a
 * looked-up address so that the program need not link to it.
 */
#include "XWindowSize.h"

#include <SDL.h>
#include <SDL_syswm.h>

bool GetXWindowSize(void* sdlWindow, int& width, int& height)
{
    width = height = 0;
    SDL_SysWMinfo info;
    // SDL fills the struct only for a caller that states its version first.
    SDL_VERSION(&info.version);
    if (!sdlWindow || !SDL_GetWindowWMInfo(static_cast<SDL_Window*>(sdlWindow), &info) ||
        info.subsystem != SDL_SYSWM_X11)
        return false;
    // Xlib is the library SDL's X11 driver loaded for itself; the one function needed is taken from there.
    using GetGeometryFunction = int (*)(Display*, Drawable, Window*, int*, int*, unsigned int*, unsigned int*,
                                        unsigned int*, unsigned int*);
    void* const xlib = SDL_LoadObject("libX11.so.6");
    if (!xlib)
        return false;
    const auto getGeometry = reinterpret_cast<GetGeometryFunction>(SDL_LoadFunction(xlib, "XGetGeometry"));
    Window root = 0;
    int x = 0, y = 0;
    unsigned int w = 0, h = 0, border = 0, depth = 0;
    // XGetGeometry returns 0 on failure; the sizes then remain 0.
    const bool answered =
        getGeometry && getGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &w, &h, &border,
                                   &depth) != 0;
    // Gives back only this call's hold on the library.
    SDL_UnloadObject(xlib);
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return answered;
}
