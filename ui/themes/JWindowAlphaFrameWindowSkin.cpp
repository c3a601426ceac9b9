#include "ui/themes/JWindowAlphaFrameWindowSkin.h"

#include "graphics/frames/Rect.h"
#include "text/fonts/Font.h"
#include "ui/JWindow.h"
#include "ui/themes/JWindowAlphaTheme.h"

CJWindowAlphaFrameWindowSkin::CJWindowAlphaFrameWindowSkin(CJWindow& frameWindow, CJWindowAlphaTheme& theme)
    : CFrameWindowSkin(frameWindow), m_Theme(&theme)
{
}

void CJWindowAlphaFrameWindowSkin::DrawBack(CFrameInterface& frame)
{
    CJWindow& window = GetWindow();
    if (!window.IsTransparent())
        m_Theme->DrawBorder(m_Theme->m_Options.m_WindowBorder, window, frame,
                            CRect{0, 0, window.GetWidth(), window.GetHeight()}, false, false);
}

void CJWindowAlphaFrameWindowSkin::DrawFront(CFrameInterface& frame)
{
    CJWindow& window = GetWindow();
    m_Theme->DrawBorder(m_Theme->m_Options.m_WindowBorder, window, frame,
                        CRect{0, 0, window.GetWidth(), window.GetHeight()}, true, false);
    if (window.GetText().IsEmpty())
        return;
    if (CFont* const font = GetTitleFont())
        font->DrawText(frame, window.GetWidth() / 2, m_Theme->m_Options.m_WindowHeadingOffset + 5, window.GetText(),
                       JustifyCenter);
}

CFont* CJWindowAlphaFrameWindowSkin::GetTitleFont()
{
    return m_Theme->m_Options.GetHeadingFont();
}

int32_t CJWindowAlphaFrameWindowSkin::GetTitleHeight()
{
    CJWindow& window = GetWindow();
    if (window.GetText().IsEmpty())
        return 0;
    const int32_t offset = m_Theme->m_Options.m_WindowContentsOffsetWhenTitlePresent;
    if (offset != -1)
        return offset;
    CFont* const font = window.GetFont();
    return (font ? font->GetCapitalHeight() : 0) + 4 * window.GetUnit() + 2;
}
