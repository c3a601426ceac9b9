#pragma once

#include "object/pointers/PointerToBeNulledArray.h"
#include "object/pointers/SmartPointerToBeNulledTemplate.h"

#include <cstdint>
#include <functional>

class CFrameInterface;
class CJWindow;

// What a control drawn by its owner carries: it lives in the window tree for its input, but the tree draws nothing
// of it; the owner (a layout's button overlay) draws it where and when it wants, and switches its input on and off.
class CJWindowControlProxyDrawMixIn {
public:
    CJWindowControlProxyDrawMixIn() = default;
    // Nulls every weak pointer to the mix-in.
    virtual ~CJWindowControlProxyDrawMixIn();
    CJWindowControlProxyDrawMixIn(const CJWindowControlProxyDrawMixIn&) = delete;
    CJWindowControlProxyDrawMixIn& operator=(const CJWindowControlProxyDrawMixIn&) = delete;

    // Draws the control into the frame as the tree would draw it as a child of its parent.
    virtual void DrawProxied(CFrameInterface* frame) = 0;
    // The centre of the control's rectangle in its parent's coordinates.
    virtual void GetCentre(float& x, float& y) = 0;
    virtual bool IsInputEnabled();
    virtual void SetInputEnabled(bool enabled);

protected:
    // The shared drawing: the control's own drawing under its mapping, then, while its input is on, its focus
    // frame or outline.
    void DrawControl(CJWindow& control, CFrameInterface* frame, const std::function<void(CFrameInterface*)>& draw);
    // Set while DrawControl draws the control's frame: the tree's own outlines of the control are not drawn.
    bool IsDrawingFrame() const { return m_DrawingFrame; }

private:
    friend class CNonCObjectPointerToBeNulledArrayAccessor<CJWindowControlProxyDrawMixIn>;

    CPointerToBeNulledArray* m_PointerToBeNulledArray = nullptr;
    int32_t m_Reserved = 0;
    bool m_InputEnabled = false;
    bool m_DrawingFrame = false;
};

// A weak pointer to a proxy-drawn control: it reads null once the control is deleted.
using CProxyDrawPointer =
    CSmartPointerToBeNulledTemplate<CJWindowControlProxyDrawMixIn, CPointerToBeNulledArray,
                                    CNonCObjectPointerToBeNulledArrayAccessor<CJWindowControlProxyDrawMixIn>>;
