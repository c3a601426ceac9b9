#pragma once

class CCursorDrawingService;

// The mouse's software cursor drawn from its sequence: the frame the clock shows (or the chosen one) at the pointer.
CCursorDrawingService& GetSequenceCursorDrawing();
