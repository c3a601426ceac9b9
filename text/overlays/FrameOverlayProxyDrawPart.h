#pragma once

#include "object/pointers/PointerToBeNulledArray.h"
#include "object/pointers/SmartPointerToBeNulledTemplate.h"
#include "graphics/frames/frame/FrameInterface.h"

// The part of a toolkit control that its owner draws: the control lives in the window tree for its input, but the
// tree does not draw it; the layout that made it draws it in the layout's order, at the layout's time and opacity,
// and switches its input on once it stands still. Weak pointers to the part are nulled when the control dies.
class CFrameOverlayProxyDrawPart {
public:
    CFrameOverlayProxyDrawPart() = default;
    virtual ~CFrameOverlayProxyDrawPart() { delete m_PointerToBeNulledArray; }
    CFrameOverlayProxyDrawPart(const CFrameOverlayProxyDrawPart&) = delete;
    CFrameOverlayProxyDrawPart& operator=(const CFrameOverlayProxyDrawPart&) = delete;

    // Draws the control at its own place in the frame (the parent's coordinates).
    virtual void DrawProxied(CFrameInterface* frame) = 0;
    // The middle of the control's rectangle, in its parent's coordinates.
    virtual void GetCentre(CFrameInterface::CFloatPoint& centre) = 0;
    virtual bool IsInputEnabled() = 0;
    virtual void SetInputEnabled(bool enabled) = 0;

private:
    friend class CNonCObjectPointerToBeNulledArrayAccessor<CFrameOverlayProxyDrawPart>;
    CPointerToBeNulledArray* m_PointerToBeNulledArray = nullptr;
};

using CFrameOverlayProxyDrawPointer =
    CSmartPointerToBeNulledTemplate<CFrameOverlayProxyDrawPart, CPointerToBeNulledArray,
                                    CNonCObjectPointerToBeNulledArrayAccessor<CFrameOverlayProxyDrawPart>>;
