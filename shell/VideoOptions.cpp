#include "shell/VideoOptions.h"

#include "core/localisation/LocalizableText.h"
#include "core/messages/Message.h"
#include "core/settings/IniSection.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "text/fonts/Font.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JSlider.h"
#include "ui/controls/JStatic.h"
#include "ui/controls/JTabControl.h"
#include "ui/JSolidWindow.h"
#include "shell/GameBase.h"

#include "platform/gpu/GpuDevice.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

namespace {

CLocalizableText g_DisplayTitle("Display Options");
CLocalizableText g_General("General");
CLocalizableText g_Info("Info");
CLocalizableText g_Brightness("   Brightness:");
CLocalizableText g_Renderer("Renderer:");
CLocalizableText g_DisplayMode("Display Mode:");
CLocalizableText g_FullScreen("Full Screen");
CLocalizableText g_Windowed("Windowed");
CLocalizableText g_BackBufferSize("Back Buffer Size:");
CLocalizableText g_NoDevice("None");
CLocalizableText g_BackBuffers("Back Buffers:");
CLocalizableText g_InVideoMemory("In Video memory");
CLocalizableText g_InSystemMemory("In System memory");
CLocalizableText g_DisplayDone(" Done ");

// The slider's 0..100 covers the brightness 1.0..1.5.
constexpr int32_t kBrightnessTop = 100;
constexpr float kBrightnessSpan = 0.5f;

// The renderer's name can be long (a card, its driver and the OpenGL version): it wraps within this width, pixels.
constexpr int32_t kInfoTextWidth = 240;

// The screen keeps one back buffer; it lives in the drawing device's memory unless the device draws in software.
CJString DescribeBackBuffers()
{
    const platform::GpuDevice* const device = GetScreenFrame().GetDevice();
    const bool software = device && device->GetRendererName().rfind("Software", 0) == 0;
    CJString text("1 ");
    text.Append(software ? g_InSystemMemory.GetString() : g_InVideoMemory.GetString());
    return text;
}

} // namespace

CVideoOptions::CVideoOptions(CJWindow* parent) : CMenuWindow(parent, g_DisplayTitle.GetString())
{
    m_Tabs = new CJTabControl(this);
    m_GeneralPage = new CJSolidWindow(this, g_General.GetString());
    m_InfoPage = new CJSolidWindow(this, g_Info.GetString());

    auto* const brightnessLabel = new CJStatic(m_GeneralPage, g_Brightness.GetString());
    m_GeneralPage->AddChild(brightnessLabel, PlaceTopLeft);
    m_BrightnessSlider = new CJSlider(m_GeneralPage, kBrightnessTop + 1, 0);
    m_GeneralPage->AddChild(m_BrightnessSlider, PlaceRightOfPrevious);
    m_BrightnessSlider->SetValue(
        static_cast<int32_t>((GetScreenFrame().GetBrightness() - 1.0f) * (kBrightnessTop / kBrightnessSpan)), true);

    // What the player's display is doing, for a player who asks for help with it. The screen draws 32-bit pixels,
    // so the 16-bit pixel format has no row here.
    CScreenFrame& screen = GetScreenFrame();
    const platform::GpuDevice* const device = screen.GetDevice();
    int backWidth = 0;
    int backHeight = 0;
    if (device)
        device->GetBackBufferSize(backWidth, backHeight);
    CJString size;
    size.Format("%d x %d", backWidth, backHeight);
    const CJString rows[][2] = {
        {g_Renderer.GetString(), device ? CJString(device->GetRendererName().c_str()) : g_NoDevice.GetString()},
        {g_DisplayMode.GetString(), screen.IsFullScreen() ? g_FullScreen.GetString() : g_Windowed.GetString()},
        {g_BackBufferSize.GetString(), size},
        {g_BackBuffers.GetString(), DescribeBackBuffers()},
    };
    // Two columns: each label as wide as the widest and as tall as its row, so that a wrapped value pushes the
    // next row down and the values line up.
    CJStatic* labels[std::size(rows)];
    CJStatic* values[std::size(rows)];
    int32_t column = 0;
    for (size_t i = 0; i < std::size(rows); ++i) {
        labels[i] = new CJStatic(m_InfoPage, rows[i][0]);
        column = std::max(column, labels[i]->GetWidth());
        CJString shown = rows[i][1];
        if (CFont* const font = m_InfoPage->GetFont(); font && font->GetMaxLineWidth(shown) > kInfoTextWidth)
            font->WrapText(shown, rows[i][1], kInfoTextWidth);
        values[i] = new CJStatic(m_InfoPage);
        values[i]->SetParseAmpersands(false);
        values[i]->SetText(shown);
    }
    for (size_t i = 0; i < std::size(rows); ++i) {
        labels[i]->SetSize(column, std::max(labels[i]->GetHeight(), values[i]->GetHeight()));
        if (i == 0)
            m_InfoPage->AddChild(labels[i], PlaceTopLeft);
        else
            m_InfoPage->AddChild(labels[i], PlaceBelow, labels[i - 1]);
        m_InfoPage->AddChild(values[i], PlaceRightOf, labels[i]);
    }

    m_Tabs->AddPage(m_GeneralPage);
    m_Tabs->AddPage(m_InfoPage);
    m_Tabs->SelectPage(0);
    AddChild(m_Tabs, PlaceTopLeft);
    m_DoneButton = new CJButton(this, g_DisplayDone.GetString());
    AddChild(m_DoneButton, PlaceBelowCentredPrevious);
    SetDefaultButton(m_DoneButton);
    SetCancelButton(m_DoneButton);
}

int32_t CVideoOptions::OnChildCommand(CJWindow* child, int32_t code)
{
    if (code == ChildChanged && child && child == m_BrightnessSlider) {
        const float brightness =
            static_cast<float>(m_BrightnessSlider->GetValue()) * kBrightnessSpan / kBrightnessTop + 1.0f;
        ReportIfSettingNotSaved(GetIniSection().WriteFloat("Screen Brightness", brightness), "Screen Brightness");
        GetScreenFrame().SetBrightness(brightness);
        // The game object alone hears it: its screens may redraw their own pictures for the new level.
        if (CGameBase* const game = GetGameBase()) {
            CChangedGammaMessage changed(brightness);
            game->HandleMessage(changed);
        }
    } else if (code == ChildActivated && child && child == m_DoneButton) {
        RequestClose();
    }
    return CMenuWindow::OnChildCommand(child, code);
}
