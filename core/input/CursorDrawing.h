#pragma once

#include "core/services/Service.h"

#include <cstdint>

class CFrame;
class CFrameInterface;
class CSequence;
struct CRect;

// The software cursor as the mouse state hands it over for drawing.
struct CCursorDrawing {
    CSequence* m_Sequence = nullptr;   // never null when handed over
    const CFrame* m_Shadow = nullptr;        // drawn under the cursor when set
    float m_ShadowOpacity = 1.0f;
    // The sequence's frame at the current time when set, else its frame at m_FrameIndex.
    bool m_AnimateByTime = false;
    int32_t m_FrameIndex = 0;
    // Game pixels; the frames' hot spots go here.
    int32_t m_X = 0;
    int32_t m_Y = 0;
};

// Sequences, frames and blit types belong to the frame library, so the drawing of the cursor is done there, behind
// this service. Without it the cursor has no frames and draws nothing.
class CCursorDrawingService {
public:
    virtual ~CCursorDrawingService() = default;
    virtual int32_t GetFrameCount(const CSequence& sequence) = 0;
    // The shadow first, through the transparent-mask blit type at the shadow opacity (the type's own opacity is
    // put back after), then the cursor frame through the sequence's blit type.
    virtual void DrawFrame(CFrameInterface& target, const CCursorDrawing& cursor) = 0;
    // The chosen frame's rectangle moved to the cursor's position; false when the sequence has no such frame.
    virtual bool GetFrameBounds(const CCursorDrawing& cursor, CRect& bounds) = 0;
};

// What the mouse state does while no frame library stands behind the service: a cursor without frames.
// A test derives from it to answer only what it needs.
class CNoCursorDrawing : public CCursorDrawingService {
public:
    int32_t GetFrameCount(const CSequence&) override { return 0; }
    void DrawFrame(CFrameInterface&, const CCursorDrawing&) override {}
    bool GetFrameBounds(const CCursorDrawing&, CRect&) override { return false; }
};

CService<CCursorDrawingService>& GetCursorDrawingService();
