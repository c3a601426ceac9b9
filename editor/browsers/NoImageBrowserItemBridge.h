#pragma once

#include "graphics/frames/frame/ImageBrowserItemBridge.h"

// A browser item without a picture: the browser shows the entry's name alone, on one line.
class CNoImageBrowserItemBridge : public CImageBrowserItemBridge {
public:
    using CImageBrowserItemBridge::CImageBrowserItemBridge;

    void Draw(CFrameInterface&, const CRect::CPoint&) override {}
    void Update(float) override {}
    // As wide as the widest cell, so the name runs on one line.
    void GetBounds(CRect& bounds) override { bounds = CRect{0, 0, kWidth, 0}; }

    static constexpr int32_t kWidth = 1000;
    // The factory of name-only items.
    static CImageBrowserItemBridge* Make(CVirtualTree* tree, int32_t entry)
    {
        return new CNoImageBrowserItemBridge(tree, entry);
    }
};
