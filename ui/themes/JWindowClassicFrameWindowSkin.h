#pragma once

#include "ui/themes/FrameWindowSkin.h"

class CJFrameWindow;
class CJWindowClassicTheme;

// The classic frame window: the background texture inside a raised bevel and, for a window with a title (a text),
// a title bar of the title tile with the title centred and a dark and a light line under it.
class CJWindowClassicFrameWindowSkin : public CFrameWindowSkin {
public:
    CJWindowClassicFrameWindowSkin(CJFrameWindow& frameWindow, CJWindowClassicTheme& theme);

    void DrawBack(CFrameInterface& frame) override;
    // Nothing lies over the children.
    void DrawFront(CFrameInterface& frame) override;
    // The capital height, 4 units and 2 pixels.
    int32_t GetTitleHeight() override;

    CJWindowClassicTheme& GetTheme() const { return *m_Theme; }

private:
    CJWindowClassicTheme* m_Theme;
};
