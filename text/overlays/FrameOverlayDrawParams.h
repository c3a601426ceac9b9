#pragma once

#include "core/strings/JString.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/frame/Rect.h"

#include <cstdint>

class CFrameOverlayOptions;
class CTextSubstitutionList;

// What travels with one draw of a layout's overlays. Containers change fields for their children in place and put
// back what they changed; the layout itself only composes the opacity. A copy shares the tool-tip text.
struct CFrameOverlayDrawParams {
    // Where to draw; containers put proxies in front of it and restore it afterwards.
    CFrameInterface* m_pTarget = nullptr;
    // Applied to every text an overlay draws or tests; may be null.
    CTextSubstitutionList* m_pSubstitutions = nullptr;
    // The layout being drawn, set by the layout's Draw; text overlays take their default font from it.
    CFrameOverlayOptions* m_pLayout = nullptr;
    // Editor mode: guides are drawn, markers show, timelines stand still, texts are not transformed.
    uint8_t m_bEditor = 0;
    // In the target's coordinates; an x below 0 means there is no mouse point.
    CRect::CPoint m_MousePoint{-1, -1};
    // 0 to 1.
    float m_Opacity = 1.0f;
    // Pixels.
    CFrameInterface::CFloatPoint m_Offset{0.0f, 0.0f};
    CFrameInterface::CFloatPoint m_Scale{1.0f, 1.0f};
    // Degrees.
    float m_Rotation = 0.0f;
    // Seconds on the timeline clock, which the caller advances.
    float m_Time = 0.0f;
    // Out: a timeline had a milestone under way at this time. The layout clears it before each overlay.
    uint8_t m_bAnimating = 0;
    // Pixels that proxy-drawn buttons take off their position.
    CRect::CPoint m_IntegerOffset{0, 0};
    // Out: the tool tip of the overlay under the mouse.
    CJString m_ToolTip;

    bool HasMousePoint() const { return m_MousePoint.m_X >= 0; }
    // No offset, scale or rotation to apply and full opacity: leaf overlays then draw straight into the target.
    bool IsIdentity() const { return !HasGeometry() && !(m_Opacity < 1.0f); }
    // An offset, a scale or a rotation to apply, whatever the opacity.
    bool HasGeometry() const
    {
        return m_Scale.m_X != 1.0f || m_Scale.m_Y != 1.0f || m_Offset.m_X != 0.0f || m_Offset.m_Y != 0.0f ||
               m_Rotation != 0.0f;
    }
    // The offset, scale, rotation and opacity of no transform.
    void ClearTransform()
    {
        m_Opacity = 1.0f;
        m_Offset = {0.0f, 0.0f};
        m_Scale = {1.0f, 1.0f};
        m_Rotation = 0.0f;
    }
};
