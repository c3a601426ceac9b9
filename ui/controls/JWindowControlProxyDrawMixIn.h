#pragma once

#include "text/overlays/FrameOverlayProxyDrawPart.h"

#include <functional>

class CFrameInterface;
class CJWindow;

// What a control drawn by its owner carries: it lives in the window tree for its input, but the tree draws nothing
// of it; the owner (a layout's button overlay) draws it where and when it wants, and switches its input on and off.
// Weak pointers to it (the layouts' CFrameOverlayProxyDrawPointer) read null once the control is deleted.
class CJWindowControlProxyDrawMixIn : public CFrameOverlayProxyDrawPart {
public:
    bool IsInputEnabled() override;
    void SetInputEnabled(bool enabled) override;

protected:
    // The shared drawing: the control's own drawing under its mapping, then, while its input is on, its focus
    // frame or outline.
    void DrawControl(CJWindow& control, CFrameInterface* frame, const std::function<void(CFrameInterface*)>& draw);
    // Set while DrawControl draws the control's frame: the tree's own outlines of the control are not drawn.
    bool IsDrawingFrame() const { return m_DrawingFrame; }

private:
    bool m_InputEnabled = false;
    bool m_DrawingFrame = false;
};
