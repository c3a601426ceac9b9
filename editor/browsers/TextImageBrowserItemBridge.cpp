/*
 * Draws a fixed line of text with a font it is given and does not delete; without a font it draws
 * nothing and its bounds are a default CRect.
 */
#include "editor/browsers/TextImageBrowserItemBridge.h"

#include "text/fonts/Font.h"

CTextImageBrowserItemBridge::CTextImageBrowserItemBridge(CVirtualTree* tree, int32_t data, const CJString& text,
                                                         CFont* font)
    : CImageBrowserItemBridge(tree, data), m_Text(text), m_Font(font)
{
}

void CTextImageBrowserItemBridge::Draw(CFrameInterface& destination, const CRect::CPoint& point)
{
    if (m_Font)
        m_Font->DrawText(destination, point.m_X, point.m_Y, m_Text);
}

void CTextImageBrowserItemBridge::GetBounds(CRect& bounds)
{
    bounds = m_Font ? CRect{0, 0, m_Font->GetStringWidth(m_Text), m_Font->GetLineHeight()} : CRect{};
}
