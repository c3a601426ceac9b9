#pragma once

#include "platform/window/MessageBox.h"

#include <string>

namespace platform {

// Shows a system dialog over the owner (an SDL_Window*, or null for none) and waits for the answer. False when no
// dialog can be shown (no display), so the caller can report the text another way.
bool ShowSdlMessageBox(const std::string& caption, const std::string& text, MessageBoxButtons buttons, void* owner,
                       MessageBoxAnswer& answer);

} // namespace platform
