#pragma once

#include "ui/themes/ButtonSkin.h"

class CJButton;
class CJWindowClassicTheme;

// The classic button: the window texture, the images, the caption and a bevel that is raised, or sunken while the
// button is pushed; a pushed button's face moves one pixel right and down.
class CJWindowClassicButtonSkin : public CButtonSkin {
public:
    CJWindowClassicButtonSkin(CJButton& button, CJWindowClassicTheme& theme);

    void Draw(CFrameInterface& frame) override;
    // The caption (or "XXX" for none) with two bevels and a pixel on each side.
    void FitSize() override;

private:
    CJButton& GetButton() const;

    // Held as every concrete skin holds its theme, though the classic button draws from the button alone.
    [[maybe_unused]] CJWindowClassicTheme* m_Theme;
};
