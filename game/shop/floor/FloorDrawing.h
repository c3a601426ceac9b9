#pragma once

#include <cstdint>

class CFrameInterface;

// The shop floor's small pictures (highlights, doors, icons, queue marks): the sequence of the global sequence list,
// animated by the clock, with its hot spot at the point rounded to whole pixels. Nothing for index 0 (none) or an
// index that names no sequence.
void DrawSequenceAt(CFrameInterface& frame, int32_t sequenceId, float x, float y);
// The level editor's mark of a spot on the floor: a circle of radius 10 in the colour.
void DrawEditorSpot(CFrameInterface& frame, float x, float y, uint8_t red, uint8_t green, uint8_t blue);
