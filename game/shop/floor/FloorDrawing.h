#pragma once

#include <cstdint>

class CFrameInterface;

// The shop floor's small pictures (highlights, doors, icons, queue marks): the sequence of the global sequence list,
// animated by the clock, with its hot spot at the point rounded to whole pixels. Nothing for index 0 (none) or an
// index that names no sequence.
void DrawSequenceAt(CFrameInterface& frame, int32_t sequenceId, float x, float y);
