// 64 x 64 textured quads laid over a 1024 x 768 back buffer on the software device, the way the screen draws
// sprites: premultiplied over, clamped, with point or bilinear filtering, opaque or at an opacity. Each run draws
// one screenful (192 quads) and reports the rate in Mpix/s.
#include "platform/gpu/software/SoftwareDevice.h"
#include "platform/window/Window.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1024, kHeight = 768, kSide = 64;

void BM_SoftwareQuads(benchmark::State& state)
{
    const auto filter = state.range(0) ? platform::TextureFilter::Linear : platform::TextureFilter::Point;
    const uint32_t opacity = static_cast<uint32_t>(state.range(1));

    platform::SoftwareDevice device;
    std::string error;
    if (!device.Create(platform::GetWindow(), kWidth, kHeight, false, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Game pixels on back-buffer pixels, as the screen's camera places them.
    device.SetProjection(platform::MultiplyMatrices(
        platform::TranslationMatrix(-0.5f, -0.5f, 0.0f),
        platform::OrthographicMatrixLH(0.0f, kWidth, kHeight, 0.0f, 0.0f, 1.0f)));
    device.SetTextureAddress(platform::TextureAddress::Clamp);
    device.SetTextureFilter(filter);

    // A sprite-like mix of texels: a quarter transparent, half opaque, the rest translucent, all premultiplied.
    std::vector<uint32_t> texels(kSide * kSide);
    uint32_t seed = 12345;
    for (uint32_t& texel : texels) {
        seed = seed * 1103515245u + 12345u;
        const uint32_t kind = (seed >> 16) & 3;
        const uint32_t alpha = kind == 0 ? 0 : (kind == 3 ? (seed >> 8) & 0xFF : 0xFF);
        uint32_t colour = alpha << 24;
        for (int shift = 0; shift < 24; shift += 8)
            colour |= ((((seed >> shift) & 0xFF) * alpha + 255) >> 8) << shift;
        texel = colour;
    }
    const std::unique_ptr<platform::GpuTexture> texture = device.CreateTexture(kSide, kSide);
    texture->Upload(0, 0, kSide, kSide, texels.data(), kSide);

    const uint32_t colour = opacity * 0x01010101u;
    for (auto _ : state) {
        for (int top = 0; top < kHeight; top += kSide) {
            for (int left = 0; left < kWidth; left += kSide) {
                const float l = static_cast<float>(left), t = static_cast<float>(top);
                const platform::GpuVertex quad[] = {{l, t, 0, colour, 0, 0},
                                                    {l + kSide, t, 0, colour, 1, 0},
                                                    {l + kSide, t + kSide, 0, colour, 1, 1},
                                                    {l, t + kSide, 0, colour, 0, 1}};
                device.DrawPrimitives(platform::PrimitiveType::TriangleFan, texture.get(), quad, 4);
            }
        }
    }
    state.counters["Mpix/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kWidth * kHeight / 1e6,
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SoftwareQuads)->ArgNames({"linear", "opacity"})->Args({0, 255})->Args({1, 255})->Args({1, 128});

} // namespace
