#pragma once

#include <cstdint>

class CColor;
class CFrameInterface;

// a * b / c with a 64-bit product, rounded to the nearest (halves away from zero); -1 when c is 0 or the result
// does not fit in 32 bits. The line stepping below was tuned against exactly these results.
int32_t MulDiv(int32_t a, int32_t b, int32_t c);

// A one-pixel anti-aliased line between two points in hot-spot coordinates, both end points drawn, in any of the
// four pixel formats: at each step of the major axis the colour is blended into the two pixels that straddle the
// line. 8-bit frames draw through the game palette and its inverse table, from whole-pixel end points.
void DrawAntiAliasedLine(CFrameInterface& frame, float x1, float y1, float x2, float y2, const CColor& color);
