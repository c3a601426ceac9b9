// The game's own sounds and music, as the content holds them.
#include "core/files/DataPath.h"
#include "core/files/FileOpenFlags.h"
#include "core/strings/JString.h"
#include "sound/FileList.h"
#include "sound/Music.h"
#include "sound/Sound.h"
#include "sound/SoundDevice.h"
#include "sound/SoundList.h"
#include "sound/SoundReader.h"
#include "sound/audio/AudioList.h"

#include "support/SampleContentFolder.h"
#include "support/SoundDeviceScope.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The members are built before the constructor body runs, so the content folder and the device
// scope stand before the data root is set and the device started; they go after the destructor
// body has emptied the lists.
class SampleContentSounds : public testing::Test {
protected:
    SampleContentSounds()
    {
        SetDataRoot("Data");
        // EXPECT, since ASSERT returns from the function and cannot be used in a constructor.
        EXPECT_TRUE(GetSoundDevice().Init());
        GetSoundList().Enumerate("Sounds", "Resources", ".wav", ".ogg");
        GetAudioList()->Open("Audio", "Resources", 0);
    }
    ~SampleContentSounds() override
    {
        GetAudioList()->ClearEntries();
        GetSoundList().Clear();
    }

    SampleContentFolder m_Content;
    const SoundDeviceScope m_Sound;
};

TEST_F(SampleContentSounds, EveryAudioObjectPlaysASoundThatDecodes)
{
    CAudioList& audio = *GetAudioList();
    ASSERT_GT(audio.GetCount(), 5u);
    // Entry 0 stands for no audio. Resolving starts nothing, so no sound has to play through;
    // Preload(true) then brings in the data whose size is checked.
    for (uint32_t i = 1; i < audio.GetCount(); ++i) {
        const std::string name = audio.GetItemName(static_cast<int32_t>(i));
        // The intro video lies among the sounds, as every Ogg file of "Resources" does, but is no sound.
        if (name == "corvane_video")
            continue;
        CAudioPlayInfo in;
        in.m_ResolveOnly = true;
        CAudioPlayInfo out;
        audio.Play(out, static_cast<int32_t>(i), in);
        ASSERT_NE(out.m_Sound, nullptr) << name;
        out.m_Sound->Preload(true);
        EXPECT_GT(out.m_Sound->GetDataSize(), 0u) << name;
    }
}

TEST_F(SampleContentSounds, TheSoundsTheGameNamesAndTheRulesSongsAreThere)
{
    for (const char* sound : {"UI/Button Action.wav", "UI/Button Switch.wav", "Player Error.wav",
                              "corvane_video_sound.ogg"})
        EXPECT_GE(GetSoundList().Find(sound, -1), 0) << sound;
    // Unlike the sounds above, this is asked of the audio list, which drops the extension whatever
    // its case.
    EXPECT_GE(GetAudioList()->Find("Customer Moved In.Wav", -1), 0);

    // Called for its effect alone, before the music file list is read.
    GetMusic();
    ASSERT_GT(GetMusicFileList().GetCount(), 0u);
    for (const char* song : {"Main Theme Sandbox.ogg", "Main Menu Intro.ogg", "Between Fittings.ogg"})
        EXPECT_GE(GetMusicFileList().Find(song, -1), 0) << song;
    // A song passes if a reader can be made for its file and reports a size above 0; no samples
    // are asked for.
    for (uint32_t i = 0; i < GetMusicFileList().GetCount(); ++i) {
        const CJString path = GetMusicFileList().PathAt(static_cast<int32_t>(i));
        const std::unique_ptr<CSoundReader> reader = CreateSoundReader(path.GetText(), kOpenOwnHandle);
        ASSERT_NE(reader, nullptr) << path.GetText();
        EXPECT_GT(reader->GetSize(), 0u) << path.GetText();
    }
}

} // namespace
