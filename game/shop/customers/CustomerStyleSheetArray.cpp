/*
 * Keeps the customer style sheets in one library and gives the editor's image browser a head
 * picture for each of them. The library hands the browser a factory function, and each item that
 * function makes looks its sheet up once, then draws and measures itself through the same head
 * lookup. Outfits reach the library by index to learn which items a style refuses.
 */
#include "game/shop/customers/CustomerStyleSheetArray.h"

#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/sequences/DefaultFrameList.h"

CBrowserItemFactory CCustomerStyleSheetArray::GetBrowserItemFactory() const
{
    return &CreateCustomerStyleSheetBrowserItem;
}

CCustomerStyleSheetArray* GetCustomerStyleSheetArray()
{
    static CCustomerStyleSheetArray library;
    return &library;
}

const CPropertyArray<int32_t>* GetItemsExcludedByCustomerStyle(int32_t styleSheet)
{
    const CCustomerStyleSheet* const sheet = GetCustomerStyleSheetArray()->GetAt(styleSheet);
    // This points into the library's own sheet, so the caller reads it and must not free it.
    return sheet ? &sheet->m_ItemsExcludedByThisCustomer : nullptr;
}

// The sheet is null when the library is empty; GetHeadFrame tests for that on behalf of drawing
// and measuring.
CCustomerStyleSheetBrowserItem::CCustomerStyleSheetBrowserItem(CVirtualTree* tree, int32_t data)
    : CImageBrowserItemBridge(tree, data), m_StyleSheet(GetCustomerStyleSheetArray()->GetAt(data))
{
}

CFrame* CCustomerStyleSheetBrowserItem::GetHeadFrame() const
{
    // Head 0 is the frame list's placeholder, which stands for no head.
    if (!m_StyleSheet || m_StyleSheet->m_Head <= 0)
        return nullptr;
    return GetFirstFrameOfSequence(m_StyleSheet->m_Head);
}

void CCustomerStyleSheetBrowserItem::Draw(CFrameInterface& destination, const CRect::CPoint& point)
{
    // Blended by its alpha, so the head's soft edges show as the game draws them.
    if (CFrame* const head = GetHeadFrame())
        destination.BlitAt(*head, point.m_X, point.m_Y, GetBlitTrans());
}

void CCustomerStyleSheetBrowserItem::GetBounds(CRect& bounds)
{
    if (CFrame* const head = GetHeadFrame())
        head->GetRect(bounds);
}

CImageBrowserItemBridge* CreateCustomerStyleSheetBrowserItem(CVirtualTree* tree, int32_t data)
{
    return new CCustomerStyleSheetBrowserItem(tree, data);
}
