#include "sound/SoundStream.h"

#include "core/settings/IniSection.h"
#include "sound/SoundDevice.h"

#include "support/SettingsFileScope.h"
#include "support/SoundDeviceScope.h"
#include "support/TempFolder.h"
#include "support/TestClockScope.h"
#include "WaveBytes.h"

#include "platform/audio/AudioDevice.h"
#include "platform/system/Clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kStreamMixRate = 44100;

// Mono samples that never repeat within a file, so that a sample heard out of place shows.
std::vector<int16_t> Ramp(size_t count)
{
    std::vector<int16_t> samples(count);
    for (size_t i = 0; i < count; ++i)
        samples[i] = static_cast<int16_t>(static_cast<int32_t>(i * 7 % 20001) - 10000);
    return samples;
}

// The left channel of a stereo recording.
std::vector<int16_t> Left(const std::vector<int16_t>& recording)
{
    std::vector<int16_t> left;
    for (size_t i = 0; i < recording.size(); i += 2)
        left.push_back(recording[i]);
    return left;
}

std::vector<int16_t> Repeated(const std::vector<int16_t>& samples, size_t times)
{
    std::vector<int16_t> all;
    for (size_t i = 0; i < times; ++i)
        all.insert(all.end(), samples.begin(), samples.end());
    return all;
}

// Streams on the null output and the test clock, with their own settings file; mono 16-bit files at the mix rate,
// so that every sample heard is exactly a sample of the file.
class SoundStreamTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(GetSoundDevice().Init());
        GetSoundDevice().SetVolumeOffset(0);
        GetSoundDevice().SetStereo(true);
    }

    std::string WriteWave(const std::string& name, const std::vector<int16_t>& samples)
    {
        return m_Folder.Write(name, wavebytes::Pcm16(1, kStreamMixRate, samples));
    }

    CSoundStream& MakeStream(bool threaded = true)
    {
        EXPECT_TRUE(GetIniSection().WriteInt("Use Threaded Stream", threaded ? 1 : 0));
        m_Stream = std::make_unique<CSoundStream>();
        return *m_Stream;
    }

    // What the output plays over the next milliseconds, in steps of 10 ms; a stream that is not threaded is pumped
    // at every step, as the game's update would.
    std::vector<int16_t> Hear(uint64_t ms, bool pump = false)
    {
        platform::GetAudioDevice().StartRecording();
        for (uint64_t done = 0; done < ms; done += 10) {
            platform::AdvanceTestClock(10);
            if (pump)
                m_Stream->Pump();
        }
        return Left(platform::GetAudioDevice().TakeRecording());
    }

    TempFolder m_Folder;
    const TestClockScope m_Clock{1000};
    const SettingsFileScope m_Settings{m_Folder / "Settings.CFG"};
    const SoundDeviceScope m_Sound;
    // Last, so that the stream is gone before the device shuts down.
    std::unique_ptr<CSoundStream> m_Stream;
};

TEST_F(SoundStreamTest, EverySampleIsHeardInOrderAcrossTheRingsRefillsThenTheStreamStops)
{
    // Five seconds: the 200000-byte ring holds about 2.3 of them, so it is refilled all round, across its end.
    const std::vector<int16_t> samples = Ramp(5 * kStreamMixRate);
    const std::string path = WriteWave("long.wav", samples);
    for (const bool threaded : {true, false}) {
        SCOPED_TRACE(threaded ? "threaded" : "pumped");
        CSoundStream& stream = MakeStream(threaded);
        EXPECT_EQ(stream.IsThreaded(), threaded);
        ASSERT_TRUE(stream.Start(path.c_str(), 0, false));
        EXPECT_TRUE(stream.IsPlaying());
        const std::vector<int16_t> heard = Hear(5500, !threaded);
        stream.Pump();

        ASSERT_EQ(heard.size(), 5500u * kStreamMixRate / 1000);
        const std::vector<int16_t> played(heard.begin(), heard.begin() + static_cast<ptrdiff_t>(samples.size()));
        EXPECT_TRUE(played == samples) << "the file, sample for sample";
        EXPECT_EQ(std::vector<int16_t>(heard.begin() + static_cast<ptrdiff_t>(samples.size()), heard.end()),
                  std::vector<int16_t>(heard.size() - samples.size(), 0))
            << "silence after its end";
        EXPECT_FALSE(stream.IsPlaying()) << "a one-shot stream stops once the data has been played";
    }
}

TEST_F(SoundStreamTest, WithoutTheThreadTheRingIsRefilledOnlyWhilePumped)
{
    const std::vector<int16_t> samples = Ramp(3 * kStreamMixRate);
    CSoundStream& stream = MakeStream(false);
    ASSERT_TRUE(stream.Start(WriteWave("long.wav", samples).c_str(), 0, false));
    const std::vector<int16_t> heard = Hear(2500, false);
    // The ring plays round again with what it was first filled with.
    const size_t ring = CSoundStream::kRingBytes / 2;
    ASSERT_GT(heard.size(), ring + 100);
    EXPECT_EQ(std::vector<int16_t>(heard.begin() + ring, heard.begin() + ring + 100),
              std::vector<int16_t>(samples.begin(), samples.begin() + 100));
    EXPECT_TRUE(stream.IsPlaying());
}

TEST_F(SoundStreamTest, ALoopingStreamJoinsItsEndToItsStart)
{
    // One and a half rings long: each pass after the first is read while the ring plays.
    const std::vector<int16_t> samples = Ramp(CSoundStream::kRingBytes * 3 / 4);
    CSoundStream& stream = MakeStream();
    ASSERT_TRUE(stream.Start(WriteWave("loop.wav", samples).c_str(), 0, true));
    const std::vector<int16_t> heard = Hear(10500);
    ASSERT_GE(heard.size(), samples.size() * 3);
    EXPECT_TRUE(std::vector<int16_t>(heard.begin(), heard.begin() + static_cast<ptrdiff_t>(samples.size() * 3)) ==
                Repeated(samples, 3));
    EXPECT_TRUE(stream.IsPlaying());
}

TEST_F(SoundStreamTest, AFileShorterThanTheRingIsPaddedWithSilence)
{
    const std::vector<int16_t> samples = Ramp(kStreamMixRate / 10);
    const size_t ring = CSoundStream::kRingBytes / 2;
    const std::string path = WriteWave("short.wav", samples);
    struct Case {
        bool looping;
        bool playingAfter;
    } const cases[] = {{false, false}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.looping ? "looping" : "once");
        CSoundStream& stream = MakeStream();
        ASSERT_TRUE(stream.Start(path.c_str(), 0, c.looping));
        const std::vector<int16_t> heard = Hear(2500);
        stream.Pump();
        std::vector<int16_t> expected = samples;
        expected.resize(ring, 0);
        // Once round the ring, a looping stream starts again from the beginning; a one-shot one stays silent.
        const std::vector<int16_t> after = c.looping ? samples : std::vector<int16_t>(samples.size(), 0);
        expected.insert(expected.end(), after.begin(), after.end());
        ASSERT_GE(heard.size(), expected.size());
        EXPECT_TRUE(std::vector<int16_t>(heard.begin(), heard.begin() + static_cast<ptrdiff_t>(expected.size())) ==
                    expected);
        EXPECT_EQ(stream.IsPlaying(), c.playingAfter);
    }
}

TEST_F(SoundStreamTest, StopSilencesAtOnceAndTheStreamStartsAgainWithAnotherFile)
{
    CSoundStream& stream = MakeStream();
    stream.Stop();
    EXPECT_FALSE(stream.IsPlaying()) << "stopping a stream that is not playing does nothing";

    ASSERT_TRUE(stream.Start(WriteWave("first.wav", std::vector<int16_t>(3 * kStreamMixRate, 1000)).c_str(), 0, true));
    Hear(300);
    stream.Stop();
    EXPECT_FALSE(stream.IsPlaying());
    EXPECT_EQ(Hear(300), std::vector<int16_t>(300 * kStreamMixRate / 1000, 0));

    // From a start offset into the data, in bytes.
    ASSERT_TRUE(stream.Start(WriteWave("second.wav", Ramp(kStreamMixRate)).c_str(), 200, false));
    const std::vector<int16_t> heard = Hear(100);
    EXPECT_EQ(heard.front(), Ramp(101)[100]);
    stream.Close();
    EXPECT_FALSE(stream.IsPlaying());
    EXPECT_FALSE(stream.Start(WriteWave("third.wav", Ramp(10)).c_str(), 0, false)) << "closed for good";
}

TEST_F(SoundStreamTest, StartFailsWithoutAFileItCanReadOrWithoutAnOutput)
{
    CSoundStream& stream = MakeStream();
    EXPECT_FALSE(stream.Start("", 0, false));
    EXPECT_FALSE(stream.Start((m_Folder / "missing.wav").c_str(), 0, false));
    EXPECT_FALSE(stream.Start(m_Folder.Write("noise.ogg", "not a sound").c_str(), 0, false));
    EXPECT_FALSE(stream.IsPlaying());

    // A stream made while there is no output never plays.
    GetSoundDevice().Shutdown();
    CSoundStream silent;
    EXPECT_FALSE(silent.Start(WriteWave("tone.wav", Ramp(100)).c_str(), 0, false));
    silent.SetVolume(-100);
    silent.Pump();
    silent.Stop();
    EXPECT_FALSE(silent.IsPlaying());
}

TEST_F(SoundStreamTest, PlaysAtItsLevelPlusTheMasterOffsetAndIsSilentFromMinus3333)
{
    struct Case {
        int32_t level, master;
        int16_t heard;
    } const cases[] = {
        {0, 0, 10000},       {-2000, 0, 1000},   {-1000, -1000, 1000}, {600, 0, 10000}, {-200, 400, 10000},
        {-3332, 0, 216},     {-3333, 0, 0},      {-3334, 3333, 0},     {-3000, -8000, 0},
        // Offsets from the settings file may lie anywhere in 32 bits.
        {-100, INT32_MIN, 0}, {-100, INT32_MAX, 10000},
    };
    CSoundStream& stream = MakeStream();
    ASSERT_TRUE(stream.Start(WriteWave("tone.wav", std::vector<int16_t>(5 * kStreamMixRate, 10000)).c_str(), 0, true));
    for (const Case& c : cases) {
        GetSoundDevice().SetVolumeOffset(c.master);
        stream.SetVolume(c.level);
        EXPECT_EQ(stream.GetVolume(), c.level);
        const std::vector<int16_t> heard = Hear(10);
        ASSERT_FALSE(heard.empty());
        EXPECT_NEAR(heard.back(), c.heard, 1) << "level " << c.level << " master " << c.master;
    }
}

} // namespace
