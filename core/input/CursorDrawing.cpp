#include "core/input/CursorDrawing.h"

// Stand-ins until the frame library provides sequences and frames: a cursor sequence has no frames yet, so nothing
// is drawn and no cursor has bounds. The frame library replaces these three bodies.

int32_t GetCursorFrameCount(const CSequence& /*sequence*/)
{
    return 0;
}

void DrawCursorFrame(CFrameInterface& /*target*/, const CCursorDrawing& /*cursor*/)
{
}

bool GetCursorFrameBounds(const CCursorDrawing& /*cursor*/, CRect& /*bounds*/)
{
    return false;
}
