#pragma once

#include "graphics/frames/frame/Rect.h"
#include "ui/JWindow.h"

#include <cstdint>
#include <memory>

class CImageBrowserItemBridge;

// A toolkit window that shows one browser item on its own, centred in it; the custom editors show their previews in
// one. A left press the item does not use tells the parent code 0.
class CWindowedBrowsableImage : public CJWindow {
public:
    explicit CWindowedBrowsableImage(CJWindow* parent);
    ~CWindowedBrowsableImage() override;

    bool Update(float dt) override;
    void Draw(CFrameInterface* frame) override;
    bool OnMouseDown(int32_t button, const CPoint& point) override;

    // Deletes the item it had and takes this one (null allowed); sizes the window to the item's bounds.
    void SetItem(CImageBrowserItemBridge* item);
    CImageBrowserItemBridge* GetItem() const { return m_Item.get(); }
    const CRect& GetItemBounds() const { return m_ItemBounds; }
    const CPoint& GetItemOffset() const { return m_ItemOffset; }
    // Where the item's origin lands in the window.
    CPoint GetItemOrigin() const;

    bool m_CentreHorizontally = true;
    bool m_CentreVertically = true;
    bool m_NotifyParentOnPress = true;

private:
    std::unique_ptr<CImageBrowserItemBridge> m_Item;
    CRect m_ItemBounds;
    CPoint m_ItemOffset;
    bool m_BoundsUsable = false;
};
