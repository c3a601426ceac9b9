#pragma once

// The layout check of the running game's screens: what the game shows at 1024 x 768 is drawn once more as the game
// draws it, while every overlay of every layout and every window of the window tree is measured, and each thing that
// does not fit is reported with the screen, the window or layout, the element and the sizes:
// - a text wider than its box, taller than its box (and so cut), or cut by the window it is drawn in;
// - a text, a picture or a control that runs past the panel (a picture or a box of its layout) it lies on;
// - a control outside its parent window or off the screen, or one that draws past its own rectangle;
// - two buttons over each other;
// - a tool tip off the screen or over another control of its window or its title (hovered control by control,
//   CheckToolTip);
// - a floating message (a rising text or a score balloon on the shop floor) over a panel, a control or another
//   floating message (CheckFloatingMessages).
#include "ui/JWindowPointer.h"

#include <filesystem>
#include <memory>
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

// The controls a player may hover now, to be hovered one by one for their tool tips: each visible control that holds
// no visible control of its own, in the root's windows that the pointer reaches (from the front one to the first
// modal one).
std::vector<std::unique_ptr<CJWindowPointer>> ControlsToHover();

// With the pointer resting on the control since the pass before: the tool tip the root shows, when it shows one,
// stays on the screen and covers no other control of the control's window (the nearest frame window that holds it,
// or the root's child that does), nor that frame window's title bar. One line per fault, each starting with the screen's name.
std::string CheckToolTip(const std::string& screen, CJWindow& control);

// The floating messages on the shop floor now (the rising texts of scripts and power-ups and the score balloons):
// each, as it draws, stays on the screen and clear of the others, of the panels of the day's layouts (the HUD, the
// day's tip) and of the windows the root shows over the floor and their controls. One line per fault.
std::string CheckFloatingMessages(const std::string& screen);

// How many floating messages the shop floor shows now.
int CountFloatingMessages();
