#pragma once

#include "core/strings/JString.h"

#include <vector>

class CStats;

// The most money a profile keeps, in dollars, for its spendable money and the takings of a stored day: far beyond
// what any play of the campaign earns (a day banks a share of a few hundred dollars), and few enough digits that
// the store, and the map and Change Player with the price of what was bought added, have room for them.
inline constexpr float kMostProfileMoney = 9999999.0f;
// The longest play a profile counts, in seconds (more than a hundred years): a time shown in minutes stays a
// 32-bit number.
inline constexpr float kMostProfileSeconds = 4.0e9f;

// Brings every number the game takes from the players' file within what it can use, as the file is read: money
// and times finite and from 0 to their bounds above, the story's chapters no more than the intro and the days played
// have told, the chosen day one the player may play, the dress-up moods moods there are, and each purchase of an
// upgrade for a place recorded once. The files a build writes hold nothing outside these bounds; another build's or a
// damaged one may. Answers one line for each value it changed, saying whose it was, what it was and what it became.
std::vector<CJString> BringProfilesWithinRange(CStats& stats);
