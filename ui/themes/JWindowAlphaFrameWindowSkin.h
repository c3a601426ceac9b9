#pragma once

#include "ui/themes/FrameWindowSkin.h"

class CJFrameWindow;
class CJWindowAlphaTheme;

// An alpha theme's frame window: the options' window border behind the children and over them (with its special
// top-right piece when the window has a close button), the title (the window's text) centred at the top in the
// heading font and the window's icon.
class CJWindowAlphaFrameWindowSkin : public CFrameWindowSkin {
public:
    CJWindowAlphaFrameWindowSkin(CJFrameWindow& frameWindow, CJWindowAlphaTheme& theme);

    void DrawBack(CFrameInterface& frame) override;
    void DrawFront(CFrameInterface& frame) override;
    // The heading font.
    CFont* GetTitleFont() override;
    // "Window/Window Contents Offset When Title Present" when set (not -1), else the capital height, 4 units and
    // 2 pixels.
    int32_t GetTitleHeight() override;

    CJWindowAlphaTheme& GetTheme() const { return *m_Theme; }

private:
    CJFrameWindow* m_FrameWindow;
    CJWindowAlphaTheme* m_Theme;
};
