#pragma once

#include "ui/themes/StaticTextSkin.h"

class CJWindowClassicTheme;

// A static text of the classic theme keeps the toolkit's own look.
class CJWindowClassicStaticSkin : public CStaticTextSkin {
public:
    CJWindowClassicStaticSkin(CJWindow& staticText, CJWindowClassicTheme& theme)
        : CStaticTextSkin(staticText), m_Theme(&theme)
    {
    }

    CJWindowClassicTheme& GetTheme() const { return *m_Theme; }

private:
    CJWindowClassicTheme* m_Theme;
};
