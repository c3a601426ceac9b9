#pragma once

#include "ui/themes/SkinBorder.h"

#include <cstdint>

// A flat background (a tiled texture or a colour) inside a two-pixel frame of four colours: light outer and inner
// lines on the top and left, dark ones on the right and bottom.
class CClassicSkinBorder : public CSkinBorder {
    TATTERLY_DECLARE_CLASS(CClassicSkinBorder)

public:
    CClassicSkinBorder();
    ~CClassicSkinBorder() override;

    // The rectangle inset by the texture margin: the texture tiled over it, or the background colour without one.
    void DrawBack(CJWindow* window, CFrameInterface& frame, const CRect& rect, CSkinTheme* theme) override;
    void DrawFront(CJWindow* window, CFrameInterface& frame, const CRect& rect, CSkinTheme* theme,
                   bool hasCloseButton) override;

    CColor m_TopOuterColor;
    CColor m_TopInnerColor;
    CColor m_BottomInnerColor;
    CColor m_BottomOuterColor;
    int32_t m_TextureMargin = 0;
};
