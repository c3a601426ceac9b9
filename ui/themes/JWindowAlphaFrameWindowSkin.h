#pragma once

#include "ui/themes/FrameWindowSkin.h"

class CJWindowAlphaTheme;

// An alpha theme's frame window: the options' window border behind the children and over them, with the title (the
// window's text) centred at the top in the heading font.
class CJWindowAlphaFrameWindowSkin : public CFrameWindowSkin {
public:
    CJWindowAlphaFrameWindowSkin(CJWindow& frameWindow, CJWindowAlphaTheme& theme);

    void DrawBack(CFrameInterface& frame) override;
    void DrawFront(CFrameInterface& frame) override;
    // The heading font.
    CFont* GetTitleFont() override;
    // "Window/Window Contents Offset When Title Present" when set (not -1), else the capital height, 4 units and
    // 2 pixels.
    int32_t GetTitleHeight() override;

    CJWindowAlphaTheme& GetTheme() const { return *m_Theme; }

private:
    CJWindowAlphaTheme* m_Theme;
};
