#include "game/progression/menus/GameVideoOptions.h"

#include "core/localisation/LocalizableText.h"
#include "core/settings/IniSection.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "ui/controls/JRadioButton.h"
#include "ui/controls/JSlider.h"
#include "ui/controls/JStatic.h"
#include "shell/GameWindow.h"
#include "game/progression/menus/MenuScreen.h"

namespace {

CLocalizableText g_Type("Type");
CLocalizableText g_FullScreen("Full Screen");
CLocalizableText g_Windowed("Windowed");
CLocalizableText g_Resolution("Resolution");
CLocalizableText g_Desktop("Desktop\n(Letterboxed)");
CLocalizableText g_Stretched("1024 X 768\n(Stretched)");

constexpr const char* kDesktopSetting = "Full screen uses Desktop Resolution";
constexpr int32_t kWider = 50;


} // namespace

CGameVideoOptions::CGameVideoOptions(CJWindow* parent) : CVideoOptions(parent)
{
    SetBackgroundFrame("MenuScreen_Button_Display");
    m_BrightnessSlider->SetTrackFrame(FindMenuPicture("MenuScreen_Slider"));
    m_BrightnessSlider->SetKnobFrame(FindMenuPicture("MenuScreen_SliderBar"));
    const CRect& slider = m_BrightnessSlider->GetRect();
    m_BrightnessSlider->SetPosition(slider.m_Left, slider.m_Top - 15);

    CJWindow& page = *m_GeneralPage;
    m_TypeLabel = new CJStatic(&page, g_Type.GetString());
    page.AddChild(m_TypeLabel, PlaceBelowPrevious);
    m_FullScreen = new CJRadioButton(&page, g_FullScreen.GetString());
    page.AddChild(m_FullScreen, PlaceRightOfCentredPrevious);
    m_Windowed = new CJRadioButton(&page, g_Windowed.GetString(), m_FullScreen);
    page.AddChild(m_Windowed, PlaceRightOfCentredPrevious);
    SetWidth(GetWidth() + kWider);
    page.SetWidth(page.GetWidth() + kWider);

    m_ResolutionLabel = new CJStatic(&page, g_Resolution.GetString());
    page.AddChild(m_ResolutionLabel, PlaceBelow, m_FullScreen);
    m_ResolutionLabel->SetPosition(m_TypeLabel->GetRect().m_Left, m_ResolutionLabel->GetRect().m_Top);
    m_Desktop = new CJRadioButton(&page, g_Desktop.GetString());
    page.AddChild(m_Desktop, PlaceRightOfCentredPrevious);
    m_Stretched = new CJRadioButton(&page, g_Stretched.GetString(), m_Desktop);
    page.AddChild(m_Stretched, PlaceRightOfCentredPrevious);

    Synchronise();
    Place(PlaceCentred, nullptr, kDefaultOffset, kDefaultOffset, 0);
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
    if (code == 0 && child &&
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
        GetIniSection().WriteInt(kDesktopSetting, m_Desktop->IsChecked() != 0 ? 1 : 0);
        if (m_FullScreen->IsChecked() != 0)
            GoFullScreen();
        else
            GoWindowed(0);
        Synchronise();
    }
    return false;
}
