#pragma once

#include "core/strings/JString.h"
#include "graphics/frames/frame/ImageBrowserItemBridge.h"

class CFont;

// A browser item that shows a line of text, such as "Not Loaded" for an entry whose object is not read yet.
class CTextImageBrowserItemBridge : public CImageBrowserItemBridge {
public:
    CTextImageBrowserItemBridge(CVirtualTree* tree, int32_t data, const CJString& text, CFont* font);

    void Draw(CFrameInterface& destination, const CRect::CPoint& point) override;
    void Update(float) override {}
    // The text's width by the font's line height.
    void GetBounds(CRect& bounds) override;

private:
    CJString m_Text;
    CFont* m_Font;
};
