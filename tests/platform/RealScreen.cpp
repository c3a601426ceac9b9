/*
 * Opens one window with an OpenGL device for the whole test process, trying SDL video drivers in
 * turn until one works. Callers share that screen and get it with its waiting messages removed, or
 * null with a reason.
 */
#include "RealScreen.h"

#include <cstdlib>
#include <vector>

namespace {

constexpr int kFirstWidth = 64, kFirstHeight = 32;

RealScreen* OpenRealScreen(std::string& whyNot)
{
    std::vector<std::string> drivers;
    if (const char* chosen = std::getenv("SDL_VIDEODRIVER"); chosen && *chosen)
        drivers.push_back(chosen);
    drivers.push_back("offscreen");
    if (const char* display = std::getenv("DISPLAY"); display && *display)
        drivers.push_back("x11");

    whyNot = "no video driver gives a window with OpenGL 3.3 here";
    for (size_t i = 0; i < drivers.size(); ++i) {
        // The first driver may also be one of the fixed ones, so a repeat of it is not tried
        // again.
        if (i > 0 && drivers[i] == drivers[0])
            continue;
        setenv("SDL_VIDEODRIVER", drivers[i].c_str(), 1);
        auto* screen = new RealScreen();
        std::string error = "no window";
        if (screen->window.Create("Tatterly test", "") &&
            screen->device.Create(screen->window, kFirstWidth, kFirstHeight, false, error))
            return screen;
        whyNot += "; " + drivers[i] + ": " + error;
        delete screen;
    }
    return nullptr;
}

} // namespace

RealScreen* GetRealScreen(std::string& whyNot)
{
    static std::string failure;
    // Runs at the first call only, so a failure is remembered too and the drivers are not tried
    // again.
    static RealScreen* const screen = OpenRealScreen(failure);
    whyNot = failure;
    if (screen)
        DrainMessages(screen->window);
    return screen;
}

void DrainMessages(platform::Window& window)
{
    platform::Message message;
    while (window.PeekMessage(message)) {
    }
}
