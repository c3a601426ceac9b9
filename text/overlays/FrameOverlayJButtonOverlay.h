#pragma once

#include "core/localisation/LocalizedString.h"
#include "graphics/frames/frame/Rect.h"
#include "text/overlays/FrameOverlay.h"

#include <cstdint>

// The picture of a toolkit push button in a skin theme, as large as its caption makes it, drawn without making a
// live button.
class CFrameOverlayJButtonOverlay : public CFrameOverlay {
    TATTERLY_DECLARE_CLASS(CFrameOverlayJButtonOverlay)

public:
    CFrameOverlayJButtonOverlay();
    ~CFrameOverlayJButtonOverlay() override;

    void GetDescription(CJString& out, const char* remove) override;
    // Faded and transformed about the button's middle, unless the level editor is open.
    void Draw(CFrameOverlayDrawParams& params) override;
    void Offset(int32_t dx, int32_t dy) override;

    // An index into the toolkit's skin theme list.
    int32_t m_SkinTheme = 0;
    CRect::CPoint m_Position;
    CLocalizedString m_Title;
};
