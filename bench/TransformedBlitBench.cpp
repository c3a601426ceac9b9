// Transformed drawings of a sprite-sized 32-bit frame into a 1024 x 768 frame: the plain-blit path, the anti-aliased
// path turned, in high quality and shrunk through the half-size copies, and a turned drawing served from the
// transformed-frame cache. Each reports the source pixels it draws per second, and "x/plain" its speed against the
// plain-blit path drawing the same source in the same run.
#include "MedianTime.h"

#include "graphics/blit/BlitTables.h"
#include "graphics/frames/cache/TransformedFrameCacheProxyFrame.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Frame.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// A sprite-like mix: a quarter transparent, half opaque, the rest translucent.
void FillSource(CFrame& frame, int32_t size)
{
    if (frame.Create(size, size, 32) == 0)
        std::abort(); // a benchmark without its pictures measures nothing
    auto* pixels = reinterpret_cast<uint32_t*>(frame.GetPixels());
    uint32_t seed = 12345;
    for (int32_t i = 0; i < size * size; ++i) {
        seed = seed * 1103515245u + 12345u;
        const uint32_t kind = (seed >> 16) & 3;
        const uint32_t alpha = kind == 0 ? 0 : (kind == 3 ? (seed >> 8) & 0xFF : 0xFF);
        pixels[i] = (alpha << 24) | (seed & 0xFFFFFF);
    }
}

void RunDrawing(benchmark::State& state, float angle, float scale, uint32_t flags, bool throughCache)
{
    InitBlitTables();
    CFrame source;
    const int32_t size = static_cast<int32_t>(state.range(0));
    FillSource(source, size);
    CFrame destination;
    if (destination.Create(1024, 768, 32) == 0)
        std::abort();
    std::memset(destination.GetPixels(), 0x80, static_cast<size_t>(1024) * 768 * 4);
    CColor white;
    white.Set(255, 255, 255, 255);
    CBlitXParams params(&source, 400.0f, 300.0f, angle, scale, scale, white, flags, size * 0.5f, size * 0.5f, true);
    CTransformedFrameCacheProxyFrame cache;
    cache.SetTarget(&destination);
    const auto draw = [&] {
        if (throughCache)
            cache.Render(params);
        else
            CFrame::BlitX(destination, params);
        benchmark::ClobberMemory();
    };
    for (auto _ : state)
        draw();
    state.SetItemsProcessed(state.iterations() * size * size);

    CBlitXParams plainParams(&source, 400.0f, 300.0f, 0.0f, 1.0f, 1.0f, white, 0, size * 0.5f, size * 0.5f, true);
    const auto repeated = [](auto once) {
        return [once] {
            for (int i = 0; i < 20; ++i)
                once();
        };
    };
    const double plain = bench_timing::MedianSeconds(7, repeated([&] { CFrame::BlitX(destination, plainParams); }));
    state.counters["x/plain"] = plain / bench_timing::MedianSeconds(7, repeated(draw));
}

void BM_BlitXPlain(benchmark::State& state)
{
    RunDrawing(state, 0.0f, 1.0f, 0, false);
}

void BM_BlitXTurned(benchmark::State& state)
{
    RunDrawing(state, 30.0f, 1.0f, 0, false);
}

void BM_BlitXTurnedHighQuality(benchmark::State& state)
{
    RunDrawing(state, 30.0f, 1.0f, CBlitXParams::HighQuality, false);
}

void BM_BlitXShrunk(benchmark::State& state)
{
    RunDrawing(state, 30.0f, 0.3f, 0, false);
}

void BM_CachedTurned(benchmark::State& state)
{
    RunDrawing(state, 30.0f, 1.0f, 0, true);
}

} // namespace

BENCHMARK(BM_BlitXPlain)->Arg(64)->Arg(256);
BENCHMARK(BM_BlitXTurned)->Arg(64)->Arg(256);
BENCHMARK(BM_BlitXTurnedHighQuality)->Arg(64)->Arg(256);
BENCHMARK(BM_BlitXShrunk)->Arg(256);
BENCHMARK(BM_CachedTurned)->Arg(64)->Arg(256);
