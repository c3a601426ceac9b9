#pragma once

#include "core/strings/JString.h"
#include "graphics/frames/frame/Rect.h"

#include <cstdint>
#include <memory>

class CFont;
class CImageBrowserItemBridge;

// One thumbnail of the image browser: the item drawing it, its size with the name lines under the picture, and
// where the layout put it.
class CImageBrowserCell {
public:
    // Pictures narrower than this get this much room; every picture gets a border of kPadding on each side.
    static constexpr int32_t kMinimumImageWidth = 80;
    static constexpr int32_t kPadding = 2;

    // Measures the item and wraps the name (the part after the last path separator) to the cell's width.
    CImageBrowserCell(std::unique_ptr<CImageBrowserItemBridge> item, const CJString& name, CFont* nameFont,
                      bool isFolder, bool notLoaded);
    ~CImageBrowserCell();
    CImageBrowserCell(const CImageBrowserCell&) = delete;
    CImageBrowserCell& operator=(const CImageBrowserCell&) = delete;

    CImageBrowserItemBridge& GetItem() const { return *m_Item; }
    int32_t GetNode() const;
    bool IsFolder() const { return m_IsFolder; }
    bool IsNotLoaded() const { return m_NotLoaded; }
    int32_t GetWidth() const { return m_Width; }
    int32_t GetHeight() const { return m_Height; }
    const CJString& GetName() const { return m_Name; }
    int32_t GetNameLines() const { return m_NameLines; }
    // The layout's place, in the browser's content coordinates, and where the item draws inside it.
    const CRect& GetRect() const { return m_Rect; }
    CRect::CPoint GetImagePosition() const;
    int32_t GetImageHeight() const { return m_ImageHeight; }
    void PlaceAt(int32_t left, int32_t top);
    void MoveDown(int32_t offset);

private:
    std::unique_ptr<CImageBrowserItemBridge> m_Item;
    CJString m_Name;
    bool m_IsFolder;
    bool m_NotLoaded;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    int32_t m_ImageHeight = 0;
    int32_t m_ImageOffsetX = 0;
    int32_t m_ImageOffsetY = 0;
    CRect m_Rect;
    int32_t m_NameLines = 0;
};
