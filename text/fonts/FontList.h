#pragma once

#include "object/libraries/ObjectArrayTemplate.h"
#include "graphics/frames/frame/ImageBrowserItemBridge.h"
#include "text/fonts/Font.h"

#include <cstdint>

template <>
struct CObjectFileTraits<CFont> {
    static constexpr CObjectFileKind kKind{"FONT.TXT"};
};

// The library of fonts: an entry's file is its name, a dot and "FONT.TXT"; bitmap fonts load through it too. The
// engine opens it as "Fonts" on "Resources|Fonts"; a font that cannot be read ends the program.
class CFontList : public CObjectArrayTemplate<CFont> {
public:
    CFontList() = default;

    CBrowserItemFactory GetBrowserItemFactory() const override;
};

CFontList& GetFontList();

// A font of the font list in the editor's image browser, shown by its glyph of 'A'.
class CFontBrowserItem : public CImageBrowserItemBridge {
public:
    // The font at the entry `data`; none for a first entry whose name says "none".
    CFontBrowserItem(CVirtualTree* tree, int32_t data);

    void Draw(CFrameInterface& destination, const CRect::CPoint& point) override;
    void Update(float) override {}
    void GetBounds(CRect& bounds) override;

    CFont* GetFont() const { return m_Font; }

private:
    CFont* m_Font = nullptr;
};

CImageBrowserItemBridge* CreateFontBrowserItem(CVirtualTree* tree, int32_t data);
