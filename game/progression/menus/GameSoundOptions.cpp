#include "game/progression/menus/GameSoundOptions.h"

#include "core/localisation/LocalizableText.h"
#include "core/settings/IniSection.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JImageCheckBox.h"
#include "ui/controls/JSlider.h"
#include "ui/controls/JStatic.h"
#include "game/progression/menus/MenuScreen.h"

namespace {

CLocalizableText g_GameMute("Mute");

} // namespace

CGameSoundOptions::CGameSoundOptions(CJWindow* parent) : CSoundOptions(parent)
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
        int32_t m_LabelDrop;
        int32_t m_BoxDrop;
        int32_t m_SliderDrop;
    } rows[] = {
        {masterLabel, m_MasterMute, m_MasterSlider, "Master Mute", 6, 13, 0},
        {m_EffectsLabel, m_EffectsMute, m_EffectsSlider, "SFx Mute", 6, 24, 11},
        {m_MusicLabel, m_MusicMute, m_MusicSlider, "Music Mute", 3, 22, 10},
    };
    const CIniSection& settings = GetIniSection();
    for (const Row& row : rows) {
        if (row.m_Label)
            row.m_Label->SetPosition(row.m_Label->GetRect().m_Left, row.m_Label->GetRect().m_Top + row.m_LabelDrop);
        const CRect old = row.m_Mute->GetRect();
        row.m_Mute->Close();
        auto* const mute = new CJImageCheckBox(this, g_GameMute.GetString());
        mute->SetFallbackImage(box);
        mute->SetImage(redBox);
        mute->SetCheckedImage(redBox);
        mute->SetChecked(settings.GetInt(row.m_Setting, 0) != 0);
        AddChild(mute, PlaceKeepRect);
        mute->SetPosition(old.m_Left, old.m_Top + row.m_BoxDrop);
        row.m_Mute = mute;
        row.m_Slider->SetTrackFrame(track);
        row.m_Slider->SetKnobFrame(knob);
        row.m_Slider->SetPosition(row.m_Slider->GetRect().m_Left + 5, row.m_Slider->GetRect().m_Top + row.m_SliderDrop);
    }
    const CRect& rect = GetRect();
    SetRectXYWH(rect.m_Left - 50, rect.m_Top, rect.GetWidth() + 100, rect.GetHeight() - 20);
    m_DoneButton->Place(PlaceBelowCentred, m_MusicSlider, kDefaultOffset, kDefaultOffset, 0);
    UpdateSliderStates();
}
