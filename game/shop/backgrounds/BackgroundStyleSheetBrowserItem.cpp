/*
 * Shows a background style sheet in the image browser. The style sheet is looked up once, when the
 * item is built, but its sequence is asked for at each draw and each bounds query, so a changed
 * picture index shows without a new item.
 */
#include "game/shop/backgrounds/BackgroundStyleSheetBrowserItem.h"

#include "graphics/frames/sequences/Sequence.h"
#include "game/shop/backgrounds/BackgroundStyleSheet.h"

CBackgroundStyleSheetBrowserItem::CBackgroundStyleSheetBrowserItem(CVirtualTree* tree, int32_t data)
    : CImageBrowserItemBridge(tree, data), m_StyleSheet(GetBackgroundStyleSheetArray()->GetAt(data))
{
}

void CBackgroundStyleSheetBrowserItem::Draw(CFrameInterface& destination, const CRect::CPoint& point)
{
    if (!m_StyleSheet)
        return;
    if (CSequence* const picture = m_StyleSheet->GetBackgroundSequence())
        picture->DrawAtTime(destination, point.m_X, point.m_Y, 1.0f);
}

void CBackgroundStyleSheetBrowserItem::GetBounds(CRect& bounds)
{
    // A missing style sheet and a missing picture both end as null here, so one branch covers
    // them.
    const CSequence* const picture = m_StyleSheet ? m_StyleSheet->GetBackgroundSequence() : nullptr;
    if (picture)
        picture->GetBounds(bounds);
    else
        bounds = CRect();
}

CImageBrowserItemBridge* CreateBackgroundStyleSheetBrowserItem(CVirtualTree* tree, int32_t data)
{
    return new CBackgroundStyleSheetBrowserItem(tree, data);
}
