#pragma once

#include <functional>

class CJWindow;

// Leaving the level editor on a day begins that day again from its start, so a day the player has played in is not
// thrown away without asking.

// Whether the player has played in the current day, as the pause menu's Start Over judges it. Asked as the editor
// opens, while the running day is still held.
bool IsDayPlayedIn();
// Puts the question beside the editor, over it, and answers its box: `leave` runs only when the player chooses to
// start the day over; the other answer keeps the editor open.
CJWindow* AskBeforeStartingTheDayOver(CJWindow& editor, std::function<void()> leave);
