#pragma once

#include "ui/themes/AlphaSkinData.h"
#include "ui/themes/SkinTheme.h"

class CFrameInterface;
class CSkinBorder;
struct CRect;

// A theme of pictures and translucent colours, all of whose settings are its options. Every window under it takes
// the options' general font, whatever its parent's font.
class CJWindowAlphaTheme : public CSkinTheme {
    TATTERLY_DECLARE_CLASS(CJWindowAlphaTheme)

public:
    CJWindowAlphaTheme();
    ~CJWindowAlphaTheme() override;

    void ApplyToWindow(CJWindow& window, CJWindow* parent) override;
    // The window border's background texture, or null.
    CFrame* GetBackgroundTexture(const CJWindow& window) const override;
    CButtonSkin* CreateButtonSkin(CJWindow& button) override;
    CStaticTextSkin* CreateStaticTextSkin(CJWindow& staticText) override;
    CFrameWindowSkin* CreateFrameWindowSkin(CJFrameWindow& frameWindow) override;

    // Draws one of the options' borders (may be null: nothing) for the window over the rectangle: the back part,
    // after which the window's ReservedHookA runs, or the front part.
    void DrawBorder(CSkinBorder* border, CJWindow& window, CFrameInterface& frame, const CRect& rect, bool front,
                    bool hasCloseButton);

    CAlphaSkinData m_Options;
};
