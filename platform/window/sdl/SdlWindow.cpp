#include "platform/window/sdl/SdlWindow.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {
namespace {

// SDL's video drivers that make windows on no screen at all: a test or a server names them, a player never does.
bool ShowsNothing(const std::string& driver)
{
    for (const char* const unseen : {"offscreen", "dummy", "evdev"})
        if (SDL_strcasecmp(driver.c_str(), unseen) == 0)
            return true;
    return false;
}

void SayWhyNoWindow(const std::string& why)
{
    std::fprintf(stderr, "The game's window cannot be shown: %s\n", why.c_str());
    std::fflush(stderr);
}

// SDL left to choose tries its drivers in turn and ends on its offscreen one, which makes windows nobody sees: a game
// whose X display refused it (a server too busy, or not there) would run on with no window anywhere and not a word.
// So video starts on the driver the player names in SDL_VIDEODRIVER, else on X11 when DISPLAY names a display, else
// on the first of SDL's order that shows a window on a screen (Wayland, the console); where it cannot, it says why.
bool StartVideoWhereAsked()
{
    if (const char* const named = SDL_GetHint(SDL_HINT_VIDEODRIVER); named && *named) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
            return true;
        SayWhyNoWindow(std::string("the video driver \"") + named + "\" that SDL_VIDEODRIVER names did not start (" +
                       SDL_GetError() + ").");
        return false;
    }
    if (const char* const display = std::getenv("DISPLAY"); display && *display) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        const std::string error = started ? std::string() : SDL_GetError();
        // Asked for this start alone: a later start reads the environment afresh.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
        if (!started)
            SayWhyNoWindow(std::string("the X display \"") + display + "\" that DISPLAY names could not be reached (" +
                           error + "). Start the game where that display runs, or set DISPLAY to one that does.");
        return started;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        SayWhyNoWindow(std::string("no display could be reached (") + SDL_GetError() + ").");
        return false;
    }
    const std::string chosen = SDL_GetCurrentVideoDriver();
    if (!ShowsNothing(chosen))
        return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SayWhyNoWindow("DISPLAY names no X display, and no other screen could be reached (SDL found only its \"" + chosen +
                   "\" video driver, which shows nothing). Start the game on a desktop, or set DISPLAY to an X display.");
    return false;
}

} // namespace

SdlWindow::~SdlWindow()
{
    if (m_Window)
        SDL_DestroyWindow(m_Window);
    if (m_VideoStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::StartVideo() const
{
    if (m_VideoStarted)
        return true;
    // Said once: a box about the failure may ask for a window again.
    if (m_VideoFailed)
        return false;
    // Interrupts and terminations end the process as they end any other program; SDL would otherwise turn them
    // into quit events that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    m_VideoStarted = StartVideoWhereAsked();
    m_VideoFailed = !m_VideoStarted;
    return m_VideoStarted;
}

bool SdlWindow::Create(const std::string& title, const std::string& iconPath)
{
    if (m_Window)
        return true;
    if (!StartVideo())
        return false;

    // The pixel format is fixed when the window is made; the drawing device asks for its context version later.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // SDL makes a window at least 1 x 1; it stays hidden until a style sizes it.
    m_Window = SDL_CreateWindow(title.c_str(), 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
    if (!m_Window) {
        std::fprintf(stderr, "SDL window: %s\n", SDL_GetError());
        return false;
    }
    if (!iconPath.empty()) {
        if (SDL_Surface* icon = SDL_LoadBMP(iconPath.c_str())) {
            SDL_SetWindowIcon(m_Window, icon);
            SDL_FreeSurface(icon);
        }
    }
    int width = 0, height = 0;
    SDL_GetWindowSize(m_Window, &width, &height);
    m_Translator.NoteClientSize(width, height);
    SDL_StartTextInput();
    return true;
}

bool SdlWindow::PeekMessage(Message& out)
{
    switch (m_TestQueue.Take(out)) {
    case TestMessageQueue::Taken::EndOfPass: return false;
    case TestMessageQueue::Taken::Message: return true;
    case TestMessageQueue::Taken::Nothing: break;
    }
    SDL_Event event;
    while (m_Pending.empty() && m_VideoStarted && SDL_PollEvent(&event))
        m_Translator.Translate(event, m_Pending);
    if (m_Pending.empty())
        return false;
    out = m_Pending.front();
    m_Pending.pop_front();
    return true;
}

void SdlWindow::PostMessage(const Message& message)
{
    m_Pending.push_back(message);
}

bool SdlWindow::IsMinimised() const
{
    return m_Window && (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_MINIMIZED) != 0;
}

void SdlWindow::SetFullScreenStyle()
{
    if (!m_Window)
        return;
    // The window is laid over the display before it asks for full screen: that request is a message to the window
    // manager, and without one (a kiosk, a virtual display) nothing would ever size the window, which would stay at
    // its first 1 x 1 in the corner. SDL only remembers the size of a window that is already full screen.
    if ((SDL_GetWindowFlags(m_Window) & SDL_WINDOW_FULLSCREEN) == 0) {
        SDL_Rect bounds{0, 0, 0, 0};
        if (SDL_GetDisplayBounds(DisplayIndex(), &bounds) == 0 && bounds.w > 0 && bounds.h > 0) {
            SDL_SetWindowPosition(m_Window, bounds.x, bounds.y);
            SDL_SetWindowSize(m_Window, bounds.w, bounds.h);
        }
    }
    // Borderless over the desktop's own mode: switching never changes the display mode, so leaving full screen
    // has nothing to restore and other programs keep their layout.
    m_FullScreen = SDL_SetWindowFullscreen(m_Window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
    SDL_ShowWindow(m_Window);
    TakeInputFocus();
}

void SdlWindow::SetWindowedStyle()
{
    if (!m_Window)
        return;
    SDL_SetWindowFullscreen(m_Window, 0);
    m_FullScreen = false;
    SDL_SetWindowBordered(m_Window, SDL_TRUE);
    SDL_SetWindowResizable(m_Window, SDL_FALSE);
    SDL_ShowWindow(m_Window);
    TakeInputFocus();
}

bool SdlWindow::IsShown() const
{
    return m_Window && (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_SHOWN) != 0;
}

void SdlWindow::ShowCentred(int width, int height)
{
    if (!m_Window)
        return;
    if (m_FullScreen) {
        SDL_SetWindowFullscreen(m_Window, 0);
        m_FullScreen = false;
    }
    SetClientSize(width, height);
    // Placed by the window itself, so that it stands in the middle without a window manager too.
    const int display = DisplayIndex();
    SDL_SetWindowPosition(m_Window, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    SDL_ShowWindow(m_Window);
    TakeInputFocus();
}

void SdlWindow::Hide()
{
    if (m_Window)
        SDL_HideWindow(m_Window);
}

void SdlWindow::TakeInputFocus()
{
    // A switch is the player's own doing, in this window: the window keeps the keyboard afterwards. A window manager
    // is asked to raise and activate it; without one (a kiosk, a bare X server) nothing would hand the focus back
    // once the switch lost it, and a game that never hears it is active ignores its clicks until the player gives
    // it the focus by hand, so the window takes the focus itself.
    SDL_RaiseWindow(m_Window);
    SDL_SetWindowInputFocus(m_Window);
}

void SdlWindow::SetClientSize(int width, int height)
{
    if (m_Window && width > 0 && height > 0)
        SDL_SetWindowSize(m_Window, width, height);
}

void SdlWindow::GetClientSize(int& width, int& height) const
{
    width = 0;
    height = 0;
    if (m_Window)
        SDL_GetWindowSize(m_Window, &width, &height);
}

void SdlWindow::MoveToOrigin()
{
    if (!m_Window || m_FullScreen)
        return;
    // The frame, not the client area, goes to the display's corner, so the caption stays reachable.
    SDL_Rect bounds{0, 0, 0, 0};
    SDL_GetDisplayBounds(DisplayIndex(), &bounds);
    int top = 0, left = 0;
    if (SDL_GetWindowBordersSize(m_Window, &top, &left, nullptr, nullptr) != 0)
        top = left = 0;
    SDL_SetWindowPosition(m_Window, bounds.x + left, bounds.y + top);
}

void SdlWindow::RestoreDesktopMode()
{
    // Full screen keeps the desktop's mode (see SetFullScreenStyle), so there is no other mode to leave.
}

int SdlWindow::DisplayIndex() const
{
    const int index = m_Window ? SDL_GetWindowDisplayIndex(m_Window) : 0;
    return index < 0 ? 0 : index;
}

void SdlWindow::GetDisplaySize(int& width, int& height) const
{
    SDL_DisplayMode mode;
    if (StartVideo() && SDL_GetDesktopDisplayMode(DisplayIndex(), &mode) == 0 && mode.w > 0 && mode.h > 0) {
        width = mode.w;
        height = mode.h;
        return;
    }
    // The game's own screen size, so that callers never size anything by zero.
    width = 1024;
    height = 768;
}

void SdlWindow::ShowSystemCursor(bool show)
{
    if (m_VideoStarted)
        SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void SdlWindow::ClipCursor(int left, int top, int right, int bottom)
{
    if (!m_Window)
        return;
    if (right <= left || bottom <= top) {
        ReleaseCursorClip();
        return;
    }
#if SDL_VERSION_ATLEAST(2, 0, 18)
    const SDL_Rect area{left, top, right - left, bottom - top};
    SDL_SetWindowMouseRect(m_Window, &area);
#else
    SDL_SetWindowGrab(m_Window, SDL_TRUE);
#endif
}

void SdlWindow::ReleaseCursorClip()
{
    if (!m_Window)
        return;
#if SDL_VERSION_ATLEAST(2, 0, 18)
    SDL_SetWindowMouseRect(m_Window, nullptr);
#endif
    SDL_SetWindowGrab(m_Window, SDL_FALSE);
}

void SdlWindow::WarpCursor(int x, int y)
{
    if (m_Window)
        SDL_WarpMouseInWindow(m_Window, x, y);
}

} // namespace platform
