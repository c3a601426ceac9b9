/*
 * Writes sound options to a temporary settings file, runs ApplySoundSettings and checks what
 * reaches the sound device and the music. A table supplies the option values with their expected
 * results, and one further test applies the settings with no options written, to pin the default
 * music level.
 */
#include "sound/SoundSettings.h"

#include "core/settings/IniSection.h"
#include "sound/Music.h"
#include "sound/SoundDevice.h"

#include "support/SettingsFileScope.h"
#include "support/SoundDeviceScope.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Options mixed with expected results: `offset`, `scale`, `effectsWrittenBack` and `music` are the
// results. The offset is the master volume less 3333, so 2000 gives -1333; muting gives -10000.
// Effects are clamped to 0.5 through 1.0 and written back clamped even when muted, while the scale
// drops to 0. Muted music gets -3333.
struct SoundSettingsCase {
    const char* name;
    int masterVolume, masterMute;
    float effects;
    int effectsMute, stereo;
    int32_t offset;
    float scale;
    float effectsWrittenBack;
    int musicVolume, musicMute;
    int32_t music;
};

class SoundSettingsTest : public testing::TestWithParam<SoundSettingsCase> {
protected:
    // Declared first because the settings file lies in this folder; members are destroyed in
    // reverse order, so the folder goes last.
    TempFolder m_Temp;
    const SettingsFileScope m_Settings{m_Temp / "Settings.CFG"};
    // The settings set the device's levels and stereo choice and build the engine's music without a sound output.
    const SoundDeviceScope m_Sound;
};

TEST_P(SoundSettingsTest, SetsTheDeviceFromTheOptions)
{
    const SoundSettingsCase& c = GetParam();
    const CIniSection& settings = GetIniSection();
    ASSERT_TRUE(settings.WriteInt("Master Volume", c.masterVolume));
    ASSERT_TRUE(settings.WriteInt("Master Mute", c.masterMute));
    ASSERT_TRUE(settings.WriteFloat("SFx Voume", c.effects));
    ASSERT_TRUE(settings.WriteInt("SFx Mute", c.effectsMute));
    ASSERT_TRUE(settings.WriteInt("Stereo Sounds", c.stereo));
    ASSERT_TRUE(settings.WriteInt("Music Volume", c.musicVolume));
    ASSERT_TRUE(settings.WriteInt("Music Mute", c.musicMute));

    ApplySoundSettings();

    EXPECT_EQ(GetSoundDevice().GetVolumeOffset(), c.offset);
    EXPECT_FLOAT_EQ(GetSoundDevice().GetVolumeScale(), c.scale);
    EXPECT_EQ(GetSoundDevice().IsStereo(), c.stereo != 0);
    // The fallback of -1 matches no expected value, so a missing entry fails.
    EXPECT_FLOAT_EQ(settings.GetFloat("SFx Voume", -1.0f), c.effectsWrittenBack);
    EXPECT_EQ(GetMusic().GetMusicVolume(), c.music);
}

// Runs without a parameter, so GetParam must not be called here or in the fixture's setup.
TEST_F(SoundSettingsTest, MusicIsQuieterThanRecordedUnlessTheSettingsSayOtherwise)
{
    ApplySoundSettings();
    EXPECT_EQ(GetMusic().GetMusicVolume(), -1250);
}

// The case names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Options, SoundSettingsTest,
    testing::Values(
        SoundSettingsCase{"Defaults", 3333, 0, 1.0f, 0, 1, 0, 1.0f, 1.0f, -1250, 0, -1250},
        SoundSettingsCase{"QuieterMaster", 2000, 0, 0.75f, 0, 0, -1333, 0.75f, 0.75f, -400, 0, -400},
        SoundSettingsCase{"MutedMaster", 2000, 1, 0.75f, 0, 1, -10000, 0.75f, 0.75f, 0, 0, 0},
        SoundSettingsCase{"EffectsBelowRangeClamped", 3333, 0, 0.2f, 0, 1, 0, 0.5f, 0.5f, -1250, 0, -1250},
        SoundSettingsCase{"EffectsAboveRangeClamped", 3333, 0, 3.0f, 0, 1, 0, 1.0f, 1.0f, -1250, 0, -1250},
        SoundSettingsCase{"MutedEffectsKeepTheirLevel", 3333, 0, 0.2f, 1, 1, 0, 0.0f, 0.5f, -1250, 0, -1250},
        SoundSettingsCase{"MutedMusicIsSilentWhateverItsLevel", 3333, 0, 1.0f, 0, 1, 0, 1.0f, 1.0f, -100, 1, -3333},
        SoundSettingsCase{"LowestMasterSaturates", INT32_MIN, 0, 1.0f, 0, 1, INT32_MIN, 1.0f, 1.0f, -1250, 0,
                          -1250}),
    [](const testing::TestParamInfo<SoundSettingsCase>& info) { return std::string(info.param.name); });

} // namespace
