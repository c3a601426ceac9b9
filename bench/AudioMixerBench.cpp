// The software mixer: one second of the 44,100 Hz stereo mix with 1, 8 or 32 looping buffers playing, half of them
// resampled from 22,050 Hz 16-bit mono and half from 11,025 Hz 8-bit stereo, on the null output and the test clock.
// Each run reports the mixed seconds per second of work as "realtime".
#include "platform/audio/AudioDevice.h"
#include "platform/Platform.h"
#include "platform/system/Clock.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<platform::AudioBuffer> MakeTone(platform::AudioDevice& device, bool eightBitStereo)
{
    platform::PcmFormat format;
    format.channels = eightBitStereo ? 2 : 1;
    format.samplesPerSecond = eightBitStereo ? 11025 : 22050;
    format.bitsPerSample = eightBitStereo ? 8 : 16;
    auto buffer = device.CreateBuffer(format, 22050);
    uint8_t* first = nullptr;
    uint8_t* second = nullptr;
    uint32_t firstBytes = 0, secondBytes = 0;
    if (buffer && buffer->Lock(0, 22050, first, firstBytes, second, secondBytes)) {
        for (uint32_t i = 0; i < firstBytes; ++i)
            first[i] = static_cast<uint8_t>(i * 7);
        buffer->Unlock(firstBytes, 0);
    }
    return buffer;
}

void MixOneSecond(benchmark::State& state)
{
    platform::SetHeadless(true);
    platform::UseTestClock(0);
    platform::AudioDevice& device = platform::GetAudioDevice();
    if (!device.Open(true)) {
        state.SkipWithError("the audio output did not open");
        return;
    }
    std::vector<std::unique_ptr<platform::AudioBuffer>> buffers;
    for (int64_t i = 0; i < state.range(0); ++i) {
        buffers.push_back(MakeTone(device, i % 2 == 1));
        buffers.back()->SetVolume(-600);
        buffers.back()->SetPan(static_cast<int32_t>(i * 300 - 3000));
        buffers.back()->Play(true);
    }
    for (auto _ : state) {
        platform::AdvanceTestClock(1000);
        device.CatchUp();
    }
    state.counters["realtime"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate);
    buffers.clear();
    device.Close();
    platform::UseRealClock();
}

} // namespace

BENCHMARK(MixOneSecond)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);
