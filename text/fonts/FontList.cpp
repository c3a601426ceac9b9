/*
 * Keeps the one font list and gives the image browser an item for each of its entries. The list
 * hands out the factory, the factory makes an item for an index, and the item looks its font up
 * once, in its constructor.
 */
#include "text/fonts/FontList.h"

#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameInterface.h"

CBrowserItemFactory CFontList::GetBrowserItemFactory() const
{
    return &CreateFontBrowserItem;
}

CFontList& GetFontList()
{
    static CFontList list;
    return list;
}

CFontBrowserItem::CFontBrowserItem(CVirtualTree* tree, int32_t data) : CImageBrowserItemBridge(tree, data)
{
    CFontList& list = GetFontList();
    // Lists may begin with a placeholder entry that stands for no font.
    const bool placeholder = data == 0 && CJString(list.GetItemName(0)).FindNoCase("none") >= 0;
    // For a placeholder m_Font stays null, which Draw and GetBounds both test.
    if (!placeholder)
        m_Font = list.GetAt(data);
}

void CFontBrowserItem::Draw(CFrameInterface& destination, const CRect::CPoint& point)
{
    if (!m_Font)
        return;
    if (CFrame* const glyph = m_Font->GetGlyphFrame('A'))
        destination.BlitAt(*glyph, point.m_X, point.m_Y, m_Font->GetBlitType());
}

void CFontBrowserItem::GetBounds(CRect& bounds)
{
    // Without a font or a glyph for 'A', bounds keeps the values the caller passed in.
    if (!m_Font)
        return;
    if (CFrame* const glyph = m_Font->GetGlyphFrame('A'))
        glyph->GetRect(bounds);
}

CImageBrowserItemBridge* CreateFontBrowserItem(CVirtualTree* tree, int32_t data)
{
    return new CFontBrowserItem(tree, data);
}
