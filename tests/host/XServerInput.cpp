/*
 * Drives the X server directly by loading Xlib and the X test library at run time and calling
 * their functions on the display connection SDL already holds for the window. Each function that
 * takes a window loads the libraries, looks up what it needs, and returns false before sending
 * anything if the window or a function is missing. The libraries are unloaded again when the call
 * returns, so no state is kept between calls.
 */
#include "XServerInput.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace {

// Xlib and the X test extension, from the libraries SDL's X11 driver runs on, loaded for as long as a call needs
// them. The test programs link neither.
class CXLibraries {
public:
    // SDL_LoadObject gives null on failure, so one library may be held without the other; the
    // destructor tests each handle on its own.
    CXLibraries() : m_Xlib(SDL_LoadObject("libX11.so.6")), m_XTest(SDL_LoadObject("libXtst.so.6")) {}
    ~CXLibraries()
    {
        if (m_XTest)
            SDL_UnloadObject(m_XTest);
        if (m_Xlib)
            SDL_UnloadObject(m_Xlib);
    }
    // A copy would unload the same two handles a second time.
    CXLibraries(const CXLibraries&) = delete;
    CXLibraries& operator=(const CXLibraries&) = delete;

    bool AreLoaded() const { return m_Xlib && m_XTest; }

    // A null library gives a null function, so callers need to test only the function pointers.
    // The cast is unchecked: TFunction must match the real signature.
    template <class TFunction>
    TFunction Xlib(const char* name) const
    {
        return m_Xlib ? reinterpret_cast<TFunction>(SDL_LoadFunction(m_Xlib, name)) : nullptr;
    }
    template <class TFunction>
    TFunction XTest(const char* name) const
    {
        return m_XTest ? reinterpret_cast<TFunction>(SDL_LoadFunction(m_XTest, name)) : nullptr;
    }

private:
    void* m_Xlib;
    void* m_XTest;
};

using SetInputFocusFunction = int (*)(Display*, Window, int, Time);
using GetInputFocusFunction = int (*)(Display*, Window*, int*);
using SyncFunction = int (*)(Display*, Bool);
using TranslateCoordinatesFunction = Bool (*)(Display*, Window, Window, int, int, int*, int*, Window*);
using FakeMotionFunction = int (*)(Display*, int, int, int, unsigned long);
using FakeButtonFunction = int (*)(Display*, unsigned int, Bool, unsigned long);

bool GetX11Window(void* sdlWindow, Display*& display, Window& window)
{
    SDL_SysWMinfo info;
    // SDL reads the version before it fills the structure, so it has to be set before the call.
    SDL_VERSION(&info.version);
    // The subsystem is tested before the x11 part of the union is read.
    if (!sdlWindow || !SDL_GetWindowWMInfo(static_cast<SDL_Window*>(sdlWindow), &info) ||
        info.subsystem != SDL_SYSWM_X11)
        return false;
    display = info.info.x11.display;
    window = info.info.x11.window;
    return true;
}

} // namespace

bool CanSendXInput()
{
    return CXLibraries().AreLoaded();
}

bool DropXInputFocus(void* sdlWindow)
{
    Display* display = nullptr;
    Window window = 0;
    const CXLibraries x;
    const auto setFocus = x.Xlib<SetInputFocusFunction>("XSetInputFocus");
    const auto sync = x.Xlib<SyncFunction>("XSync");
    if (!GetX11Window(sdlWindow, display, window) || !setFocus || !sync)
        return false;
    // With the focus on None the server discards key events until a new focus is set.
    setFocus(display, None, RevertToNone, CurrentTime);
    // XSync sends the buffered request and waits until the server has handled it; False keeps the
    // queued events for SDL to read.
    sync(display, False);
    return true;
}

bool HasXInputFocus(void* sdlWindow)
{
    Display* display = nullptr;
    Window window = 0;
    const CXLibraries x;
    const auto getFocus = x.Xlib<GetInputFocusFunction>("XGetInputFocus");
    if (!GetX11Window(sdlWindow, display, window) || !getFocus)
        return false;
    Window focus = 0;
    int revert = 0;
    getFocus(display, &focus, &revert);
    return focus == window;
}

bool QuickClickWithXInput(void* sdlWindow, int x, int y)
{
    Display* display = nullptr;
    Window window = 0;
    const CXLibraries libraries;
    const auto translate = libraries.Xlib<TranslateCoordinatesFunction>("XTranslateCoordinates");
    const auto sync = libraries.Xlib<SyncFunction>("XSync");
    const auto fakeMotion = libraries.XTest<FakeMotionFunction>("XTestFakeMotionEvent");
    const auto fakeButton = libraries.XTest<FakeButtonFunction>("XTestFakeButtonEvent");
    if (!GetX11Window(sdlWindow, display, window) || !translate || !sync || !fakeMotion || !fakeButton)
        return false;
    int rootX = 0, rootY = 0;
    Window child = 0;
    // Fake motion takes root coordinates: for a window at 100,50 the point 10,20 becomes 110,70.
    if (!translate(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY, &child))
        return false;
    // A screen of -1 means the one the pointer is on; the last argument, 0, asks for no delay.
    fakeMotion(display, -1, rootX, rootY, 0);
    fakeButton(display, 1, True, 0);
    fakeButton(display, 1, False, 0);
    sync(display, False);
    return true;
}
