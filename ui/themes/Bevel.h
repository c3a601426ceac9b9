#pragma once

#include <cstdint>

class CFont;
class CFrameInterface;
struct CRect;

// Which sides of a rectangle a bevel is drawn on.
enum : int32_t {
    BevelLeft = 1,
    BevelTop = 2,
    BevelRight = 4,
    BevelBottom = 8,
    BevelAllSides = BevelLeft | BevelTop | BevelRight | BevelBottom,
};

// The toolkit's bevel: one unit of the font deep (its capital height / 5; nothing without a font), a light edge on
// the top and left and a dark one on the right and bottom when raised, the other way round when sunken; strong
// bevels are more opaque. Steps stop while fewer than 4 pixels remain across or down.
void DrawBevel(CFont* font, CFrameInterface& frame, const CRect& rect, bool raised, int32_t sides, bool strong);
