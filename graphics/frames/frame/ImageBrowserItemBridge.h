#pragma once

#include "graphics/frames/frame/Rect.h"

#include <cstdint>

class CFrameInterface;
class CVirtualTree;

// An item of the editor's image browser: it draws a library entry's picture at a point, animates it, takes presses
// and tells its bounds. The data word is the entry index for a library item.
class CImageBrowserItemBridge {
public:
    CImageBrowserItemBridge(CVirtualTree* tree, int32_t data) : m_Tree(tree), m_Data(data) {}
    virtual ~CImageBrowserItemBridge() = default;
    CImageBrowserItemBridge(const CImageBrowserItemBridge&) = delete;
    CImageBrowserItemBridge& operator=(const CImageBrowserItemBridge&) = delete;

    virtual void Draw(CFrameInterface& destination, const CRect::CPoint& point) = 0;
    virtual void Update(float seconds) = 0;
    // True when the item used the press.
    virtual bool OnPress(bool flag, const CRect::CPoint& point)
    {
        (void)flag;
        (void)point;
        return false;
    }
    virtual void GetBounds(CRect& bounds) = 0;

    CVirtualTree* GetTree() const { return m_Tree; }
    int32_t GetData() const { return m_Data; }

private:
    CVirtualTree* m_Tree;
    int32_t m_Data;
};
