#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

class CButtonSkin;
class CFrame;
class CFrameWindowSkin;
class CJFrameWindow;
class CJWindow;
class CStaticTextSkin;

// How the toolkit's windows look. Every new window asks its theme to apply the font, colours and spacings, and
// the buttons, static texts and frame windows ask it for the skins that draw them. Themes are object files of the
// skin-theme library; a window keeps only a pointer to its theme.
class CSkinTheme : public CObject {
    TATTERLY_DECLARE_CLASS(CSkinTheme)

public:
    CSkinTheme();
    ~CSkinTheme() override;

    // Called once by every new window, with the parent it was built under (may be null).
    virtual void ApplyToWindow(CJWindow& window, CJWindow* parent) = 0;
    // The texture the window's background is tiled with; null leaves the window its default textures.
    virtual CFrame* GetBackgroundTexture(const CJWindow& window) const;
    // Each creator answers a new skin that the asking window owns, or null when this theme has none for it.
    virtual CButtonSkin* CreateButtonSkin(CJWindow& button) = 0;
    virtual CStaticTextSkin* CreateStaticTextSkin(CJWindow& staticText) = 0;
    virtual CFrameWindowSkin* CreateFrameWindowSkin(CJFrameWindow& frameWindow) = 0;
};
