/*
 * Builds a window with three rows (master, effects, music), each a label, a mute box and a slider,
 * and turns their changes into sound levels and saved settings. The constructor lays out the rows,
 * then fills the controls from the settings. After that OnChildCommand answers a mute box by
 * saving its flag and applying the level, and a slider by applying and saving its level and
 * clearing that row's mute. The Apply helpers convert a slider value and a mute flag into the
 * level that the sound device or the music takes.
 */
#include "shell/SoundOptions.h"

#include "core/localisation/LocalizableText.h"
#include "core/settings/IniSection.h"
#include "sound/Music.h"
#include "sound/SoundDevice.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JCheckBox.h"
#include "ui/controls/JSlider.h"
#include "ui/controls/JStatic.h"

#include <cstdint>

namespace {

CLocalizableText g_SoundTitle("Sound Options");
CLocalizableText g_Master("Master Volume");
CLocalizableText g_Effects("Sfx Volume", "Sound effects volume");
CLocalizableText g_Music("Music Volume");
CLocalizableText g_Mute("Mute");
CLocalizableText g_SoundDone("DONE");
// Words of the game's own sound screens, registered here so they enter the translation file.
CLocalizableText g_Voiceovers("Voiceovers");
CLocalizableText g_On("On");
CLocalizableText g_Off("Off");
// Two entries read "Stereo"; only the second argument tells them apart.
CLocalizableText g_StereoChoice("Stereo", "Stereo or monophonic");
CLocalizableText g_Stereophonic("Stereo", "Stereophonic");
CLocalizableText g_Mono("Mono");
CLocalizableText g_SoundMixing("Sound Mixing");
CLocalizableText g_Best("Best");
CLocalizableText g_Faster("Faster");

// Sliders run over 0..3333, the hundredths of a decibel of the quietest level the settings keep.
constexpr int32_t kSliderTop = 3333;
constexpr int32_t kMasterSliderWidth = 125;
// The effects' slider spreads the scale 0.5..1.0 over its range.
constexpr float kEffectsSpread = 6666.0f;
// The slider's lowest offset is 0 - 3333 = -3333, so a muted master lies well below anything the
// slider can give.
constexpr int32_t kMutedMaster = -10000;
// Muted music gets the same level as a music slider at 0.
constexpr int32_t kMutedMusic = -3333;

void ApplyMaster(int32_t sliderValue, bool muted)
{
    GetSoundDevice().SetVolumeOffset(muted ? kMutedMaster : sliderValue - kSliderTop);
}

// The slider alone never goes under half scale: 0 gives 0.5 and 3333 gives 3333 / 6666 + 0.5 =
// 1.0. Only muting reaches 0.
void ApplyEffects(int32_t sliderValue, bool muted)
{
    GetSoundDevice().SetVolumeScale(muted ? 0.0f : static_cast<float>(sliderValue) / kEffectsSpread + 0.5f);
}

// The game's songs take their level from the engine's music at every update, so setting it here is heard at once.
void ApplyMusic(int32_t sliderValue, bool muted)
{
    GetMusic().SetMusicVolume(muted ? kMutedMusic : sliderValue - kSliderTop);
}

} // namespace

CSoundOptions::CSoundOptions(CJWindow* parent) : CMenuWindow(parent, g_SoundTitle.GetString())
{
    SetBackgroundFrame("MenuScreen_Button_Sound");
    const CIniSection& settings = GetIniSection();
    // One row: a label, a mute box to its right and a slider to the right of that.
    const auto addRow = [this](const CJString& caption, CJWindow* labelAnchor, CJStatic*& label, CJCheckBox*& box,
                               CJSlider*& slider) {
        label = new CJStatic(this, caption);
        if (labelAnchor)
            AddChild(label, PlaceBelow, labelAnchor);
        else
            AddChild(label, PlaceTopLeft);
        // The box and the slider are each placed against the child added just before, so the order
        // label, box, slider must stay.
        box = new CJCheckBox(this, g_Mute.GetString());
        AddChild(box, PlaceRightOfPrevious);
        slider = new CJSlider(this, kSliderTop + 1, 0);
        AddChild(slider, PlaceRightOfPrevious);
    };
    // Needed only as the anchor that the effects row is placed below, so no member keeps it.
    CJStatic* masterLabel = nullptr;
    addRow(g_Master, nullptr, masterLabel, m_MasterMute, m_MasterSlider);
    m_MasterSlider->SetWidth(kMasterSliderWidth);
    GrowToFit(m_MasterSlider, kDefaultOffset);
    addRow(g_Effects, masterLabel, m_EffectsLabel, m_EffectsMute, m_EffectsSlider);
    addRow(g_Music, m_EffectsLabel, m_MusicLabel, m_MusicMute, m_MusicSlider);
    for (CJSlider* const slider : {m_EffectsSlider, m_MusicSlider}) {
        slider->SetWidth(m_MasterSlider->GetWidth());
        GrowToFit(slider, kDefaultOffset);
    }
    m_DoneButton = new CJButton(this, g_SoundDone.GetString());
    AddChild(m_DoneButton, PlaceBelowCentredPrevious);
    SetDefaultButton(m_DoneButton);
    SetCancelButton(m_DoneButton);

    // Kept as the slider value itself, 0..3333, unlike the music level below.
    m_MasterSlider->SetValue(settings.GetInt("Master Volume", kSliderTop), true);
    m_MasterMute->SetChecked(settings.GetInt("Master Mute", 0) != 0);
    // The inverse of ApplyEffects: a saved 1.0 gives 0.5 * 6666 = 3333. The key must match the one
    // OnChildCommand writes, or the saved level is not found.
    m_EffectsSlider->SetValue(
        static_cast<int32_t>((settings.GetFloat("SFx Voume", 1.0f) - 0.5f) * kEffectsSpread), true);
    m_EffectsMute->SetChecked(settings.GetInt("SFx Mute", 0) != 0);
    // Kept as an offset from the slider's top: the default -1250 puts the slider at 2083.
    m_MusicSlider->SetValue(settings.GetInt("Music Volume", -1250) + kSliderTop, true);
    m_MusicMute->SetChecked(settings.GetInt("Music Mute", 0) != 0);
    AssignHotKeys();
    // Reads the mute boxes, so it comes after all three have been set.
    UpdateSliderStates();
}

void CSoundOptions::UpdateSliderStates()
{
    const struct {
        CJCheckBox* m_Box;
        CJSlider* m_Slider;
    } rows[] = {{m_MasterMute, m_MasterSlider}, {m_EffectsMute, m_EffectsSlider}, {m_MusicMute, m_MusicSlider}};
    // A row whose box or slider is null is skipped.
    for (const auto& row : rows)
        if (row.m_Box && row.m_Slider)
            row.m_Slider->SetDimmed(row.m_Box->IsChecked() != 0);
}

int32_t CSoundOptions::OnChildCommand(CJWindow* child, int32_t code)
{
    const CIniSection& settings = GetIniSection();
    // Without the test for null, a null child would match any member that holds no control.
    if (code == ChildActivated && child) {
        if (child == m_DoneButton)
            RequestClose();
        // The comparisons come first, so the cast is reached only when the child is one of the
        // three mute boxes.
        const bool muted = (child == m_MasterMute || child == m_EffectsMute || child == m_MusicMute) &&
                           static_cast<CJCheckBox*>(child)->IsChecked() != 0;
        if (child == m_MasterMute) {
            ReportIfSettingNotSaved(settings.WriteInt("Master Mute", muted ? 1 : 0), "Master Mute");
            // Muting leaves the slider's value alone, so clearing the box brings the old level
            // back: a slider at 2333 gives -10000 muted and -1000 again afterwards.
            ApplyMaster(m_MasterSlider->GetValue(), muted);
        } else if (child == m_EffectsMute) {
            ReportIfSettingNotSaved(settings.WriteInt("SFx Mute", muted ? 1 : 0), "SFx Mute");
            ApplyEffects(m_EffectsSlider->GetValue(), muted);
        } else if (child == m_MusicMute) {
            ReportIfSettingNotSaved(settings.WriteInt("Music Mute", muted ? 1 : 0), "Music Mute");
            ApplyMusic(m_MusicSlider->GetValue(), muted);
        }
        UpdateSliderStates();
    } else if (code == ChildChanged && child) {
        if (child == m_MasterSlider) {
            const int32_t value = m_MasterSlider->GetValue();
            // Moving a slider ends its row's mute: the level is applied as unmuted, the saved flag
            // is cleared and the box is unchecked.
            ApplyMaster(value, false);
            // The mute flag is written only once the volume has been saved; one report covers both
            // writes.
            const bool saved = settings.WriteInt("Master Volume", value) && settings.WriteInt("Master Mute", 0);
            ReportIfSettingNotSaved(saved, "Master Volume");
            m_MasterMute->SetChecked(0);
        } else if (child == m_EffectsSlider) {
            const int32_t value = m_EffectsSlider->GetValue();
            ApplyEffects(value, false);
            const float level = static_cast<float>(value) / kEffectsSpread + 0.5f;
            const bool saved = settings.WriteFloat("SFx Voume", level) && settings.WriteInt("SFx Mute", 0);
            ReportIfSettingNotSaved(saved, "SFx Voume");
            m_EffectsMute->SetChecked(0);
        } else if (child == m_MusicSlider) {
            const int32_t value = m_MusicSlider->GetValue();
            ApplyMusic(value, false);
            const bool saved =
                settings.WriteInt("Music Volume", value - kSliderTop) && settings.WriteInt("Music Mute", 0);
            ReportIfSettingNotSaved(saved, "Music Volume");
            m_MusicMute->SetChecked(0);
            // The engine's own music, when it plays, takes the level now, and starts again if it was silenced.
            CMusic& music = GetMusic();
            music.SetVolume(value - kSliderTop);
            music.Service();
        }
        UpdateSliderStates();
    }
    // The base class gets every command, including those handled above.
    return CMenuWindow::OnChildCommand(child, code);
}
