#include "sound/Music.h"

#include "sound/FileList.h"
#include "sound/SoundDevice.h"

#include "DataRootTest.h"
#include "WaveBytes.h"
#include "support/SettingsFileScope.h"
#include "support/SoundDeviceScope.h"
#include "support/TestClockScope.h"

#include "platform/audio/AudioDevice.h"
#include "platform/system/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kMixRate = 44100;

// The values heard, one per stretch of sound between silences, in order.
std::vector<int16_t> Stretches(const std::vector<int16_t>& recording)
{
    std::vector<int16_t> stretches;
    bool inSilence = true;
    for (size_t i = 0; i < recording.size(); i += 2) {
        const int16_t value = recording[i];
        if (value != 0 && (inSilence || value != stretches.back()))
            stretches.push_back(value);
        inSilence = value == 0;
    }
    return stretches;
}

// The engine music over "Music/" of a data root of the test's own, on the null output and the test clock. The device
// shuts down first and last, so the music is built afresh over this root and deleted after.
class MusicTest : public DataRootTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(GetSoundDevice().Init());
        GetSoundDevice().SetVolumeOffset(0);
        GetSoundDevice().SetStereo(true);
    }

    // A track of a constant level, a fifth of a second long.
    void WriteTrack(const std::string& name, int16_t level)
    {
        Write("Music/" + name, wavebytes::Pcm16(1, kMixRate, std::vector<int16_t>(kMixRate / 5, level)));
    }

    // The music's updates every 10 ms over the time, and what they played.
    static std::vector<int16_t> Run(CMusic& music, uint64_t ms)
    {
        platform::GetAudioDevice().StartRecording();
        for (uint64_t done = 0; done < ms; done += 10) {
            platform::AdvanceTestClock(10);
            music.Update(0.01f);
        }
        return platform::GetAudioDevice().TakeRecording();
    }

    const TestClockScope m_Clock{1000};
    const SettingsFileScope m_Settings{m_Folder / "Settings.CFG"};
    const SoundDeviceScope m_Sound{SoundDeviceScope::Start::ShutDown};
};

TEST_F(MusicTest, PlaysTheTracksBackToBackEachOnceInTheShuffledOrder)
{
    WriteTrack("a.wav", 1000);
    WriteTrack("b.wav", 2000);
    WriteTrack("Sub/c.wav", 3000);
    Write("Music/notes.txt", "not a track");
    CMusic& music = GetMusic();
    ASSERT_EQ(GetMusicFileList().GetCount(), 3u);
    music.SetMusicVolume(0);

    EXPECT_TRUE(Stretches(Run(music, 300)).empty()) << "idle until a track is asked for";
    music.PopNextTrack(nullptr);
    EXPECT_TRUE(music.IsEnabled());
    const std::vector<int16_t> heard = Stretches(Run(music, 1500));
    ASSERT_GE(heard.size(), 4u);
    EXPECT_TRUE(std::is_permutation(heard.begin(), heard.begin() + 3, std::vector<int16_t>{1000, 2000, 3000}.begin()))
        << heard[0] << " " << heard[1] << " " << heard[2];
    EXPECT_NE(heard[3], heard[2]) << "a new pass never starts with the track that ended the last one";
}

TEST_F(MusicTest, KeepsTheTrackThatPlaysWhenAskedForItAndSwitchesForAnother)
{
    WriteTrack("a.wav", 1000);
    Write("Music/b.wav", wavebytes::Pcm16(1, kMixRate, std::vector<int16_t>(2 * kMixRate, 2000)));
    CMusic& music = GetMusic();
    music.SetMusicVolume(0);
    music.PopNextTrack("B.WAV");
    Run(music, 100);
    EXPECT_STREQ(GetMusicFileList().CurrentName(), "b.wav");

    // The other extension names the same track; the track goes on without starting again.
    for (const char* name : {"b.wav", "b.ogg"}) {
        EXPECT_TRUE(music.PlayTrack(name));
        EXPECT_EQ(Stretches(Run(music, 100)), std::vector<int16_t>{2000});
    }
    music.PopNextTrack("a.wav");
    music.Service();
    EXPECT_EQ(Stretches(Run(music, 100)), std::vector<int16_t>{1000});
    EXPECT_TRUE(music.GetPendingTrack().IsEmpty());
}

TEST_F(MusicTest, FollowsTheMusicVolumeAndStopsFromMinus3333)
{
    Write("Music/long.wav", wavebytes::Pcm16(1, kMixRate, std::vector<int16_t>(3 * kMixRate, 10000)));
    CMusic& music = GetMusic();
    music.PopNextTrack(nullptr);
    music.SetMusicVolume(-2000);
    EXPECT_EQ(Stretches(Run(music, 100)), std::vector<int16_t>{1000});
    music.SetMusicVolume(-3333);
    Run(music, 10);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(Stretches(Run(music, 100)).empty());
}

TEST_F(MusicTest, ATrackThatCannotStartSilencesTheMusicForGood)
{
    Write("Music/broken.ogg", "not a track at all");
    CMusic& music = GetMusic();
    music.SetMusicVolume(-100);
    music.PopNextTrack(nullptr);
    music.Service();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(music.GetMusicVolume(), -3333);

    // An empty list plays nothing and silences nothing further.
    GetSoundDevice().Shutdown();
    ASSERT_TRUE(GetSoundDevice().Init());
    std::filesystem::remove(m_Folder.Path() / "Music/broken.ogg");
    CMusic& empty = GetMusic();
    EXPECT_EQ(GetMusicFileList().GetCount(), 0u);
    EXPECT_FALSE(empty.PlayTrack(nullptr));
}

} // namespace
