#pragma once

#include "core/strings/JString.h"

class CFrameOverlayOptions;
class CTextSubstitutionList;

// The value a token stands for, shortened with "..." as far as the layout's text overlay of that identifier needs
// for its line to stay within its box: the overlay's text with every token of the value replaced by it and the
// substitutions applied then reads on one line of the box's width, in the overlay's font. The value whole when that
// line holds it, or when the layout (searched as FindOverlay searches it, with the substitutions) has no text
// overlay of that identifier or does not hold the token. For a value of any length (a player's name from a file
// edited by hand) in a line of a layout; the substitutions should not yet hold the token.
CJString FitValueToTextBox(CFrameOverlayOptions& layout, const char* overlayId, const char* token,
                           const CJString& value, const CTextSubstitutionList& substitutions);
