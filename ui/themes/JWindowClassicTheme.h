#pragma once

#include "ui/themes/SkinTheme.h"

// The theme windows fall back to when the game has set none: windows keep the toolkit's own colours and spacings
// and take their parent's font.
class CJWindowClassicTheme : public CSkinTheme {
    TATTERLY_DECLARE_CLASS(CJWindowClassicTheme)

public:
    CJWindowClassicTheme();
    ~CJWindowClassicTheme() override;

    void ApplyToWindow(CJWindow& window, CJWindow* parent) override;
    CButtonSkin* CreateButtonSkin(CJWindow& button) override;
    CStaticTextSkin* CreateStaticTextSkin(CJWindow& staticText) override;
    CFrameWindowSkin* CreateFrameWindowSkin(CJFrameWindow& frameWindow) override;
};

// The one classic theme of the process, built on first use.
CJWindowClassicTheme* GetClassicTheme();
