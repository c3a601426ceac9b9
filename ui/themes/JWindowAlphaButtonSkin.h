#pragma once

#include "ui/themes/ButtonSkin.h"

class CJButton;
class CJWindowAlphaTheme;

// The alpha button: the theme's button border (its pressed border while pushed, its hover border while the mouse is
// over an enabled button), then the images and the caption. The text stands "Button/Space Around Text" from the
// edges. A border given "Remove Button Border" is dropped, and the button becomes transparent.
class CJWindowAlphaButtonSkin : public CButtonSkin {
public:
    CJWindowAlphaButtonSkin(CJButton& button, CJWindowAlphaTheme& theme);

    void Draw(CFrameInterface& frame) override;
    // The widest line and the text's height with two bevels and a pixel on each side.
    void FitSize() override;
    bool OnNotify(const CProperty& changed) override;

    bool IsBorderRemoved() const { return m_BorderRemoved; }

private:
    CJButton& GetButton() const;

    CJWindowAlphaTheme* m_Theme;
    bool m_BorderRemoved = false;
};
