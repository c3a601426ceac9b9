#pragma once

#include "core/strings/JString.h"

#include <cstdint>

class CFont;

// A text too wide for `room` pixels in the font, cut: as many of its first characters as fit with `ending` after
// them, one character at least. It always drops a character or more, so callers ask only for a text that does not fit.
CJString CutTextToWidth(CFont& font, const CJString& text, const char* ending, int32_t room);

// The text whole when it is no wider than `room` pixels in the font, else cut as CutTextToWidth cuts it: a text
// that may be of any length (a player's name from a file edited by hand) shown in a box of its own.
CJString FitTextToWidth(CFont& font, const CJString& text, const char* ending, int32_t room);
