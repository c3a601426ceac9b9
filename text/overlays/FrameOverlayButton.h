#pragma once

#include "graphics/frames/frame/Rect.h"
#include "text/overlays/FrameOverlayPositionMarker.h"
#include "text/overlays/FrameOverlayProxyDrawPart.h"

#include <cstdint>

class CCommand;
class CJWindow;

// A position marker with all a toolkit button needs: screen code asks the layout for the button by the overlay's
// name, gives it a command and adds it to its window. The button is a plain control that the window tree draws, or,
// when the layout must draw it in its own order or animate it in a timeline, a control the layout draws itself.
class CFrameOverlayButton : public CFrameOverlayPositionMarker {
    TATTERLY_DECLARE_CLASS(CFrameOverlayButton)

public:
    CFrameOverlayButton();
    ~CFrameOverlayButton() override;

    // Draws the editor's picture of the button, and the control the layout draws itself while it lives.
    void Draw(CFrameOverlayDrawParams& params) override;

    // Operations button overlays add, in their fixed order.

    // A new control for the overlay, without a parent: the caller adds it and owns it. `substitutions` and
    // `command` may be null (the control then tells its parent when clicked). Null without a toolkit.
    virtual CJWindow* CreateWindow(const CTextSubstitutionList* substitutions, CCommand* command);
    // The part of the control the layout draws; null for none.
    virtual void SetProxyDrawControl(CFrameOverlayProxyDrawPart* part);

    // Whether the control is one the layout draws: found through a timeline or drawn in the layout's order, and
    // the level editor closed.
    bool IsDrawnByLayout() const;
    CFrameOverlayProxyDrawPart* GetProxyDrawControl() const { return m_ProxyDrawControl.Get(); }

    bool m_SizeAutomatically = false;
    CRect::CPoint m_MaximumSize;
    // An index into the skin theme list.
    int32_t m_SkinTheme = 0;
    // Indices into the default frame list; 0 is none.
    int32_t m_NormalImage = 0;
    int32_t m_HoverImage = 0;
    int32_t m_PressedImage = 0;
    bool m_PlaceByImages = false;
    bool m_CaptionOverImage = false;
    bool m_HoverImageOnlyWhileHovered = false;
    bool m_DrawInFooOrder = false;
    bool m_IsCheckBox = false;
    int32_t m_CheckedImage = 0;
    int32_t m_UncheckedImage = 0;
    int32_t m_HotSpotJustification = 0;
    int32_t m_TextJustification = 1;
    float m_HoverZoom = 0.0f;
    // Seconds.
    float m_HoverZoomTime = 0.1f;

private:
    CFrameOverlayProxyDrawPointer m_ProxyDrawControl;
};
