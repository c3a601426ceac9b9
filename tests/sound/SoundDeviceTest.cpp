/*
 * Checks the sound device by what its buffers hold and what the mixer puts out. Every test shares
 * the one device from GetSoundDevice, so the fixture sets its levels and stereo mode anew each
 * time and deletes the sounds it handed out. Two kinds of time are kept apart: the test clock
 * moves playback on, while Device().Tick() opens a new tick for the limit on overlapping copies.
 * Neither moves unless a test asks for it, which is why cursors, sample values and counts can be
 * compared exactly.
 */
#include "sound/SoundDevice.h"

#include "sound/Sound.h"
#include "sound/SoundDS.h"
#include "sound/SoundDeviceDS.h"
#include "support/SoundDeviceScope.h"
#include "support/TempFolder.h"
#include "support/TestClockScope.h"
#include "WaveBytes.h"

#include "platform/audio/AudioDevice.h"
#include "platform/system/Clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The device on the null output and the test clock, with sounds made from a tenth of a second of a constant
// 16-bit mono level at the mix rate, so that what the mixer hears is exact.
class SoundDeviceTest : public testing::Test {
protected:
    // The device outlives a single test, so the scale, offset and stereo mode a previous test left
    // behind are overwritten here. The tone is 4410 samples at 44100 Hz: 100 ms, or 8820 bytes.
    void SetUp() override
    {
        ASSERT_TRUE(Device().Init());
        Device().StopAllSounds();
        Device().SetVolumeScale(1.0f);
        Device().SetVolumeOffset(0);
        Device().SetStereo(true);
        m_Path = m_Folder.Write("tone.wav", wavebytes::Pcm16(1, 44100, std::vector<int16_t>(4410, 1000)));
    }

    // Runs before the fixture's members are destroyed, so the sounds are gone before m_Sound
    // closes the output.
    void TearDown() override
    {
        for (CSound* sound : m_Sounds)
            Device().DeleteSound(sound);
    }

    static CSoundDevice& Device() { return GetSoundDevice(); }

    // The sound is noted for TearDown to delete. A test that deletes a sound itself must get it
    // from the device directly, or it would be deleted twice.
    CSound* NewSound()
    {
        CSound* const sound = Device().NewSound();
        m_Sounds.push_back(sound);
        return sound;
    }

    // The false before the last argument of Open makes it decode at once; true would only register
    // the file for its first use.
    CSound* Loaded(int32_t level = 0, bool looping = false, int32_t category = 0)
    {
        CSound* const sound = NewSound();
        EXPECT_TRUE(sound->Open(m_Path.c_str(), looping, false, 0));
        sound->SetVolume(level);
        sound->SetCategory(category);
        return sound;
    }

    // EXPECT_TRUE records a failure but does not stop, and the pointer is followed right after it,
    // so pass only sounds that have a buffer.
    static platform::AudioBuffer& BufferOf(CSound* sound)
    {
        platform::AudioBuffer* const buffer = static_cast<CSoundDS*>(sound)->GetBuffer();
        EXPECT_TRUE(buffer);
        return *buffer;
    }

    // The cursor counts bytes, not samples: 10 ms of the 16-bit mono tone is 441 samples, or 882.
    static uint32_t PlayCursor(CSound* sound)
    {
        uint32_t play = 0, write = 0;
        BufferOf(sound).GetCurrentPosition(play, write);
        return play;
    }

    // Recording starts just before the clock moves, so the result holds this stretch alone. A
    // stereo mix alternates left and right values; a mono mix has one value per frame.
    static std::vector<int16_t> Hear(uint64_t ms)
    {
        platform::GetAudioDevice().StartRecording();
        platform::AdvanceTestClock(ms);
        return platform::GetAudioDevice().TakeRecording();
    }

    // Declared ahead of m_Sound and so destroyed after it: the output still runs on the test clock
    // while it closes.
    const TestClockScope m_Clock{1000};
    // Closes the output when the test ends, so the next test opens it again on its own clock.
    const SoundDeviceScope m_Sound;
    TempFolder m_Folder;
    std::string m_Path;
    std::vector<CSound*> m_Sounds;
};

TEST_F(SoundDeviceTest, MapsLevelsThroughTheMasterOffsetAndTheScale)
{
    // The output is the level, plus the offset, plus (scale - 1) * 3333, in hundredths of a
    // decibel. With scale 0.5 and level -1000 that is -1000 - 1666 = -2166. Sums above 0 are held
    // at 0, and from -3333 down the output drops to -10000. INT32_MIN with -500 must not wrap in
    // 32 bits: it would turn into a large positive number and play at full level.
    struct Case {
        float scale;
        int32_t offset, level, output;
    } const cases[] = {
        {1.0f, 0, -500, -500},     {0.5f, 0, 0, -1666},   {0.5f, 0, -1000, -2166},  {0.0f, 0, 0, -10000},
        {1.0f, -1000, -500, -1500}, {1.0f, 0, 700, 0},     {1.0f, -9000, -2000, -10000},
        {1.0f, 0, -3332, -3332},   {1.0f, 0, -3333, -10000},
        // Offsets from the settings file may lie anywhere in 32 bits.
        {1.0f, INT32_MIN, -500, -10000}, {1.0f, INT32_MAX, 500, 0},
    };
    CSound* const sound = Loaded();
    for (const Case& c : cases) {
        Device().SetVolumeScale(c.scale);
        Device().SetVolumeOffset(c.offset);
        sound->SetVolume(c.level);
        EXPECT_EQ(BufferOf(sound).GetVolume(), c.output)
            << "scale " << c.scale << " offset " << c.offset << " level " << c.level;
        // The sound answers the level it was given, not the mapped one, so it can be mapped again
        // later.
        EXPECT_EQ(sound->GetVolume(), c.level);
    }

    // A new scale reaches a sound only at its next SetVolume or play.
    Device().SetVolumeScale(1.0f);
    Device().SetVolumeOffset(0);
    sound->SetVolume(-2000);
    sound->Play(0);
    Device().SetVolumeOffset(-1000);
    EXPECT_EQ(BufferOf(sound).GetVolume(), -2000);
    const std::vector<int16_t> heard = Hear(1);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard[0], 100) << "-20 dB of 1000";
    // Playing maps the stored level afresh: -2000 with the offset of -1000 gives -3000.
    sound->Play(0);
    EXPECT_EQ(BufferOf(sound).GetVolume(), -3000);
}

TEST_F(SoundDeviceTest, GivesWayToALouderSoundWhenACategoryIsFull)
{
    std::vector<CSound*> playing;
    for (int i = 0; i < kMaxPlayingPerCategory; ++i) {
        playing.push_back(Loaded(-1000, true, 3));
        playing.back()->Play(0);
    }
    // A sound of category 0 takes no place in category 3. It shows up only in the count for -1,
    // which covers all categories: 32 + 1.
    Loaded(0, true, 0)->Play(0);
    ASSERT_EQ(Device().CountPlaying(3), 32);
    EXPECT_EQ(Device().CountPlaying(-1), 33);

    CSound* const louder = Loaded(-500, true, 3);
    louder->Play(0);
    EXPECT_TRUE(louder->IsPlaying());
    EXPECT_EQ(Device().CountPlaying(3), 32) << "the quietest one stopped";

    // The newcomer has to be strictly louder. Category 3 now holds 31 sounds at -1000 and one at
    // -500, and another at -1000 only equals the quietest.
    CSound* const asQuiet = Loaded(-1000, true, 3);
    asQuiet->Play(0);
    EXPECT_FALSE(asQuiet->IsPlaying()) << "not louder than the quietest playing";

    // When every playing sound of a category is at level 0, none gives way and the newcomer plays beyond the limit.
    for (int i = 0; i < kMaxPlayingPerCategory; ++i)
        Loaded(0, true, 4)->Play(0);
    CSound* const extra = Loaded(0, true, 4);
    extra->Play(0);
    EXPECT_TRUE(extra->IsPlaying());
    EXPECT_EQ(Device().CountPlaying(4), 33);
}

TEST_F(SoundDeviceTest, StartsAtMostOneCopyPerTick)
{
    CSound* const sound = Loaded();
    // The first request starts the sound itself and the second starts a copy, which uses up the
    // tick's one copy.
    for (int i = 0; i < 3; ++i)
        sound->Play(kPlayOverlap);
    ASSERT_TRUE(sound->IsPlaying());
    CSound* const copy = sound->GetNextCopy();
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->IsPlaying());
    EXPECT_FALSE(copy->GetNextCopy()) << "the third request in the tick plays nothing";
    EXPECT_EQ(Device().CountPlaying(-1), 2);
    EXPECT_EQ(copy->GetDataSize(), 0u) << "a copy shares its source's samples";

    // The clock has not moved, so the sound and its copy both still play and the next request
    // needs a third member.
    Device().Tick();
    sound->Play(kPlayOverlap);
    ASSERT_TRUE(copy->GetNextCopy()) << "a new tick grows the chain when every member plays";
    EXPECT_TRUE(copy->GetNextCopy()->IsPlaying());
    EXPECT_EQ(Device().CountPlaying(-1), 3);

    // Both play the same samples, at the same level.
    const std::vector<int16_t> heard = Hear(1);
    ASSERT_FALSE(heard.empty());
    // The sound and its two copies add up in the mix: 3 * 1000.
    EXPECT_EQ(heard[0], 3000);

    Device().Tick();
    // Being handed out counts as the start for this tick, even though nobody plays the copy.
    EXPECT_TRUE(sound->GetAnAvailableCopy());
    EXPECT_FALSE(sound->GetAnAvailableCopy()) << "asked twice in one tick";
}

TEST_F(SoundDeviceTest, ACopyOfAPannedSoundPlaysCentredUntilPanned)
{
    CSound* const sound = Loaded();
    ASSERT_TRUE(sound->SetPan(-2000));
    sound->Play(0);
    // The sound is still playing, so what comes back in the new tick is a copy and not the sound
    // itself.
    Device().Tick();
    CSound* const copy = sound->GetAnAvailableCopy();
    ASSERT_TRUE(copy && copy != sound);
    EXPECT_EQ(copy->GetPan(), 0);
    EXPECT_EQ(BufferOf(copy).GetPan(), 0);
    // SetPan does nothing when the recorded pan already matches. Record and buffer must therefore
    // agree: a buffer left at -2000 under a record of 0 could not be centred by this call.
    EXPECT_FALSE(copy->SetPan(0)) << "already centred";
    copy->Play(0);
    // With the panned source stopped, the copy alone is heard.
    sound->Stop();
    const std::vector<int16_t> heard = Hear(1);
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[0], heard[1]) << "both sides at the same level";
}

TEST_F(SoundDeviceTest, RestartsOneShotsButNeverAPlayingLoop)
{
    CSound* const once = Loaded();
    CSound* const loop = Loaded(0, true);
    once->Play(0);
    loop->Play(0);
    platform::AdvanceTestClock(10);
    ASSERT_EQ(PlayCursor(once), 882u);
    once->Play(0);
    loop->Play(0);
    EXPECT_EQ(PlayCursor(once), 0u) << "a playing one-shot starts again";
    EXPECT_EQ(PlayCursor(loop), 882u) << "a playing loop goes on";

    // The loop that was turned away is still playing, so it still counts and StopAllSounds still reaches it.
    EXPECT_EQ(Device().CountPlaying(0), 2);
    EXPECT_TRUE(Device().StopAllSounds());
    EXPECT_FALSE(loop->IsPlaying());
    EXPECT_FALSE(Device().GetFirstPlaying());
    EXPECT_TRUE(Device().StopAllSounds()) << "an empty list";
}

TEST_F(SoundDeviceTest, StopAnswersWhetherTheSoundWasPlaying)
{
    CSound* const sound = Loaded();
    sound->Play(0);
    platform::AdvanceTestClock(50);
    EXPECT_TRUE(sound->Stop());
    const uint32_t stoppedAt = PlayCursor(sound);
    // 50 ms at 44100 Hz is 2205 samples of two bytes each.
    EXPECT_EQ(stoppedAt, 2205u * 2) << "stopping does not rewind";

    sound->Play(0);
    // 200 ms outlasts the 100 ms tone, so it ends by itself. Stop then answers false but still
    // takes the sound off the playing list.
    platform::AdvanceTestClock(200);
    EXPECT_EQ(Device().GetFirstPlaying(), sound) << "a finished sound stays listed until someone looks";
    EXPECT_FALSE(sound->Stop());
    EXPECT_FALSE(Device().GetFirstPlaying());
}

TEST_F(SoundDeviceTest, ChangesFrequencyAndPanOnlyWhenTheyChange)
{
    CSound* const sound = Loaded();
    EXPECT_EQ(sound->GetNaturalFrequency(), 44100);
    EXPECT_FALSE(sound->SetFrequency(44100));
    // True means only that the value asked for differs from the current one; the frequency stays
    // as it was.
    EXPECT_TRUE(sound->SetFrequency(150000));
    EXPECT_EQ(sound->GetCurrentFrequency(), 44100) << "out of range is ignored";
    EXPECT_TRUE(sound->SetFrequency(22050));
    EXPECT_EQ(BufferOf(sound).GetFrequency(), 22050);
    EXPECT_FALSE(sound->SetPan(0));
    EXPECT_TRUE(sound->SetPan(-2000));
    EXPECT_EQ(BufferOf(sound).GetPan(), -2000);

    sound->Play(0);
    // A pan of -2000 leaves the left side alone and takes 20 dB off the right, so 1000 becomes
    // 100. The lower frequency does not show, because the level is constant.
    const std::vector<int16_t> heard = Hear(1);
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[0], 1000);
    EXPECT_EQ(heard[1], 100);
}

TEST_F(SoundDeviceTest, RecordsTheLayoutOfItsData)
{
    using namespace wavebytes;
    // Sizes are in bytes and cover whole sample frames only: the three bytes of "abc" hold one
    // 16-bit sample, so 2 remain. 8-bit sound has no flag of its own; it shows by kSound16Bit
    // being absent.
    struct Case {
        const char* what;
        std::string file;
        uint32_t flags, dataSize;
        int32_t frequency;
    } const cases[] = {
        {"16-bit mono", Pcm16(1, 44100, {1, 2}), kSound16Bit, 4, 44100},
        {"16-bit stereo", Pcm16(2, 32000, {1, 2, 3, 4}), kSound16Bit | kSoundStereo, 8, 32000},
        {"8-bit stereo", Riff(PcmFormat(2, 8000, 8) + Chunk("data", "\x80\x81\x82\x83")), kSoundStereo, 4, 8000},
        {"16-bit mono with a stray last byte", Riff(PcmFormat(1, 22050, 16) + Chunk("data", "abc")), kSound16Bit, 2,
         22050},
    };
    for (const Case& c : cases) {
        CSound* const sound = NewSound();
        // Every case writes over the same file, which is fine because Open has decoded the sound
        // by the time it returns.
        ASSERT_TRUE(sound->Open(m_Folder.Write("layout.wav", c.file).c_str(), true, false, 0)) << c.what;
        EXPECT_EQ(sound->GetFlags(), c.flags | kSoundLoaded | kSoundLooping) << c.what;
        EXPECT_EQ(sound->GetDataSize(), c.dataSize) << c.what;
        EXPECT_EQ(sound->GetNaturalFrequency(), c.frequency) << c.what;
        EXPECT_EQ(sound->GetCurrentFrequency(), c.frequency) << c.what;
    }
}

TEST_F(SoundDeviceTest, DecodesRegisteredSoundsAtFirstUse)
{
    CSound* const sound = NewSound();
    ASSERT_TRUE(sound->Open(m_Path.c_str(), false, true, 0));
    EXPECT_FALSE(sound->IsLoaded());
    EXPECT_TRUE(sound->IsDecodePending());

    // Read into memory, the file on disk is no longer needed.
    sound->Preload(false);
    EXPECT_NE(sound->GetDeferredName().Compare(m_Path.c_str()), 0);
    std::filesystem::remove(m_Path);
    EXPECT_FALSE(sound->IsLoaded());
    sound->SetCategory(2);
    sound->SetListIndex(5);
    sound->SetVolume(-2000);
    EXPECT_TRUE(sound->IsLoaded()) << "setting a level decodes";
    sound->Play(0);
    EXPECT_TRUE(sound->IsPlaying());
    // What it was given while it waited survives the decode.
    EXPECT_EQ(sound->GetCategory(), 2);
    EXPECT_EQ(sound->GetListIndex(), 5);
    EXPECT_EQ(BufferOf(sound).GetVolume(), -2000);
    EXPECT_EQ(sound->GetDataSize(), 8820u);

    // A registered sound whose copy was handed out this tick decodes on its first play without forgetting that
    // start: a second request in the same tick gets nothing.
    CSound* const fresh = NewSound();
    ASSERT_TRUE(fresh->Open(m_Folder.Write("fresh.wav", wavebytes::Pcm16(1, 44100, std::vector<int16_t>(441, 1000))).c_str(),
                            false, true, 0));
    Device().Tick();
    // The sound is not playing, so it is itself the available member, though it is not decoded
    // yet.
    ASSERT_EQ(fresh->GetAnAvailableCopy(), fresh);
    fresh->Play(0);
    EXPECT_TRUE(fresh->IsLoaded());
    EXPECT_FALSE(fresh->GetAnAvailableCopy()) << "the decode kept the tick of the start";

    // A file that cannot be decoded stays registered; playing it starts nothing.
    CSound* const missing = NewSound();
    const std::string missingPath = m_Folder / "missing.wav";
    // Registering succeeds although no such file was written; the failure shows only when playing
    // tries to decode it.
    ASSERT_TRUE(missing->Open(missingPath.c_str(), false, true, 0));
    missing->Play(0);
    EXPECT_FALSE(missing->IsPlaying());
    EXPECT_FALSE(missing->IsLoaded());
    EXPECT_EQ(missing->GetDeferredName().Compare(missingPath.c_str()), 0);
}

TEST_F(SoundDeviceTest, CopiesARegisteredSoundAtTheCopysFirstUse)
{
    CSound* const source = NewSound();
    ASSERT_TRUE(source->Open(m_Path.c_str(), false, true, 0));
    CSound* const copy = NewSound();
    // Copy answers false because there are no samples to share yet, but the copy remembers its
    // source and waits with it.
    EXPECT_FALSE(copy->Copy(source));
    EXPECT_TRUE(copy->IsDecodePending());
    EXPECT_FALSE(source->IsLoaded());

    // Playing the copy decodes the source first and then shares its samples. The source is loaded
    // by this but not started, and the copy's own data size stays 0.
    copy->Play(0);
    EXPECT_TRUE(source->IsLoaded());
    EXPECT_FALSE(copy->IsDecodePending());
    EXPECT_TRUE(copy->IsPlaying());
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(copy->GetDataSize(), 0u);
    const std::vector<int16_t> heard = Hear(1);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard[0], 1000) << "the copy plays its source's samples";
}

TEST_F(SoundDeviceTest, ForgetsACopysSourceThatIsDeletedFirst)
{
    // Taken from the device and not through the fixture, because the test deletes it before
    // TearDown runs.
    CSound* const source = Device().NewSound();
    ASSERT_TRUE(source->Open(m_Path.c_str(), false, true, 0));
    CSound* const copy = NewSound();
    EXPECT_FALSE(copy->Copy(source));
    // Deleting the source must clear the link in the waiting copy; otherwise the Play below would
    // reach for a sound that no longer exists.
    Device().DeleteSound(source);
    EXPECT_FALSE(copy->IsDecodePending());
    copy->Play(0);
    EXPECT_FALSE(copy->IsPlaying());
}

// The callbacks are plain functions without a context argument, so they record their order in a
// global. The test clears it first, which keeps a repeated run in the same process correct.
std::vector<int> g_CallbackOrder;
void FirstCallback() { g_CallbackOrder.push_back(1); }
void SecondCallback() { g_CallbackOrder.push_back(2); }

TEST_F(SoundDeviceTest, ShutdownRunsExitCallbacksOnceAndClosesTheOutput)
{
    g_CallbackOrder.clear();
    Device().AddExitCallback(FirstCallback);
    Device().AddExitCallback(SecondCallback);
    Device().Shutdown();
    EXPECT_EQ(g_CallbackOrder, (std::vector<int>{1, 2}));
    EXPECT_FALSE(CSoundDeviceDS::HasOutput());
    EXPECT_FALSE(Device().SetStereo(false)) << "no output to switch";
    // A sound can still be created with the output closed; it is Open that fails.
    CSound* const silent = NewSound();
    EXPECT_FALSE(silent->Open(m_Path.c_str(), false, false, 0)) << "no output, no sound";
    // A second shutdown must not run the callbacks again, so the record stays at two entries.
    Device().Shutdown();
    EXPECT_EQ(g_CallbackOrder.size(), 2u);

    ASSERT_TRUE(Device().Init());
    EXPECT_TRUE(Device().SetStereo(false));
    CSound* const sound = Loaded();
    sound->Play(0);
    // 1 ms at 44100 Hz gives 44 whole frames. One value per frame means 44 values, where a stereo
    // mix would give 88.
    EXPECT_EQ(Hear(1).size(), 44u) << "a mono mix";
}

} // namespace
