// Quads per pass on the software device at the game's size: N textured 64 x 64 frames of varying opacity drawn as
// the screen draws them, then presented. The counter "quads/frame-time" reads how many fit in 1/60 s, and
// "screen/blitter" the screen's speed against the blitter drawing the same frames into a frame of the screen's size
// in the same run.

#include "ScreenQuads.h"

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
    (void)GetScreenFrame().SetFullScreen(true); // a screen without its device is skipped where it is drawn
}

void DrawQuads(benchmark::State& state)
{
    PrepareScreen();
    CScreenFrame& screen = GetScreenFrame();
    if (!screen.GetDevice()) {
        state.SkipWithError("no drawing device");
        return;
    }
    const std::vector<std::unique_ptr<CFrame>> frames = screen_quads::MakeFrames();
    CBlitTrans& trans = GetBlitTrans();
    const float previous = trans.GetOpacity();
    const int64_t count = state.range(0);
    // The pass, onto the screen (then presented) or onto a frame.
    const auto drawPass = [&](CFrame& target, bool present) {
        for (int64_t i = 0; i < count; ++i) {
            const screen_quads::SQuad quad = screen_quads::GetQuad(i, frames.size());
            trans.SetOpacity(static_cast<float>(quad.eighths) / 8.0f);
            target.BlitAt(*frames[quad.frame], quad.x, quad.y, trans);
        }
        // A pass the device did not show cost what a shown one does: the time still counts.
        if (present)
            (void)screen.Present();
    };
    for (auto _ : state)
        drawPass(screen, true);
    state.counters["quads/frame-time"] = benchmark::Counter(
        static_cast<double>(count) * static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);

    CFrame memory;
    if (memory.Create(1024, 768, 32) == 0)
        std::abort(); // a benchmark without its pictures measures nothing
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
