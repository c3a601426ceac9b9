/*
 * Drives the sound options window with clicks, slider moves and keys on a toolkit root, and checks
 * that each choice reaches three places: the controls, the settings file, and the sound device or
 * the music. The settings file lies in a temporary folder, and the sound device is scoped to the
 * test. The levels are kept in different forms: the master as the slider's position, the music as
 * that position less 3333, and the effects as a scale from 0.5 upwards.
 */
#include "shell/SoundOptions.h"

#include "core/input/TypedKey.h"
#include "core/settings/IniSection.h"
#include "sound/Music.h"
#include "sound/SoundDevice.h"
#include "sound/SoundSettings.h"
#include "ui/controls/JCheckBox.h"
#include "ui/controls/JSlider.h"

#include "../ui/ToolkitRootTest.h"

#include "support/DataProblemRecorder.h"
#include "support/SettingsFileScope.h"
#include "support/SoundDeviceScope.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The window's rows, reached as the game's own sound screen reaches them.
class CTestSoundOptions : public CSoundOptions {
public:
    using CSoundOptions::CSoundOptions;
    using CSoundOptions::m_EffectsMute;
    using CSoundOptions::m_EffectsSlider;
    using CSoundOptions::m_MasterMute;
    using CSoundOptions::m_MasterSlider;
    using CSoundOptions::m_MusicMute;
    using CSoundOptions::m_MusicSlider;
};

// The midpoint is in screen coordinates, as Click is given them.
CJWindow::CPoint CentreOf(const CJWindow& window)
{
    const CRect& rect = window.GetScreenRect();
    return CJWindow::CPoint{(rect.m_Left + rect.m_Right) / 2, (rect.m_Top + rect.m_Bottom) / 2};
}

class SoundOptionsTest : public ToolkitRootTest {
protected:
    // The root gets its size before a test can open the window, because centring needs the size of
    // the parent.
    SoundOptionsTest()
    {
        MakeCanvas(m_Canvas, 640, 480);
        m_Root->SizeToFrame(&m_Canvas);
    }

    // The window belongs to the root's tree and is never deleted here. Once DONE has closed it,
    // the pointer must not be used.
    CTestSoundOptions* Open()
    {
        auto* const options = new CTestSoundOptions(m_Root.get());
        m_Root->AddChildOnTop(options, CJWindow::PlaceCentred);
        return options;
    }

    // Declared before the settings scope, whose path is built from it, and so destroyed after it.
    TempFolder m_Temp;
    const SettingsFileScope m_Settings{m_Temp / "Settings.CFG"};
    // The settings build the engine's music here, in this test's folder and without a sound output.
    const SoundDeviceScope m_Sound;
};

} // namespace

TEST_F(SoundOptionsTest, StartsFromTheSettingsWithAnEffectsLevelBelowTheRangeReadAsTheLowest)
{
    const CIniSection& settings = GetIniSection();
    // The setting's name is spelt this way wherever it is read or written; any other spelling
    // would be a different setting.
    ASSERT_TRUE(settings.WriteFloat("SFx Voume", 0.3f));
    ASSERT_TRUE(settings.WriteInt("Master Volume", 2000));
    ASSERT_TRUE(settings.WriteInt("Music Mute", 1));
    ApplySoundSettings();
    EXPECT_FLOAT_EQ(settings.GetFloat("SFx Voume", 0.0f), 0.5f) << "written back";
    CTestSoundOptions* const options = Open();
    // The slider's 0 stands for the scale 0.5, to which the 0.3 was raised.
    EXPECT_EQ(options->m_EffectsSlider->GetValue(), 0);
    EXPECT_EQ(options->m_MasterSlider->GetValue(), 2000);
    // No music level was written, so this is the default of -1250, shown at position 2083. The
    // master's 2000 above is stored as the position itself and needs no shift.
    EXPECT_EQ(options->m_MusicSlider->GetValue(), -1250 + 3333);
    EXPECT_TRUE(options->m_MusicMute->IsChecked());
    EXPECT_TRUE(options->m_MusicSlider->IsDimmed()) << "a muted row's slider is dimmed";
    EXPECT_FALSE(options->m_MasterSlider->IsDimmed());
    EXPECT_EQ(options->m_MasterSlider->GetWidth(), 125);
    EXPECT_EQ(options->m_MusicSlider->GetWidth(), 125);
}

TEST_F(SoundOptionsTest, MuteBoxesAndSlidersApplyAndKeepTheirLevels)
{
    const CIniSection& settings = GetIniSection();
    CTestSoundOptions* const options = Open();
    const CJWindow::CPoint mute = CentreOf(*options->m_MasterMute);
    Click(mute.m_X, mute.m_Y);
    EXPECT_EQ(settings.GetInt("Master Mute", 0), 1);
    // Muting sets a fixed offset far below what the slider can reach, since its position 0 gives
    // -3333.
    EXPECT_EQ(GetSoundDevice().GetVolumeOffset(), -10000);
    EXPECT_TRUE(options->m_MasterSlider->IsDimmed());

    // Moving a muted row's slider unmutes it.
    options->m_MasterSlider->SetValue(3000, false);
    EXPECT_EQ(settings.GetInt("Master Volume", 0), 3000);
    // The fallback of 1 is the opposite of what is expected, so a setting that was never written
    // fails the check.
    EXPECT_EQ(settings.GetInt("Master Mute", 1), 0);
    EXPECT_EQ(GetSoundDevice().GetVolumeOffset(), 3000 - 3333);
    EXPECT_FALSE(options->m_MasterMute->IsChecked());
    EXPECT_FALSE(options->m_MasterSlider->IsDimmed());

    options->m_EffectsSlider->SetValue(1666, false);
    // The scale is the position over 6666 plus 0.5, here about 0.75.
    EXPECT_FLOAT_EQ(GetSoundDevice().GetVolumeScale(), 1666.0f / 6666.0f + 0.5f);
    EXPECT_FLOAT_EQ(settings.GetFloat("SFx Voume", 0.0f), 1666.0f / 6666.0f + 0.5f);
    const CJWindow::CPoint effectsMute = CentreOf(*options->m_EffectsMute);
    Click(effectsMute.m_X, effectsMute.m_Y);
    // Muted effects go to 0, below the 0.5 of the slider's lowest position.
    EXPECT_FLOAT_EQ(GetSoundDevice().GetVolumeScale(), 0.0f);

    // The music row sets the engine's music, from which the game's songs take their level.
    options->m_MusicSlider->SetValue(1000, false);
    EXPECT_EQ(settings.GetInt("Music Volume", 0), 1000 - 3333);
    EXPECT_EQ(GetMusic().GetMusicVolume(), 1000 - 3333);
    const CJWindow::CPoint musicMute = CentreOf(*options->m_MusicMute);
    Click(musicMute.m_X, musicMute.m_Y);
    EXPECT_EQ(settings.GetInt("Music Mute", 0), 1);
    // Muted music goes to -3333, the level of the slider's position 0, and not to the master's
    // -10000.
    EXPECT_EQ(GetMusic().GetMusicVolume(), -3333);
    Click(musicMute.m_X, musicMute.m_Y);
    EXPECT_EQ(settings.GetInt("Music Mute", 1), 0);
    EXPECT_EQ(GetMusic().GetMusicVolume(), 1000 - 3333) << "unmuted, the music is back at the slider's level";

    Type(TypedEscape);
    Step();
    EXPECT_EQ(m_Root->GetFrontChild(), nullptr) << "Esc presses DONE, which closes the window";
}

TEST_F(SoundOptionsTest, AChoiceTheSettingsFileCannotKeepStillTakesEffectAndIsReportedByItsSetting)
{
    // The recorder is declared before the binding, so it is still alive when the binding ends.
    CDataProblemRecorder recorder;
    const CServiceBinding<CDataProblemReporter> binding(GetDataProblemReporterService(), recorder);
    // A folder where the settings file should be: every write of a setting fails.
    std::filesystem::create_directory(m_Temp / "Settings.CFG");
    CTestSoundOptions* const options = Open();
    struct SCase {
        CJSlider* slider;
        int32_t value;
        const char* setting;
    };
    for (const SCase& choice : {SCase{options->m_MasterSlider, 3000, "Master Volume"},
                                SCase{options->m_EffectsSlider, 1666, "SFx Voume"},
                                SCase{options->m_MusicSlider, 2000, "Music Volume"}}) {
        // Emptied for each choice, so that the count of one below belongs to this setting alone.
        recorder.m_Reports.clear();
        choice.slider->SetValue(choice.value, false);
        ASSERT_EQ(recorder.m_Reports.size(), 1u) << choice.setting;
        // A search that may only match at position 0 tests how the text starts; what follows the
        // setting's name is left open.
        EXPECT_EQ(recorder.m_Reports[0].rfind(std::string("Could not save the setting \"") + choice.setting + "\"", 0),
                  0u)
            << recorder.m_Reports[0];
    }
    EXPECT_EQ(GetSoundDevice().GetVolumeOffset(), 3000 - 3333) << "the choice holds for this run";
    EXPECT_FLOAT_EQ(GetSoundDevice().GetVolumeScale(), 1666.0f / 6666.0f + 0.5f);
}
