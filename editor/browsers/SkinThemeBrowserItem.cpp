/*
 * Previews a skin theme by drawing a real window that was built with it. BuildSample makes the
 * window and its four controls, Update counts down and builds it anew, and Draw lends it to the
 * screen window for one draw. The item owns the sample throughout. The factory at the end is what
 * the skin-theme list uses to make these items.
 */
#include "editor/browsers/SkinThemeBrowserItem.h"

#include "graphics/frames/proxies/OffsetProxyFrame.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JCheckBox.h"
#include "ui/controls/JEdit.h"
#include "ui/controls/JStatic.h"
#include "ui/JFrameWindow.h"
#include "ui/services/ScreenWindowService.h"
#include "ui/themes/SkinThemeList.h"
#include "ui/ThemeSpecifier.h"

namespace {

constexpr int32_t kBorder = 50;

} // namespace

CSkinThemeBrowserItem::CSkinThemeBrowserItem(CVirtualTree* tree, int32_t entry) : CImageBrowserItemBridge(tree, entry)
{
    BuildSample();
}

CSkinThemeBrowserItem::~CSkinThemeBrowserItem() = default;

void CSkinThemeBrowserItem::BuildSample()
{
    m_Sample.reset();
    // The holder only lends the theme: the sample is built under it but never joins it.
    {
        // The theme is needed only while the sample is constructed, so the holder ends with this
        // block and the sample lives on without it.
        CThemeSpecifier holder(nullptr, GetData());
        m_Sample = std::make_unique<CJFrameWindow>(&holder, CJString("Window"));
    }
    CJFrameWindow& window = *m_Sample;
    auto* const button = new CJButton(&window, "Button");
    window.AddChild(button, CJWindow::PlaceTopLeft);
    window.AddChild(new CJCheckBox(&window, "Check Box"), CJWindow::PlaceRightOf, button);
    auto* const label = new CJStatic(&window, CJString("Static Text"));
    window.AddChild(label, CJWindow::PlaceBelow, button);
    window.AddChild(new CJEdit(&window, CJString("Text Edit")), CJWindow::PlaceRightOf, label);
    m_SecondsToRebuild = kRebuildInterval;
}

void CSkinThemeBrowserItem::Update(float seconds)
{
    // With steps of 0.1 seconds the 0.25 runs out at the third update. A single long step still
    // rebuilds just once. A rebuild deletes the old sample, so a pointer from GetSample must not
    // be kept across updates.
    m_SecondsToRebuild -= seconds;
    if (m_SecondsToRebuild <= 0.0f)
        BuildSample();
    m_Sample->Update(seconds);
}

void CSkinThemeBrowserItem::GetBounds(CRect& bounds)
{
    // A sample of 200 by 100 gives -50, -50, 250, 150, with the sample's own corner at 0, 0.
    bounds = CRect{-kBorder, -kBorder, m_Sample->GetWidth() + kBorder, m_Sample->GetHeight() + kBorder};
}

void CSkinThemeBrowserItem::Draw(CFrameInterface& destination, const CRect::CPoint& point)
{
    CJWindow& sample = *m_Sample;
    sample.SetPosition(0, 0);
    // The sample lays itself out and draws as a top window of the screen for the time of the draw.
    CJWindow* const root = GetScreenWindowService().Get().GetScreenWindow();
    if (root)
        root->AddChild(&sample, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
    COffsetProxyFrame shifted(&destination, -point.m_X, -point.m_Y);
    sample.Draw(&shifted);
    // The sample must leave the root again, because the item owns it and the next rebuild deletes
    // it.
    if (root)
        root->RemoveChild(&sample);
}

CImageBrowserItemBridge* CreateSkinThemeBrowserItem(CVirtualTree* tree, int32_t entry)
{
    return new CSkinThemeBrowserItem(tree, entry);
}

void InstallSkinThemeBrowserItems()
{
    GetSkinThemeList()->SetBrowserItemFactory(&CreateSkinThemeBrowserItem);
}
