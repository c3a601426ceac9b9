// "Transparent Mask" blits of 32-bit frames into a 1024 x 768 frame, beside pixman's OVER composite of the same
// pixels and beside memcpy of the same bytes. Each blit reports its rate in Mpix/s and its ratio to the two others.
#include "graphics/blit/BlitTables.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/Frame.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr int32_t kDestinationWidth = 1024;
constexpr int32_t kDestinationHeight = 768;

// A sprite-like mix: a quarter transparent, half opaque, the rest translucent.
void FillSource(CFrame& frame, int32_t width, int32_t height)
{
    frame.Create(width, height, 32);
    auto* pixels = reinterpret_cast<uint32_t*>(frame.GetPixels());
    uint32_t seed = 12345;
    for (int32_t i = 0; i < width * height; ++i) {
        seed = seed * 1103515245u + 12345u;
        const uint32_t kind = (seed >> 16) & 3;
        const uint32_t alpha = kind == 0 ? 0 : (kind == 3 ? (seed >> 8) & 0xFF : 0xFF);
        pixels[i] = (alpha << 24) | (seed & 0xFFFFFF);
    }
}

struct CFrames {
    CFrame source;
    CFrame destination;
    CFrames(int32_t width, int32_t height)
    {
        InitBlitTables();
        FillSource(source, width, height);
        destination.Create(kDestinationWidth, kDestinationHeight, 32);
        std::memset(destination.GetPixels(), 0x80, static_cast<size_t>(kDestinationWidth) * kDestinationHeight * 4);
    }
};

pixman_image_t* MakeImage(const CFrame& frame)
{
    return pixman_image_create_bits(PIXMAN_a8r8g8b8, frame.GetWidth(), frame.GetHeight(),
                                    reinterpret_cast<uint32_t*>(frame.GetPixels()), frame.GetPitch() * 4);
}

// Mpix/s of one drawing of the source, timed by itself for the ratios.
template <class Draw>
double MeasureRate(int32_t pixels, Draw draw)
{
    constexpr int32_t repeats = 20;
    draw();
    const auto start = std::chrono::steady_clock::now();
    for (int32_t i = 0; i < repeats; ++i)
        draw();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return static_cast<double>(pixels) * repeats / seconds / 1e6;
}

void DrawTransparentMask(CFrames& frames)
{
    frames.destination.BlitAt(frames.source, 0, 0, GetBlitTrans());
}

void DrawPixman(CFrames& frames, pixman_image_t* source, pixman_image_t* destination)
{
    pixman_image_composite32(PIXMAN_OP_OVER, source, nullptr, destination, 0, 0, 0, 0, 0, 0,
                             frames.source.GetWidth(), frames.source.GetHeight());
}

// memcpy of the same bytes, row by row into the destination.
void DrawMemcpy(CFrames& frames)
{
    const int32_t width = frames.source.GetWidth();
    for (int32_t y = 0; y < frames.source.GetHeight(); ++y)
        std::memcpy(frames.destination.GetPixels() + static_cast<size_t>(y) * kDestinationWidth * 4,
                    frames.source.GetPixels() + static_cast<size_t>(y) * width * 4, static_cast<size_t>(width) * 4);
}

void ReportRates(benchmark::State& state, CFrames& frames, pixman_image_t* source, pixman_image_t* destination)
{
    const int32_t pixels = frames.source.GetWidth() * frames.source.GetHeight();
    const double blit = MeasureRate(pixels, [&] { DrawTransparentMask(frames); });
    const double pixman = MeasureRate(pixels, [&] { DrawPixman(frames, source, destination); });
    const double copy = MeasureRate(pixels, [&] { DrawMemcpy(frames); });
    state.counters["Mpix/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * pixels / 1e6,
                                                  benchmark::Counter::kIsRate);
    state.counters["blit/pixman"] = blit / pixman;
    state.counters["blit/memcpy"] = blit / copy;
}

void BM_TransparentMask(benchmark::State& state)
{
    CFrames frames(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
    pixman_image_t* source = MakeImage(frames.source);
    pixman_image_t* destination = MakeImage(frames.destination);
    for (auto _ : state) {
        DrawTransparentMask(frames);
        benchmark::ClobberMemory();
    }
    ReportRates(state, frames, source, destination);
    pixman_image_unref(source);
    pixman_image_unref(destination);
}

void BM_PixmanOver(benchmark::State& state)
{
    CFrames frames(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
    pixman_image_t* source = MakeImage(frames.source);
    pixman_image_t* destination = MakeImage(frames.destination);
    for (auto _ : state) {
        DrawPixman(frames, source, destination);
        benchmark::ClobberMemory();
    }
    state.counters["Mpix/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * state.range(0) * state.range(1) / 1e6,
                           benchmark::Counter::kIsRate);
    pixman_image_unref(source);
    pixman_image_unref(destination);
}

void BM_Memcpy(benchmark::State& state)
{
    CFrames frames(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
    for (auto _ : state) {
        DrawMemcpy(frames);
        benchmark::ClobberMemory();
    }
    state.counters["Mpix/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * state.range(0) * state.range(1) / 1e6,
                           benchmark::Counter::kIsRate);
}

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Args({64, 64})->Args({256, 256})->Args({1024, 768});
}

} // namespace

BENCHMARK(BM_TransparentMask)->Apply(Sizes);
BENCHMARK(BM_PixmanOver)->Apply(Sizes);
BENCHMARK(BM_Memcpy)->Apply(Sizes);
