#pragma once

#include "platform/gpu/opengl/OpenGLDevice.h"
#include "platform/window/sdl/SdlWindow.h"

#include <string>

// The real window with an OpenGL device in it, on the first video driver that can make both: the one the
// environment names, then SDL's offscreen driver (Mesa without a display), then X11 when a display is set (Xvfb).
// One is made per test process and kept to its end, as the game keeps its own: Mesa's llvmpipe leaves some of its
// JIT state behind when a context that has drawn is deleted, which the leak checker would blame on the test.
struct RealScreen {
    platform::SdlWindow window;
    platform::OpenGLDevice device;
};

// The process's real screen, its message queue drained; null, with the reason for a skipped test, when no driver
// works on this machine.
RealScreen* GetRealScreen(std::string& whyNot);

// Takes every message the window has now.
void DrainMessages(platform::Window& window);
