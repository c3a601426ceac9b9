// 64 x 64 textured quads laid over a 1024 x 768 back buffer on the software device, the way the screen draws
// sprites: premultiplied over, clamped, with point or bilinear filtering, opaque or at an opacity. Each run draws
// one screenful (192 quads) and reports the rate in Mpix/s, and its ratio to pixman compositing the same texels
// over the same screen (OVER, unscaled; nearest or bilinear as the device samples) in the same run, screen by screen.
#include "MedianTime.h"

#include "platform/gpu/software/SoftwareDevice.h"
#include "platform/window/Window.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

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
    if (!texture || !texture->Upload(0, 0, kSide, kSide, texels.data(), kSide)) {
        state.SkipWithError("the texture could not be made");
        return;
    }

    const uint32_t colour = opacity * 0x01010101u;
    const auto drawScreen = [&] {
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
    };
    for (auto _ : state)
        drawScreen();
    state.counters["Mpix/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kWidth * kHeight / 1e6,
                                                  benchmark::Counter::kIsRate);

    // pixman: the texture (at the opacity as a solid mask) over an opaque screen of the same size.
    std::vector<uint32_t> screen(static_cast<size_t>(kWidth) * kHeight, 0xFF000000u);
    pixman_image_t* const source = pixman_image_create_bits(PIXMAN_a8r8g8b8, kSide, kSide, texels.data(), kSide * 4);
    pixman_image_t* const target = pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight, screen.data(), kWidth * 4);
    pixman_image_set_filter(source, filter == platform::TextureFilter::Linear ? PIXMAN_FILTER_BILINEAR
                                                                              : PIXMAN_FILTER_NEAREST, nullptr, 0);
    const pixman_color_t level{0, 0, 0, static_cast<uint16_t>(opacity * 257)};
    pixman_image_t* const mask = opacity == 255 ? nullptr : pixman_image_create_solid_fill(&level);
    const auto composeScreen = [&] {
        for (int top = 0; top < kHeight; top += kSide)
            for (int left = 0; left < kWidth; left += kSide)
                pixman_image_composite32(PIXMAN_OP_OVER, source, mask, target, 0, 0, 0, 0, left, top, kSide, kSide);
    };
    // The median over pairs of screens drawn one right after the other, so that both of a pair meet the same load.
    composeScreen();
    drawScreen();
    state.counters["device/pixman"] = bench_timing::MedianRatio(31, [] {}, composeScreen, [] {}, drawScreen);
    if (mask)
        pixman_image_unref(mask);
    pixman_image_unref(target);
    pixman_image_unref(source);
}
BENCHMARK(BM_SoftwareQuads)->ArgNames({"linear", "opacity"})->Args({0, 255})->Args({1, 255})->Args({1, 128});

} // namespace
