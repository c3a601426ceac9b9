#include "game/progression/menus/GameVideoOptions.h"

#include "core/localisation/LocalizableText.h"
#include "core/settings/IniSection.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JRadioButton.h"
#include "ui/controls/JSlider.h"
#include "ui/controls/JStatic.h"
#include "ui/controls/JTabControl.h"
#include "shell/GameWindow.h"
#include "game/framework/game/BoardTheme.h"
#include "game/progression/menus/MenuScreen.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

CLocalizableText g_Type("Type");
CLocalizableText g_FullScreen("Full Screen");
CLocalizableText g_Windowed("Windowed");
CLocalizableText g_Resolution("Resolution");
CLocalizableText g_Desktop("Desktop\n(Letterboxed)");
CLocalizableText g_Stretched("1024 X 768\n(Stretched)");

constexpr const char* kDesktopSetting = "Full screen uses Desktop Resolution";
// Pixels: round the general page's rows, between their columns and rows, and below the page plaques and above the
// Done button. The board's own margin keeps what the window holds inside its stitching.
constexpr int32_t kPageMargin = 10;
constexpr int32_t kPageColumnGap = 12;
constexpr int32_t kPageRowGap = 12;
constexpr int32_t kDoneGap = 16;

} // namespace

CGameVideoOptions::CGameVideoOptions(CJWindow* parent) : CVideoOptions(CBoardTheme(parent).Lend())
{
    SetBackgroundFrame("MenuScreen_Button_Display");
    m_BrightnessSlider->SetTrackFrame(FindMenuPicture("MenuScreen_Slider"));
    m_BrightnessSlider->SetKnobFrame(FindMenuPicture("MenuScreen_SliderBar"));

    CJWindow& page = *m_GeneralPage;
    // The brightness row's label is the page's one label so far.
    CJStatic* brightnessLabel = nullptr;
    for (CJWindow* child = page.GetFrontChild(); child; child = child->GetNextSibling())
        if (auto* const label = dynamic_cast<CJStatic*>(child))
            brightnessLabel = label;
    m_TypeLabel = new CJStatic(&page, g_Type.GetString());
    page.AddChild(m_TypeLabel, PlaceBelowPrevious);
    m_FullScreen = new CJRadioButton(&page, g_FullScreen.GetString());
    page.AddChild(m_FullScreen, PlaceRightOfCentredPrevious);
    m_Windowed = new CJRadioButton(&page, g_Windowed.GetString(), m_FullScreen);
    page.AddChild(m_Windowed, PlaceRightOfCentredPrevious);
    m_ResolutionLabel = new CJStatic(&page, g_Resolution.GetString());
    page.AddChild(m_ResolutionLabel, PlaceBelow, m_TypeLabel);
    m_Desktop = new CJRadioButton(&page, g_Desktop.GetString());
    page.AddChild(m_Desktop, PlaceRightOfCentredPrevious);
    m_Stretched = new CJRadioButton(&page, g_Stretched.GetString(), m_Desktop);
    page.AddChild(m_Stretched, PlaceRightOfCentredPrevious);
    // The pages are chosen by plaques of the board, one group, each titled with its page's name.
    m_Tabs->SetShowTabs(false);
    for (int32_t i = 0; i < kPageCount; ++i) {
        m_PageButtons[i] = new CJRadioButton(this, m_Tabs->GetPage(i)->GetText(), i == 0 ? nullptr : m_PageButtons[0]);
        AddChild(m_PageButtons[i], PlaceKeepRect);
        m_PageButtons[i]->SetChecked(m_Tabs->GetCurrentPage() == i ? 1 : 0);
    }
    LayOut(brightnessLabel);

    Synchronise();
    Place(PlaceCentred, nullptr, kDefaultOffset, kDefaultOffset, 0);
}

void CGameVideoOptions::LayOut(CJStatic* brightnessLabel)
{
    // The general page's three rows on one grid: the labels in the first column, their controls after it, each
    // centred on its row's middle line; the page, the tabs and the window then grow round them.
    const struct Row {
        CJStatic* m_Label;
        std::vector<CJWindow*> m_Controls;
    } rows[] = {
        {brightnessLabel, {m_BrightnessSlider}},
        {m_TypeLabel, {m_FullScreen, m_Windowed}},
        {m_ResolutionLabel, {m_Desktop, m_Stretched}},
    };
    int32_t labelWidth = 0;
    for (const Row& row : rows)
        if (row.m_Label)
            labelWidth = std::max(labelWidth, row.m_Label->GetWidth());
    const int32_t controlsLeft = kPageMargin + labelWidth + kPageColumnGap;
    int32_t top = kPageMargin;
    int32_t right = 0;
    for (const Row& row : rows) {
        int32_t height = row.m_Label ? row.m_Label->GetHeight() : 0;
        for (const CJWindow* const control : row.m_Controls)
            height = std::max(height, control->GetHeight());
        const int32_t middle = top + height / 2;
        // The labels' texts end at one line, before their controls (the brightness label starts with blanks).
        if (row.m_Label)
            row.m_Label->SetPosition(kPageMargin + labelWidth - row.m_Label->GetWidth() +
                                         row.m_Label->GetBevelWidth(),
                                     middle - row.m_Label->GetHeight() / 2);
        int32_t left = controlsLeft;
        for (CJWindow* const control : row.m_Controls) {
            control->SetPosition(left, middle - control->GetHeight() / 2);
            left += control->GetWidth() + kPageColumnGap;
        }
        right = std::max(right, left - kPageColumnGap);
        top += height + kPageRowGap;
    }
    int32_t pageWidth = right + kPageMargin;
    int32_t pageHeight = top - kPageRowGap + kPageMargin;
    // The information page's rows, as the engine placed them, start at the general page's margin; the pages share
    // one size, which holds them too (the board's type is larger than the toolkit's).
    CRect info{INT32_MAX, INT32_MAX, 0, 0};
    for (CJWindow* child = m_InfoPage->GetFrontChild(); child; child = child->GetNextSibling()) {
        const CRect& at = child->GetRect();
        info.m_Left = std::min(info.m_Left, at.m_Left);
        info.m_Top = std::min(info.m_Top, at.m_Top);
        info.m_Right = std::max(info.m_Right, at.m_Right);
        info.m_Bottom = std::max(info.m_Bottom, at.m_Bottom);
    }
    if (!info.IsEmpty()) {
        for (CJWindow* child = m_InfoPage->GetFrontChild(); child; child = child->GetNextSibling())
            child->SetPosition(child->GetRect().m_Left - info.m_Left + kPageMargin,
                               child->GetRect().m_Top - info.m_Top + kPageMargin);
        pageWidth = std::max(pageWidth, info.GetWidth() + 2 * kPageMargin);
        pageHeight = std::max(pageHeight, info.GetHeight() + 2 * kPageMargin);
    }
    const int32_t margin = GetMargin();
    const int32_t left = GetLeftInset() + margin;
    const int32_t width = left + std::max(pageWidth, m_PageButtons[0]->GetWidth() * 2 + kPageColumnGap) + margin;

    // The pages' plaques in a centred row under the title, in place of the toolkit's small tabs, whose strip above
    // the page stays empty under the plaques.
    const int32_t tabStrip = m_Tabs->GetHeight() - m_GeneralPage->GetHeight();
    const int32_t plaquesWidth = m_PageButtons[0]->GetWidth() + kPageColumnGap + m_PageButtons[1]->GetWidth();
    int32_t plaqueLeft = (width - plaquesWidth) / 2;
    for (CJButton* const plaque : m_PageButtons) {
        plaque->SetPosition(plaqueLeft, GetTopInset());
        plaqueLeft += plaque->GetWidth() + kPageColumnGap;
    }
    m_Tabs->SetRectXYWH((width - pageWidth) / 2, m_PageButtons[0]->GetRect().m_Bottom + kDoneGap - tabStrip,
                        pageWidth, pageHeight + tabStrip);

    // The game's own button in place of the engine's small one, centred under the page; the window is as large as
    // what it holds, with the board's margin round it.
    const CRect tabs = m_Tabs->GetRect();
    m_DoneButton->Close();
    CJButton& done = CreateMenuButton("Menu Window Buttons", "Done");
    AddChild(&done, PlaceKeepRect);
    m_DoneButton = &done;
    done.SetPosition((width - done.GetWidth()) / 2, tabs.m_Bottom + kDoneGap);
    const CRect& rect = GetRect();
    SetRectXYWH(rect.m_Left, rect.m_Top, width, done.GetRect().m_Bottom + margin);
    SetDefaultButton(&done);
    SetCancelButton(&done);
}

void CGameVideoOptions::Synchronise()
{
    const bool full = GetScreenFrame().IsFullScreen();
    m_FullScreen->SetChecked(full ? 1 : 0);
    m_Windowed->SetChecked(full ? 0 : 1);
    m_ResolutionLabel->SetEnabled(full);
    m_Desktop->SetEnabled(full);
    m_Stretched->SetEnabled(full);
    const bool desktop = full && GetIniSection().GetInt(kDesktopSetting, 0) != 0;
    m_Desktop->SetChecked(desktop ? 1 : 0);
    m_Stretched->SetChecked(desktop ? 0 : 1);
}

int32_t CGameVideoOptions::OnChildCommand(CJWindow* child, int32_t code)
{
    for (int32_t i = 0; i < kPageCount; ++i)
        if (code == ChildActivated && child && child == m_PageButtons[i]) {
            m_Tabs->SelectPage(i);
            return 1;
        }
    if (code == ChildActivated && child &&
        (child == m_FullScreen || child == m_Windowed || child == m_Desktop || child == m_Stretched))
        m_Changed = true;
    return CVideoOptions::OnChildCommand(child, code);
}

bool CGameVideoOptions::Update(float dt)
{
    if (CVideoOptions::Update(dt))
        return true;
    if (m_Changed) {
        m_Changed = false;
        const bool desktop = m_Desktop->IsChecked() != 0;
        ReportIfSettingNotSaved(GetIniSection().WriteInt(kDesktopSetting, desktop ? 1 : 0), kDesktopSetting);
        if (m_FullScreen->IsChecked() != 0)
            GoFullScreen();
        else
            GoWindowed(0);
        Synchronise();
    }
    return false;
}
