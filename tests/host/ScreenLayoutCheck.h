#pragma once

// The layout check of the running game's screens: what the game shows at 1024 x 768 is drawn once more as the game
// draws it, while every overlay of every layout and every window of the window tree is measured, and each thing that
// does not fit is reported with the screen, the window or layout, the element and the sizes:
// - a text wider than its box, taller than its box (and so cut), or cut by the window it is drawn in;
// - a text, a picture or a control that runs past the panel (a picture or a box of its layout) it lies on;
// - a control outside its parent window or off the screen, or one that draws past its own rectangle;
// - two buttons over each other.
#include <filesystem>
#include <string>
#include <vector>

// Puts a measuring probe around each overlay of every layout of the layout library; the layouts draw as before.
// Once, from a step of a running game.
void InstallLayoutProbes();

// Draws the screen as the game shows it now and answers one line per fault found (empty when all fits), each
// starting with the screen's name.
std::string CheckScreenLayout(const std::string& screen);

// The layouts of the library the checks have seen drawn, and those they have not.
std::string LayoutsNeverChecked();

// Writes the names of the layouts this walk drew to the file, one a line, so that later walks (in other processes)
// can tell which layouts no walk draws.
void RecordLayoutsDrawn(const std::filesystem::path& file);

// The layouts of the library that neither this walk nor any walk whose record is given drew, each in quotes.
std::string LayoutsNoWalkDrew(const std::vector<std::filesystem::path>& records);
