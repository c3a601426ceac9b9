// Quads per pass on the software device at the game's size: N textured 64 x 64 frames of varying opacity drawn as
// the screen draws them, then presented. The counter "quads/frame-time" reads how many fit in 1/60 s, and
// "screen/blitter" the screen's speed against the blitter drawing the same frames into a frame of the screen's size
// in the same run.

#include "core/settings/IniSection.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/screen/ScreenFrame.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// The screen on the software device, its settings in a file of the benchmark's own.
void PrepareScreen()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    setenv("TATTERLY_PLATFORM", "headless", 0);
    const std::filesystem::path settings = std::filesystem::temp_directory_path() / "ScreenBench.CFG";
    GetIniSection().SetFileName(settings.c_str());
    GetScreenFrame().SetFullScreen(true);
}

// 64 x 64 frames with a soft round edge, in a few colours.
std::vector<std::unique_ptr<CFrame>> MakeFrames()
{
    std::vector<std::unique_ptr<CFrame>> frames;
    const uint32_t colours[] = {0xC03010u, 0x30A0E0u, 0xF0C040u, 0x60D080u};
    for (const uint32_t colour : colours) {
        auto frame = std::make_unique<CFrame>();
        frame->Create(64, 64, 32);
        std::vector<uint32_t> pixels(64 * 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const int dx = x - 32, dy = y - 32;
                const int alpha = std::max(0, std::min(255, (1024 - dx * dx - dy * dy) / 2));
                pixels[static_cast<size_t>(y * 64 + x)] = colour | (static_cast<uint32_t>(alpha) << 24);
            }
        std::memcpy(frame->GetPixels(), pixels.data(), pixels.size() * 4);
        frames.push_back(std::move(frame));
    }
    return frames;
}

void DrawQuads(benchmark::State& state)
{
    PrepareScreen();
    CScreenFrame& screen = GetScreenFrame();
    if (!screen.GetDevice()) {
        state.SkipWithError("no drawing device");
        return;
    }
    const std::vector<std::unique_ptr<CFrame>> frames = MakeFrames();
    CBlitTrans& trans = GetBlitTrans();
    const float previous = trans.GetOpacity();
    const int64_t count = state.range(0);
    // The pass, onto the screen (then presented) or onto a frame.
    const auto drawPass = [&](CFrame& target, bool present) {
        for (int64_t i = 0; i < count; ++i) {
            trans.SetOpacity(static_cast<float>(i % 8 + 1) / 8.0f);
            const auto x = static_cast<int32_t>((i * 97) % (1024 - 64));
            const auto y = static_cast<int32_t>((i * 61) % (768 - 64));
            target.BlitAt(*frames[static_cast<size_t>(i) % frames.size()], x, y, trans);
        }
        if (present)
            screen.Present();
    };
    for (auto _ : state)
        drawPass(screen, true);
    state.counters["quads/frame-time"] = benchmark::Counter(
        static_cast<double>(count) * static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);

    CFrame memory;
    memory.Create(1024, 768, 32);
    const auto secondsFor = [&](CFrame& target, bool present) {
        constexpr int repeats = 10;
        drawPass(target, present);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < repeats; ++i)
            drawPass(target, present);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / repeats;
    };
    const double screenSeconds = secondsFor(screen, true);
    state.counters["screen/blitter"] = secondsFor(memory, false) / screenSeconds;
    trans.SetOpacity(previous);
}

} // namespace

BENCHMARK(DrawQuads)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
