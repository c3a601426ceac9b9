/*
 * Measures a thumbnail and its wrapped name once, at construction, and keeps the size and drawing
 * offsets. Placing or moving the cell changes just its rectangle, and the image position is worked
 * out from that rectangle on request.
 */
#include "editor/browsers/ImageBrowserCell.h"

#include "core/files/PathRoutines.h"
#include "graphics/frames/frame/ImageBrowserItemBridge.h"
#include "text/fonts/Font.h"

#include <algorithm>

CImageBrowserCell::CImageBrowserCell(std::unique_ptr<CImageBrowserItemBridge> item, const CJString& name,
                                     CFont* nameFont, bool isFolder, bool notLoaded)
    : m_Item(std::move(item)), m_Name(GetFileNamePart(name.GetText())), m_IsFolder(isFolder),
      m_NotLoaded(notLoaded)
{
    CRect bounds;
    m_Item->GetBounds(bounds);
    if (bounds.m_Left >= bounds.m_Right)
        bounds = CRect{};
    if (bounds.GetWidth() < kMinimumImageWidth) {
        // Widening keeps the picture centred: bounds from 0 to 32 grow by 48 to run from -24 to
        // 56, and the padding then makes the cell 84 wide.
        const int32_t grow = kMinimumImageWidth - bounds.GetWidth();
        bounds.m_Left -= grow / 2;
        bounds.m_Right = bounds.m_Left + kMinimumImageWidth;
    }
    bounds.m_Left -= kPadding;
    bounds.m_Top -= kPadding;
    bounds.m_Right += kPadding;
    bounds.m_Bottom += kPadding;
    // The offsets carry the item's own origin into the cell: a left bound of -26 puts it 26 pixels
    // in.
    m_ImageOffsetX = -bounds.m_Left;
    m_ImageOffsetY = -bounds.m_Top;
    m_Width = bounds.GetWidth();
    m_ImageHeight = bounds.m_Bottom - bounds.m_Top;
    // With a font, even an empty name takes one line.
    m_NameLines = nameFont ? std::max(nameFont->CountWrappedLines(m_Name.GetText(), m_Width), 1) : 0;
    m_Height = m_ImageHeight + (nameFont ? nameFont->GetSize() * m_NameLines : 0);
    m_Rect = CRect{0, 0, m_Width, m_Height};
}

CImageBrowserCell::~CImageBrowserCell() = default;

int32_t CImageBrowserCell::GetNode() const
{
    return m_Item->GetData();
}

CRect::CPoint CImageBrowserCell::GetImagePosition() const
{
    return CRect::CPoint{m_Rect.m_Left + m_ImageOffsetX, m_Rect.m_Top + m_ImageOffsetY};
}

void CImageBrowserCell::PlaceAt(int32_t left, int32_t top)
{
    m_Rect = CRect{left, top, left + m_Width, top + m_Height};
}

void CImageBrowserCell::MoveDown(int32_t offset)
{
    m_Rect.m_Top += offset;
    m_Rect.m_Bottom += offset;
}
