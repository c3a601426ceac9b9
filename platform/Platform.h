#pragma once

// Which back ends run: the real ones (SDL2 window and audio, OpenGL drawing) by default, the headless ones (no
// window, software drawing, null audio) when TATTERLY_PLATFORM=headless is set. Chosen once, at first use.
namespace platform {

bool IsHeadless();

// Tests may switch explicitly before anything was created.
void SetHeadless(bool headless);

} // namespace platform
