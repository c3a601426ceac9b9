#include "game/progression/menus/GameSoundOptions.h"

#include "core/localisation/LocalizableText.h"
#include "core/settings/IniSection.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JImageCheckBox.h"
#include "ui/controls/JSlider.h"
#include "ui/controls/JStatic.h"
#include "game/framework/game/BoardTheme.h"
#include "game/progression/menus/MenuScreen.h"

#include <algorithm>

namespace {

CLocalizableText g_GameMute("Mute");

// Pixels: between the columns of a row, between the rows, and above the Done button. The board's own margin keeps
// the rows inside its stitching.
constexpr int32_t kColumnGap = 16;
constexpr int32_t kRowGap = 14;
constexpr int32_t kButtonGap = 18;

} // namespace

CGameSoundOptions::CGameSoundOptions(CJWindow* parent) : CSoundOptions(CBoardTheme(parent).Lend())
{
    CFrame* const track = FindMenuPicture("MenuScreen_Slider");
    CFrame* const knob = FindMenuPicture("MenuScreen_SliderBar");
    CFrame* const box = FindMenuPicture("MenuScreen_SelectBox");
    CFrame* const redBox = FindMenuPicture("MenuScreen_SelectBoxRed");

    // The master row's label is the window's first child; the other two rows keep theirs in members.
    CJStatic* masterLabel = nullptr;
    for (CJWindow* child = GetFrontChild(); child; child = child->GetNextSibling())
        if (auto* const label = dynamic_cast<CJStatic*>(child); label && label != m_EffectsLabel && label != m_MusicLabel)
            masterLabel = label;
    const struct Row {
        CJStatic* m_Label;
        CJCheckBox*& m_Mute;
        CJSlider* m_Slider;
        const char* m_Setting;
    } rows[] = {
        {masterLabel, m_MasterMute, m_MasterSlider, "Master Mute"},
        {m_EffectsLabel, m_EffectsMute, m_EffectsSlider, "SFx Mute"},
        {m_MusicLabel, m_MusicMute, m_MusicSlider, "Music Mute"},
    };
    const CIniSection& settings = GetIniSection();
    const int32_t margin = GetMargin();
    const CRect::CPoint origin{GetLeftInset() + margin, GetTopInset()};
    for (const Row& row : rows) {
        const CRect old = row.m_Mute->GetRect();
        row.m_Mute->Close();
        auto* const mute = new CJImageCheckBox(this, g_GameMute.GetString());
        mute->SetFallbackImage(box);
        mute->SetImage(redBox);
        mute->SetCheckedImage(redBox);
        mute->SetChecked(settings.GetInt(row.m_Setting, 0) != 0);
        AddChild(mute, PlaceKeepRect);
        mute->SetPosition(old.m_Left, old.m_Top);
        row.m_Mute = mute;
        row.m_Slider->SetTrackFrame(track);
        row.m_Slider->SetKnobFrame(knob);
    }

    // The three rows on one grid: the labels in the first column, the mute boxes in the second and the sliders in
    // the third, each centred on its row's middle line.
    int32_t labelWidth = 0;
    int32_t muteWidth = 0;
    int32_t sliderWidth = 0;
    int32_t rowHeight = 0;
    for (const Row& row : rows) {
        if (row.m_Label) {
            labelWidth = std::max(labelWidth, row.m_Label->GetWidth());
            rowHeight = std::max(rowHeight, row.m_Label->GetHeight());
        }
        muteWidth = std::max(muteWidth, row.m_Mute->GetWidth());
        sliderWidth = std::max(sliderWidth, row.m_Slider->GetWidth());
        rowHeight = std::max({rowHeight, row.m_Mute->GetHeight(), row.m_Slider->GetHeight()});
    }
    const int32_t muteLeft = origin.m_X + labelWidth + kColumnGap;
    const int32_t sliderLeft = muteLeft + muteWidth + kColumnGap;
    int32_t top = origin.m_Y;
    for (const Row& row : rows) {
        const int32_t middle = top + rowHeight / 2;
        // The labels' texts start at one line, whatever bevel each label has.
        if (row.m_Label)
            row.m_Label->SetPosition(origin.m_X - row.m_Label->GetBevelWidth(), middle - row.m_Label->GetHeight() / 2);
        row.m_Mute->SetPosition(muteLeft, middle - row.m_Mute->GetHeight() / 2);
        row.m_Slider->SetPosition(sliderLeft, middle - row.m_Slider->GetHeight() / 2);
        top += rowHeight + kRowGap;
    }

    // The game's own button in place of the engine's small one, centred under the rows; the window is as large as
    // what it holds, with the rows' margin all round.
    m_DoneButton->Close();
    CJButton& done = CreateMenuButton("Menu Window Buttons", "Done");
    AddChild(&done, PlaceKeepRect);
    m_DoneButton = &done;
    const int32_t width = sliderLeft + sliderWidth + margin;
    done.SetPosition((width - done.GetWidth()) / 2, top - kRowGap + kButtonGap);
    const CRect& rect = GetRect();
    SetRectXYWH(rect.m_Left, rect.m_Top, width, done.GetRect().m_Bottom + margin);
    SetDefaultButton(&done);
    SetCancelButton(&done);
    UpdateSliderStates();
}
