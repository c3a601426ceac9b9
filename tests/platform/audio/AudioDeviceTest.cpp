/*
 * Checks the software mixer sample by sample, with a test clock in place of real time so that each
 * expected value is exact. A test opens the output, fills buffers through Lock and Unlock, plays
 * them, moves the clock on and compares the recording with numbers worked out by hand. The device
 * is shared by the whole process, so the fixture closes it after each test. Recordings of a stereo
 * output are interleaved, which is why the checks read index frame * 2 for the left side and the
 * next one for the right.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/system/Clock.h"

#include "support/TestClockScope.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's count of the bytes the program holds.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace platform {
namespace {

// The null output on the test clock: each millisecond mixes 44 or 45 frames (441 frames per 10 ms).
class AudioDeviceTest : public testing::Test {
protected:
    void SetUp() override { OpenOutput(true); }
    void TearDown() override { GetAudioDevice().Close(); }

    // Puts the clock back to 1000 and reopens the device, so a test can call it again for a fresh
    // start or another channel count. Close comes first because SetUp has already left an output
    // open. Recording must be on before any time passes, or the first frames are missing from what
    // Hear returns.
    void OpenOutput(bool stereo)
    {
        UseTestClock(1000);
        AudioDevice& device = GetAudioDevice();
        device.Close();
        ASSERT_TRUE(device.Open(stereo));
        device.StartRecording();
    }

    // A buffer holding the 16-bit samples (interleaved when stereo).
    static std::unique_ptr<AudioBuffer> MakeBuffer(const std::vector<int16_t>& samples, int32_t channels,
                                                   int32_t rate = kMixRate)
    {
        PcmFormat format;
        format.channels = channels;
        format.samplesPerSecond = rate;
        format.bitsPerSample = 16;
        // Each sample takes two bytes, so the buffer is exactly as long as the samples and has no
        // silent tail.
        std::unique_ptr<AudioBuffer> buffer =
            GetAudioDevice().CreateBuffer(format, static_cast<uint32_t>(samples.size() * 2));
        // GoogleTest's ASSERT macros work only in functions returning void, so the failure is
        // noted here and null is handed back to the caller.
        EXPECT_TRUE(buffer);
        if (buffer)
            Fill(*buffer, 0, samples);
        return buffer;
    }

    // A lock that runs past the end of the buffer comes back as two regions, so the copy into the
    // second continues at the source byte where the first stopped. Unlock is told the full size of
    // both, since it keeps only as many bytes as it is told were written.
    static void Fill(AudioBuffer& buffer, uint32_t offset, const std::vector<int16_t>& samples)
    {
        uint8_t* first = nullptr;
        uint8_t* second = nullptr;
        uint32_t firstBytes = 0, secondBytes = 0;
        const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
        ASSERT_TRUE(buffer.Lock(offset, bytes, first, firstBytes, second, secondBytes));
        std::memcpy(first, samples.data(), firstBytes);
        if (second)
            std::memcpy(second, reinterpret_cast<const uint8_t*>(samples.data()) + firstBytes, secondBytes);
        ASSERT_TRUE(buffer.Unlock(firstBytes, secondBytes));
    }

    static std::vector<int16_t> Constant(size_t count, int16_t value) { return std::vector<int16_t>(count, value); }

    // Mixes ms more milliseconds and hands back everything mixed since the output opened.
    static std::vector<int16_t> Hear(uint64_t ms)
    {
        AdvanceTestClock(ms);
        return GetAudioDevice().TakeRecording();
    }

    // The real clock comes back after the output closes in TearDown.
    const TestClockScope m_Clock{1000};
};

// The mono buffer goes to both sides: 1000 + 200 = 1200 on the left and 1000 - 300 = 700 on the
// right. The stereo buffer holds just four frames, so hearing it in all 441 also proves that it
// loops.
TEST_F(AudioDeviceTest, SumsPlayingBuffersAndClipsTheSum)
{
    auto mono = MakeBuffer(Constant(1000, 1000), 1);
    auto stereo = MakeBuffer({200, -300, 200, -300, 200, -300, 200, -300}, 2);
    auto loud = MakeBuffer(Constant(1000, 32000), 1);
    mono->Play(true);
    stereo->Play(true);
    const std::vector<int16_t> heard = Hear(10);
    ASSERT_EQ(heard.size(), 441u * 2);
    for (size_t frame = 0; frame < 441; ++frame) {
        ASSERT_EQ(heard[frame * 2], 1200) << frame;
        ASSERT_EQ(heard[frame * 2 + 1], 700) << frame;
    }

    // Starts the recording over, so clipped[0] is the first sample mixed with the loud buffer. The
    // left sum, 32000 + 1200 = 33200, is held at 32767, while the right, 32000 + 700 = 32700, fits
    // and passes unchanged.
    GetAudioDevice().StartRecording();
    loud->Play(true);
    const std::vector<int16_t> clipped = Hear(1);
    ASSERT_FALSE(clipped.empty());
    EXPECT_EQ(clipped[0], 32767);
    EXPECT_EQ(clipped[1], 32700);
}

// Eight-bit samples are centred on 0x80 and widened by 256: 0x90 gives (144 - 128) * 256 = 4096,
// 0x00 gives -32768 and 0xFF gives 127 * 256 = 32512.
TEST_F(AudioDeviceTest, ReadsEightBitSamplesAsUnsigned)
{
    PcmFormat format;
    format.channels = 1;
    format.samplesPerSecond = kMixRate;
    format.bitsPerSample = 8;
    auto buffer = GetAudioDevice().CreateBuffer(format, 100);
    ASSERT_TRUE(buffer);
    uint8_t* first = nullptr;
    uint8_t* second = nullptr;
    uint32_t firstBytes = 0, secondBytes = 0;
    ASSERT_TRUE(buffer->Lock(0, 4, first, firstBytes, second, secondBytes));
    EXPECT_EQ(first[0], 0x80) << "a new 8-bit buffer holds silence";
    const uint8_t samples[4] = {0x90, 0x70, 0x00, 0xFF};
    std::memcpy(first, samples, 4);
    ASSERT_TRUE(buffer->Unlock(4, 0));
    buffer->Play(false);
    const std::vector<int16_t> heard = Hear(1);
    ASSERT_GE(heard.size(), 8u);
    const int16_t expected[4] = {4096, -4096, -32768, 32512};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(heard[i * 2], expected[i]) << i;
}

// A setting of -2000 is -20 dB, a tenth of the amplitude, so 10000 becomes 1000. A positive pan
// lowers the left side and a negative one the right, on top of the volume: -2000 with -2000 leaves
// the right at -40 dB, which is 100. At -10000 a side is silent. The last row shows the limits: a
// volume of 500 acts as 0 and a pan of -20000 as -10000.
TEST_F(AudioDeviceTest, AppliesVolumeAndPanInHundredthsOfADecibel)
{
    struct Case {
        int32_t volume, pan;
        int16_t left, right;
    } const cases[] = {
        {0, 0, 10000, 10000},       {-2000, 0, 1000, 1000},  {-10000, 0, 0, 0},
        {0, 2000, 1000, 10000},     {0, -2000, 10000, 1000}, {-2000, -2000, 1000, 100},
        {0, 10000, 0, 10000},       {500, -20000, 10000, 0},
    };
    for (const Case& c : cases) {
        // Reopening gives each case its own recording, so heard[0] belongs to this buffer and not
        // to an earlier case.
        OpenOutput(true);
        auto buffer = MakeBuffer(Constant(1000, 10000), 1);
        buffer->SetVolume(c.volume);
        buffer->SetPan(c.pan);
        buffer->Play(true);
        const std::vector<int16_t> heard = Hear(1);
        ASSERT_GE(heard.size(), 2u);
        EXPECT_EQ(heard[0], c.left) << "volume " << c.volume << " pan " << c.pan;
        EXPECT_EQ(heard[1], c.right) << "volume " << c.volume << " pan " << c.pan;
    }
}

// The step through the buffer is its frequency over the mix rate of 44100. At 22050 it is half a
// sample, and the frames between are interpolated: 0 and 1000 give 500. At 88200 it is two
// samples, giving 0, 2000, 4000.
TEST_F(AudioDeviceTest, ResamplesByTheBufferFrequency)
{
    std::vector<int16_t> ramp;
    // The remainder keeps the ramp within 16 bits, as 99 * 1000 would not fit.
    for (int16_t i = 0; i < 100; ++i)
        ramp.push_back(static_cast<int16_t>(i * 1000 % 30000));
    auto half = MakeBuffer(ramp, 1, 22050);
    half->Play(true);
    std::vector<int16_t> heard = Hear(1);
    ASSERT_GE(heard.size(), 10u);
    // Half the mix rate: every second frame falls between two samples.
    const int16_t slow[5] = {0, 500, 1000, 1500, 2000};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(heard[i * 2], slow[i]) << i;

    // Stopping alone would keep the old position, so the buffer is also rewound to make the second
    // run start at sample 0.
    half->Stop();
    half->SetCurrentPosition(0);
    half->SetFrequency(88200);
    half->Play(true);
    GetAudioDevice().StartRecording();
    heard = Hear(1);
    const int16_t fast[3] = {0, 2000, 4000};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(heard[i * 2], fast[i]) << i;
    EXPECT_EQ(half->GetFrequency(), 88200);
    // A frequency above the limit is lowered to it and not refused.
    half->SetFrequency(150000);
    EXPECT_EQ(half->GetFrequency(), kMaxFrequency);
}

// Both buffers are three frames long. The first three sums hold both, such as 100 + 1 = 101; after
// that only the looping one is heard, starting again at 1 without a gap.
TEST_F(AudioDeviceTest, StopsAtTheEndUnlessLooping)
{
    auto once = MakeBuffer({100, 200, 300}, 1);
    auto looping = MakeBuffer({1, 2, 3}, 1);
    once->Play(false);
    looping->Play(true);
    const std::vector<int16_t> heard = Hear(1);
    const int16_t expected[8] = {101, 202, 303, 1, 2, 3, 1, 2};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(heard[i * 2], expected[i]) << i;
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looping->IsPlaying());
}

// Each sample equals its index, so the first one heard tells where playing resumed. Positions are
// counted in bytes: 10 ms is 441 frames of two bytes, or 882.
TEST_F(AudioDeviceTest, StopKeepsThePositionAndPlayGoesOnFromIt)
{
    std::vector<int16_t> ramp;
    for (int16_t i = 0; i < 2000; ++i)
        ramp.push_back(i);
    auto buffer = MakeBuffer(ramp, 1);
    buffer->Play(false);
    AdvanceTestClock(10);
    buffer->Stop();
    uint32_t play = 0, write = 0;
    buffer->GetCurrentPosition(play, write);
    EXPECT_EQ(play, 441u * 2);
    EXPECT_GT(write, play) << "the write cursor runs ahead of the play cursor";
    AdvanceTestClock(10);
    buffer->GetCurrentPosition(play, write);
    EXPECT_EQ(play, 441u * 2) << "a stopped buffer does not move";
    // Drops the 20 ms already recorded, so heard[0] is the first sample after the restart.
    GetAudioDevice().StartRecording();
    buffer->Play(false);
    const std::vector<int16_t> heard = Hear(1);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard[0], 441);
    EXPECT_TRUE(buffer->SetCurrentPosition(0));
    buffer->GetCurrentPosition(play, write);
    EXPECT_EQ(play, 0u);
}

// The buffer is 50 samples, or 100 bytes. A lock of 40 bytes at offset 80 therefore gets the 20
// bytes up to the end and 20 more from the start.
TEST_F(AudioDeviceTest, LocksInTwoRegionsAcrossTheEnd)
{
    auto buffer = MakeBuffer(Constant(50, 7), 1);
    uint8_t* first = nullptr;
    uint8_t* second = nullptr;
    uint32_t firstBytes = 0, secondBytes = 0;
    ASSERT_TRUE(buffer->Lock(80, 40, first, firstBytes, second, secondBytes));
    EXPECT_EQ(firstBytes, 20u);
    EXPECT_EQ(secondBytes, 20u);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first[0], 7) << "a lock shows the bytes the buffer holds";
    uint8_t* otherFirst = nullptr;
    uint8_t* otherSecond = nullptr;
    uint32_t otherFirstBytes = 0, otherSecondBytes = 0;
    EXPECT_FALSE(buffer->Lock(0, 2, otherFirst, otherFirstBytes, otherSecond, otherSecondBytes))
        << "one lock at a time";
    std::memset(first, 0, 20);
    std::memset(second, 0, 20);
    first[0] = 1;    // sample 40 becomes 1
    second[0] = 2;   // sample 0 becomes 2
    // Only what the counts say was written reaches the buffer.
    ASSERT_TRUE(buffer->Unlock(20, 2));
    buffer->Play(false);
    // Two milliseconds are 88 frames, enough to reach sample 49; one would stop at 44.
    const std::vector<int16_t> heard = Hear(2);
    // Samples 1 to 9 were zeroed in the second region, but Unlock reported just two bytes there,
    // so they still play as 7. Samples 10 to 39 lay outside the lock, and 41 to 49 are the zeros
    // written to the first region.
    const int16_t expected[][2] = {{0, 2}, {1, 7}, {9, 7}, {10, 7}, {39, 7}, {40, 1}, {41, 0}, {49, 0}};
    for (const auto& e : expected)
        EXPECT_EQ(heard[e[0] * 2], e[1]) << "sample " << e[0];

    // Offset 100 is one byte past the last valid one, 99, and is refused; so is a length of 101
    // bytes, where 100 would be the whole buffer.
    EXPECT_FALSE(buffer->Lock(100, 2, first, firstBytes, second, secondBytes)) << "offset past the end";
    EXPECT_FALSE(buffer->Lock(0, 101, first, firstBytes, second, secondBytes)) << "more than the buffer";
}

TEST_F(AudioDeviceTest, KeepsNoSecondCopyOfTheSamplesAfterAnUnlock)
{
#if defined(__SANITIZE_ADDRESS__)
    // A sound fills its whole buffer through one lock; afterwards only the samples themselves stay.
    constexpr size_t kBytes = size_t{16} << 20;
    const size_t before = __sanitizer_get_current_allocated_bytes();
    // The sample vector is a temporary that is freed when this statement ends, so it does not
    // count below. The samples take 16 MiB and the limit is 24 MiB, which a second copy would
    // exceed.
    auto buffer = MakeBuffer(Constant(kBytes / 2, 1), 1);
    ASSERT_TRUE(buffer);
    EXPECT_LT(__sanitizer_get_current_allocated_bytes() - before, kBytes + kBytes / 2);
#else
    GTEST_SKIP() << "counts memory through the address sanitizer";
#endif
}

// Volume, pan and frequency are taken over at the moment of duplicating, but the copy starts out
// stopped even though the original is playing.
TEST_F(AudioDeviceTest, DuplicatesShareSamplesButNotTheirPlaying)
{
    auto original = MakeBuffer(Constant(500, 100), 1);
    original->SetVolume(-2000);
    original->SetPan(300);
    original->SetFrequency(30000);
    original->Play(true);
    auto copy = original->Duplicate();
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->IsPlaying());
    EXPECT_EQ(copy->GetVolume(), -2000);
    EXPECT_EQ(copy->GetPan(), 300);
    EXPECT_EQ(copy->GetFrequency(), 30000);
    original->Stop();

    // Written after the duplication, so hearing 5000 proves that both use the same samples. The
    // copy's settings are reset first because its inherited volume of -2000 would turn 5000 into
    // 500.
    Fill(*original, 0, Constant(500, 5000));
    copy->SetVolume(0);
    copy->SetPan(0);
    copy->SetFrequency(kMixRate);
    copy->Play(false);
    original.reset();
    GetAudioDevice().StartRecording();
    const std::vector<int16_t> heard = Hear(1);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard[0], 5000) << "the copy plays what was written through the original, which it outlives";
}

// The mono mix averages both channels, (1000 + 3000) / 2 = 2000. After the switch to stereo the
// same buffer keeps playing and its pan of 10000 takes effect, silencing the left and leaving 3000
// on the right.
TEST_F(AudioDeviceTest, MixesToMonoAndSwitchesWhileOpen)
{
    OpenOutput(false);
    auto stereo = MakeBuffer({1000, 3000, 1000, 3000}, 2);
    stereo->SetPan(10000);
    stereo->Play(true);
    std::vector<int16_t> heard = Hear(1);
    ASSERT_EQ(heard.size(), 44u) << "one sample per frame";
    EXPECT_EQ(heard[0], 2000) << "a mono mix ignores pan";

    ASSERT_TRUE(GetAudioDevice().SetStereo(true));
    GetAudioDevice().StartRecording();
    heard = Hear(1);
    ASSERT_EQ(heard.size(), 44u * 2);
    EXPECT_EQ(heard[0], 0);
    EXPECT_EQ(heard[1], 3000);
    EXPECT_TRUE(GetAudioDevice().IsStereo());
}

// Each row breaks one rule: three channels, 12-bit samples, a rate too low, a rate too high, six
// bytes where a stereo 16-bit frame takes four, and no bytes at all.
TEST_F(AudioDeviceTest, RefusesBuffersItCannotPlay)
{
    struct Case {
        int32_t channels, rate, bits;
        uint32_t bytes;
    } const cases[] = {
        {3, 22050, 16, 12}, {1, 22050, 12, 12}, {1, 50, 16, 12}, {1, 200000, 16, 12}, {2, 22050, 16, 6},
        {1, 22050, 16, 0},
    };
    for (const Case& c : cases) {
        PcmFormat format;
        format.channels = c.channels;
        format.samplesPerSecond = c.rate;
        format.bitsPerSample = c.bits;
        EXPECT_FALSE(GetAudioDevice().CreateBuffer(format, c.bytes))
            << c.channels << " channels, " << c.rate << " Hz, " << c.bits << " bits, " << c.bytes << " bytes";
    }
}

} // namespace
} // namespace platform
