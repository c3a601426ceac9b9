#pragma once

#include "core/localisation/LocalizedString.h"
#include "graphics/frames/frame/Rect.h"
#include "text/overlays/FrameOverlay.h"

#include <cstdint>

// The picture of a framed toolkit window in a skin theme, drawn without making a live window.
class CFrameOverlayJWindowOverlay : public CFrameOverlay {
    TATTERLY_DECLARE_CLASS(CFrameOverlayJWindowOverlay)

public:
    CFrameOverlayJWindowOverlay();
    ~CFrameOverlayJWindowOverlay() override;

    void GetDescription(CJString& out, const char* remove) override;
    // Faded and transformed about the window's middle, unless the level editor is open.
    void Draw(CFrameOverlayDrawParams& params) override;
    void Offset(int32_t dx, int32_t dy) override;

    // An index into the toolkit's skin theme list.
    int32_t m_SkinTheme = 0;
    CRect::CPoint m_Position;
    CRect::CPoint m_Size{100, 100};
    bool m_TransparentBackground = false;
    CLocalizedString m_Title;
    // An index into the sequence list.
    int32_t m_IconSequence = 0;
};
