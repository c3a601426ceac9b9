#pragma once

#include "ui/themes/StaticTextSkin.h"

class CJWindowAlphaTheme;

// A static text of an alpha theme is written in the options' static-text font.
class CJWindowAlphaStaticTextSkin : public CStaticTextSkin {
public:
    CJWindowAlphaStaticTextSkin(CJWindow& staticText, CJWindowAlphaTheme& theme);

    CJWindowAlphaTheme& GetTheme() const { return *m_Theme; }

private:
    CJWindowAlphaTheme* m_Theme;
};
