#pragma once

#include "object/libraries/ObjectArrayTemplate.h"
#include "graphics/frames/frame/ImageBrowserItemBridge.h"
#include "game/shop/customers/CustomerStyleSheet.h"

#include <cstdint>

class CFrame;

// "Customers": every "Customer.txt" file under "Resources". Empty until the game opens it; the editor's image
// browser shows each entry by its head.
class CCustomerStyleSheetArray : public CObjectArrayTemplate<CCustomerStyleSheet> {
public:
    CCustomerStyleSheetArray() = default;

    CBrowserItemFactory GetBrowserItemFactory() const override;
};

// The process's library of customer style sheets, built on first use.
CCustomerStyleSheetArray* GetCustomerStyleSheetArray();

// The item-library entries that the style sheet at that library index never wears (an index outside the library
// reads its first entry); null while the library is empty. Outfits take these items out of a new wish.
const CPropertyArray<int32_t>* GetItemsExcludedByCustomerStyle(int32_t styleSheet);

// A customer style sheet in the editor's image browser, shown by its "Layers/Head" frame.
class CCustomerStyleSheetBrowserItem : public CImageBrowserItemBridge {
public:
    // The style sheet at the library entry `data`, which this reads.
    CCustomerStyleSheetBrowserItem(CVirtualTree* tree, int32_t data);

    void Draw(CFrameInterface& destination, const CRect::CPoint& point) override;
    void Update(float) override {}
    // Left untouched for a style sheet without a head.
    void GetBounds(CRect& bounds) override;

    CCustomerStyleSheet* GetStyleSheet() const { return m_StyleSheet; }
    // Null when the style sheet has no head or its sequence has no frame.
    CFrame* GetHeadFrame() const;

private:
    CCustomerStyleSheet* m_StyleSheet;
};

CImageBrowserItemBridge* CreateCustomerStyleSheetBrowserItem(CVirtualTree* tree, int32_t data);
