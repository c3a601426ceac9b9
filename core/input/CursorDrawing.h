#pragma once

#include <cstdint>

class CFrame;
class CFrameInterface;
class CSequence;
struct CRect;

// The software cursor as the mouse state hands it over for drawing. Sequences, frames and blit types belong to the
// frame library, so the work that touches them is done there, behind the three calls below.
struct CCursorDrawing {
    const CSequence* m_Sequence = nullptr;   // never null when handed over
    const CFrame* m_Shadow = nullptr;        // drawn under the cursor when set
    float m_ShadowOpacity = 1.0f;
    // The sequence's frame at the current time when set, else its frame at m_FrameIndex.
    bool m_AnimateByTime = false;
    int32_t m_FrameIndex = 0;
    // Game pixels; the frames' hot spots go here.
    int32_t m_X = 0;
    int32_t m_Y = 0;
};

int32_t GetCursorFrameCount(const CSequence& sequence);

// The shadow first, through the translucent blend blit type at the shadow opacity (the type's own opacity is put
// back after), then the cursor frame through the sequence's blit type.
void DrawCursorFrame(CFrameInterface& target, const CCursorDrawing& cursor);

// The chosen frame's rectangle moved to the cursor's position; false when the sequence has no such frame.
bool GetCursorFrameBounds(const CCursorDrawing& cursor, CRect& bounds);
