#pragma once

#include "platform/window/MessageBox.h"

#include <string>

namespace platform {

// Shows a system dialog over the owner (an SDL_Window*, or null for none) and waits for the answer. False when no
// dialog can be shown (no display), so the caller can report the text another way. The text is wrapped to
// kMessageBoxColumns first.
bool ShowSdlMessageBox(const std::string& caption, const std::string& text, MessageBoxButtons buttons, void* owner,
                       MessageBoxAnswer& answer);

// SDL's dialog on X11 lays each line out at its full length: a report's long paragraphs would make a dialog wider
// than the screen, its text cut off at both sides. About 600 pixels of its fixed font.
constexpr size_t kMessageBoxColumns = 90;

// The text with every line longer than `columns` broken at its last blank within them (a longer word alone is cut),
// the blank at the break dropped; the lines it had stay.
std::string WrapMessageBoxText(const std::string& text, size_t columns);

} // namespace platform
