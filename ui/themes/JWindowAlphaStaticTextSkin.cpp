/*
 * Gives a static text its font once, when the skin is made; later option changes do not pass
 * through here.
 */
#include "ui/themes/JWindowAlphaStaticTextSkin.h"

#include "ui/JWindow.h"
#include "ui/themes/JWindowAlphaTheme.h"

CJWindowAlphaStaticTextSkin::CJWindowAlphaStaticTextSkin(CJWindow& staticText, CJWindowAlphaTheme& theme)
    : CStaticTextSkin(staticText), m_Theme(&theme)
{
    staticText.SetFont(theme.m_Options.GetStaticTextFont());
}
