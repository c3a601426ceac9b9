#pragma once

#include "graphics/frames/frame/ImageBrowserItemBridge.h"

class CFrame;

// A browser item that shows a given picture, such as the folder icons; it draws nothing without one.
class CFrameImageBrowserItemBridge : public CImageBrowserItemBridge {
public:
    CFrameImageBrowserItemBridge(CVirtualTree* tree, int32_t data, CFrame* frame);

    void Draw(CFrameInterface& destination, const CRect::CPoint& point) override;
    void Update(float) override {}
    void GetBounds(CRect& bounds) override;

private:
    CFrame* m_Frame;
};
