#pragma once

#include "graphics/frames/frame/ImageBrowserItemBridge.h"
#include "graphics/frames/frame/Rect.h"

#include <cstdint>

class CBackgroundStyleSheet;
class CFrameInterface;
class CVirtualTree;

// A background in the editor's image browser: its picture as the clock animates it.
class CBackgroundStyleSheetBrowserItem : public CImageBrowserItemBridge {
public:
    // The style sheet at the entry `data` of the background library, read now.
    CBackgroundStyleSheetBrowserItem(CVirtualTree* tree, int32_t data);

    void Draw(CFrameInterface& destination, const CRect::CPoint& point) override;
    void Update(float) override {}
    // The bounds of the picture's sequence; empty without a picture.
    void GetBounds(CRect& bounds) override;

    CBackgroundStyleSheet* GetStyleSheet() const { return m_StyleSheet; }

private:
    // Owned by the library.
    CBackgroundStyleSheet* m_StyleSheet;
};

CImageBrowserItemBridge* CreateBackgroundStyleSheetBrowserItem(CVirtualTree* tree, int32_t data);
