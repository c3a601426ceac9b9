// "Transparent Mask" blits of 32-bit frames into a 1024 x 768 frame, beside pixman's OVER composite of the same
// pixels and beside memcpy of the same bytes. Each blit reports its rate in Mpix/s and its ratio to the two others.
// "Normal" copies and "Normal Scale" stretches of the same frames stand beside pixman's SRC composite (unscaled, and
// scaled by nearest sampling onto the whole destination).
#include "MedianTime.h"

#include "graphics/blit/BlitTables.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int32_t kDestinationWidth = 1024;
constexpr int32_t kDestinationHeight = 768;

// A sprite-like mix: a quarter transparent, half opaque, the rest translucent.
void FillSource(CFrame& frame, int32_t width, int32_t height)
{
    if (frame.Create(width, height, 32) == 0)
        std::abort(); // a benchmark without its pictures measures nothing
    auto* pixels = reinterpret_cast<uint32_t*>(frame.GetPixels());
    uint32_t seed = 12345;
    for (int32_t i = 0; i < width * height; ++i) {
        seed = seed * 1103515245u + 12345u;
        const uint32_t kind = (seed >> 16) & 3;
        const uint32_t alpha = kind == 0 ? 0 : (kind == 3 ? (seed >> 8) & 0xFF : 0xFF);
        pixels[i] = (alpha << 24) | (seed & 0xFFFFFF);
    }
}

pixman_image_t* MakeImage(const CFrame& frame)
{
    return pixman_image_create_bits(PIXMAN_a8r8g8b8, frame.GetWidth(), frame.GetHeight(),
                                    reinterpret_cast<uint32_t*>(frame.GetPixels()), frame.GetPitch() * 4);
}

// The frames of one benchmark, sized by its arguments, with pixman's views of the same pixels.
struct CFrames {
    CFrame source;
    CFrame destination;
    pixman_image_t* sourceImage = nullptr;
    pixman_image_t* destinationImage = nullptr;

    explicit CFrames(const benchmark::State& state)
    {
        InitBlitTables();
        FillSource(source, static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
        if (destination.Create(kDestinationWidth, kDestinationHeight, 32) == 0)
            std::abort();
        std::memset(destination.GetPixels(), 0x80, static_cast<size_t>(kDestinationWidth) * kDestinationHeight * 4);
        sourceImage = MakeImage(source);
        destinationImage = MakeImage(destination);
    }
    ~CFrames()
    {
        pixman_image_unref(sourceImage);
        pixman_image_unref(destinationImage);
    }
    CFrames(const CFrames&) = delete;
    CFrames& operator=(const CFrames&) = delete;

    int32_t SourcePixels() const { return source.GetWidth() * source.GetHeight(); }
};

// Runs the benchmark's loop over one drawing and reports its rate in Mpix/s of `pixels` a drawing.
template <class Draw>
void RunDrawing(benchmark::State& state, int32_t pixels, Draw draw)
{
    for (auto _ : state) {
        draw();
        benchmark::ClobberMemory();
    }
    state.counters["Mpix/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * pixels / 1e6,
                                                  benchmark::Counter::kIsRate);
}

// How many times as fast as `anchor` `draw` is: the median, over pairs timed one right after the other, of the
// anchor's time over the drawing's, each timing a run of drawings long enough (about a millisecond) that neither a
// tick of the clock nor one interruption decides it, however small the picture.
template <class Draw, class Anchor>
double SpeedRatio(Draw draw, Anchor anchor)
{
    constexpr double kTimingSeconds = 1e-3;
    constexpr int kPairs = 15;
    draw();
    anchor();
    const double once = std::max(bench_timing::MedianSeconds(5, draw), 1e-9);
    const int32_t repeats = std::clamp(static_cast<int32_t>(kTimingSeconds / once), 1, 1000000);
    const auto runOf = [repeats](auto& work) {
        return [&work, repeats] {
            for (int32_t i = 0; i < repeats; ++i)
                work();
        };
    };
    return bench_timing::MedianRatio(kPairs, [] {}, runOf(anchor), [] {}, runOf(draw));
}

void DrawTransparentMask(CFrames& frames)
{
    frames.destination.BlitAt(frames.source, 0, 0, GetBlitTrans());
}

void DrawPixman(CFrames& frames)
{
    pixman_image_composite32(PIXMAN_OP_OVER, frames.sourceImage, nullptr, frames.destinationImage, 0, 0, 0, 0, 0, 0,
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

void BM_TransparentMask(benchmark::State& state)
{
    CFrames frames(state);
    const int32_t pixels = frames.SourcePixels();
    RunDrawing(state, pixels, [&] { DrawTransparentMask(frames); });
    const auto blit = [&] { DrawTransparentMask(frames); };
    state.counters["blit/pixman"] = SpeedRatio(blit, [&] { DrawPixman(frames); });
    state.counters["blit/memcpy"] = SpeedRatio(blit, [&] { DrawMemcpy(frames); });
}

void BM_PixmanOver(benchmark::State& state)
{
    CFrames frames(state);
    RunDrawing(state, frames.SourcePixels(), [&] { DrawPixman(frames); });
}

void DrawPixmanSource(CFrames& frames)
{
    pixman_image_composite32(PIXMAN_OP_SRC, frames.sourceImage, nullptr, frames.destinationImage, 0, 0, 0, 0, 0, 0,
                             frames.source.GetWidth(), frames.source.GetHeight());
}

// memcpy of the same rows beside pixman's SRC, the anchor of the copies below: the pace of a copy that reads only
// its source.
void BM_Memcpy(benchmark::State& state)
{
    CFrames frames(state);
    RunDrawing(state, frames.SourcePixels(), [&] { DrawMemcpy(frames); });
    state.counters["memcpy/pixman"] = SpeedRatio([&] { DrawMemcpy(frames); }, [&] { DrawPixmanSource(frames); });
}

CBlitType& GetListed(const char* name)
{
    CBlitTypeList& list = GetBlitTypeList();
    return *list.GetBlitType(list.Find(name, -1));
}

void DrawNormal(CFrames& frames)
{
    frames.destination.BlitAt(frames.source, 0, 0, GetListed("Normal"));
}

// The whole source onto the whole destination.
void DrawNormalScale(CFrames& frames)
{
    const CRect from{0, 0, frames.source.GetWidth(), frames.source.GetHeight()};
    const CRect to{0, 0, kDestinationWidth, kDestinationHeight};
    frames.destination.BlitRaw(frames.source, from, to, GetListed("Normal Scale"));
}

// pixman's SRC with a nearest filter and the scale that maps the destination onto the source.
void SetPixmanScale(const CFrames& frames)
{
    pixman_transform_t transform;
    pixman_transform_init_scale(&transform,
                                pixman_int_to_fixed(frames.source.GetWidth()) / kDestinationWidth,
                                pixman_int_to_fixed(frames.source.GetHeight()) / kDestinationHeight);
    pixman_image_set_transform(frames.sourceImage, &transform);
    pixman_image_set_filter(frames.sourceImage, PIXMAN_FILTER_NEAREST, nullptr, 0);
}

void DrawPixmanScaled(CFrames& frames)
{
    pixman_image_composite32(PIXMAN_OP_SRC, frames.sourceImage, nullptr, frames.destinationImage, 0, 0, 0, 0, 0, 0,
                             kDestinationWidth, kDestinationHeight);
}

void BM_NormalCopy(benchmark::State& state)
{
    CFrames frames(state);
    const int32_t pixels = frames.SourcePixels();
    RunDrawing(state, pixels, [&] { DrawNormal(frames); });
    const auto normal = [&] { DrawNormal(frames); };
    state.counters["normal/pixman"] = SpeedRatio(normal, [&] { DrawPixmanSource(frames); });
    state.counters["normal/memcpy"] = SpeedRatio(normal, [&] { DrawMemcpy(frames); });
}

void BM_PixmanSrc(benchmark::State& state)
{
    CFrames frames(state);
    RunDrawing(state, frames.SourcePixels(), [&] { DrawPixmanSource(frames); });
}

// Rates count destination pixels.
void BM_NormalScale(benchmark::State& state)
{
    CFrames frames(state);
    SetPixmanScale(frames);
    constexpr int32_t pixels = kDestinationWidth * kDestinationHeight;
    RunDrawing(state, pixels, [&] { DrawNormalScale(frames); });
    state.counters["scale/pixman"] =
        SpeedRatio([&] { DrawNormalScale(frames); }, [&] { DrawPixmanScaled(frames); });
}

void BM_PixmanSrcScaled(benchmark::State& state)
{
    CFrames frames(state);
    SetPixmanScale(frames);
    RunDrawing(state, kDestinationWidth * kDestinationHeight, [&] { DrawPixmanScaled(frames); });
}

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Args({64, 64})->Args({256, 256})->Args({1024, 768});
}

} // namespace

BENCHMARK(BM_TransparentMask)->Apply(Sizes);
BENCHMARK(BM_PixmanOver)->Apply(Sizes);
BENCHMARK(BM_Memcpy)->Apply(Sizes);
BENCHMARK(BM_NormalCopy)->Apply(Sizes);
BENCHMARK(BM_PixmanSrc)->Apply(Sizes);
BENCHMARK(BM_NormalScale)->Apply(Sizes);
BENCHMARK(BM_PixmanSrcScaled)->Apply(Sizes);
