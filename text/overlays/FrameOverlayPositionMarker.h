#pragma once

#include "core/localisation/LocalizedString.h"
#include "graphics/frames/frame/Rect.h"
#include "text/overlays/FrameOverlay.h"

#include <cstdint>

// A named rectangle that code reads (where to place a sprite, a window, a hot area) and that owns a tool tip. It is
// invisible outside the editor, which shows it as a grey box with its name.
class CFrameOverlayPositionMarker : public CFrameOverlay {
    TATTERLY_DECLARE_CLASS(CFrameOverlayPositionMarker)

public:
    CFrameOverlayPositionMarker();
    ~CFrameOverlayPositionMarker() override;

    void GetDescription(CJString& out, const char* remove) override;
    // Ignores the record's transform.
    void Draw(CFrameOverlayDrawParams& params) override;
    void Offset(int32_t dx, int32_t dy) override;

    // Whether the point (the draw target's coordinates) lies in the rectangle.
    bool Contains(const CRect::CPoint& point) const;
    CRect GetRect() const;

    CLocalizedString m_Title;
    CRect::CPoint m_Position{300, 300};
    CRect::CPoint m_Size{10, 10};
    CLocalizedString m_ToolTip;
};
