#pragma once

#include "graphics/frames/frame/ImageBrowserItemBridge.h"
#include "graphics/frames/frame/Rect.h"

#include <cstdint>
#include <memory>

class CFrame;
class CFrameInterface;
class CVirtualTree;

// A layout in the editor's image browser: the layout drawn in editor mode over its preview picture, redrawn three
// times a second so that gauges and sequences move.
class CFrameOverlayBrowserItem : public CImageBrowserItemBridge {
public:
    static constexpr float kRefreshSeconds = 0.33333f;

    // The layout at the entry `data` of the layout library.
    CFrameOverlayBrowserItem(CVirtualTree* tree, int32_t data);
    ~CFrameOverlayBrowserItem() override;

    // The picture is the layout's preview frame, else the frame named like the layout, else frame 0; a library
    // of frames without any leaves no preview.
    void Rebuild();
    void Update(float seconds) override;
    void Draw(CFrameInterface& destination, const CRect::CPoint& point) override;
    // The preview's rectangle; empty without a preview.
    void GetBounds(CRect& bounds) override;

    const CFrame* GetPreview() const { return m_Preview.get(); }

private:
    std::unique_ptr<CFrame> m_Preview;
    float m_Countdown = kRefreshSeconds;
};

CImageBrowserItemBridge* CreateFrameOverlayBrowserItem(CVirtualTree* tree, int32_t data);
