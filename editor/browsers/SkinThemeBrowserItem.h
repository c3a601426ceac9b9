#pragma once

#include "graphics/frames/frame/ImageBrowserItemBridge.h"

#include <cstdint>
#include <memory>

class CJFrameWindow;
class CVirtualTree;

// The skin-theme library's browser item: in place of a picture, a small sample window built with the theme and
// rebuilt four times a second, so that edits of the theme show at once.
class CSkinThemeBrowserItem : public CImageBrowserItemBridge {
public:
    // `entry` is the theme's index in the skin-theme list.
    CSkinThemeBrowserItem(CVirtualTree* tree, int32_t entry);
    ~CSkinThemeBrowserItem() override;

    void Draw(CFrameInterface& destination, const CRect::CPoint& point) override;
    void Update(float seconds) override;
    // The sample with a 50-pixel border around it.
    void GetBounds(CRect& bounds) override;

    CJFrameWindow* GetSample() const { return m_Sample.get(); }

    static constexpr float kRebuildInterval = 0.25f;

private:
    void BuildSample();

    std::unique_ptr<CJFrameWindow> m_Sample;
    float m_SecondsToRebuild = kRebuildInterval;
};

// The skin-theme library's item factory.
CImageBrowserItemBridge* CreateSkinThemeBrowserItem(CVirtualTree* tree, int32_t entry);

// Gives the skin-theme library its item factory; called once at start, before the library is opened.
void InstallSkinThemeBrowserItems();
