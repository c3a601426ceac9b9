#pragma once

#include <string>

// A report for the player from a copy of the game that ends before it builds its own window (a second copy refused):
// the system's dialog where it shows; else a small window of the game's own with the game's report box drawn in it,
// answered there; else, headless or without a display, standard error and the tests' answerer. It reads and writes
// none of the game's files, so it never touches what a running copy holds.
void ShowReportBeforeTheWindow(const std::string& caption, const std::string& text);
