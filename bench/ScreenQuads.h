#pragma once

// The quads the screen benchmarks draw: 64 x 64 frames with a soft round edge in a few colours, laid over a
// 1024 x 768 screen at varying opacity. ScreenBench draws them on the software device, OpenGLScreenBench on the
// OpenGL device and through SDL's own renderer.
#include "graphics/frames/frame/Frame.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace screen_quads {

constexpr int32_t kScreenWidth = 1024;
constexpr int32_t kScreenHeight = 768;
constexpr int32_t kSide = 64;

// Straight (not premultiplied) 0xAARRGGBB texels, as the frames hold them.
inline std::vector<std::unique_ptr<CFrame>> MakeFrames()
{
    std::vector<std::unique_ptr<CFrame>> frames;
    const uint32_t colours[] = {0xC03010u, 0x30A0E0u, 0xF0C040u, 0x60D080u};
    for (const uint32_t colour : colours) {
        auto frame = std::make_unique<CFrame>();
        if (frame->Create(kSide, kSide, 32) == 0)
            std::abort(); // a benchmark without its pictures measures nothing
        std::vector<uint32_t> pixels(kSide * kSide);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const int dx = x - kSide / 2, dy = y - kSide / 2;
                const int alpha = std::max(0, std::min(255, (1024 - dx * dx - dy * dy) / 2));
                pixels[static_cast<size_t>(y * kSide + x)] = colour | (static_cast<uint32_t>(alpha) << 24);
            }
        std::memcpy(frame->GetPixels(), pixels.data(), pixels.size() * 4);
        frames.push_back(std::move(frame));
    }
    return frames;
}

// Quad i of a pass: its frame, its top left and its opacity in eighths.
struct SQuad {
    size_t frame;
    int32_t x;
    int32_t y;
    int32_t eighths;
};

inline SQuad GetQuad(int64_t i, size_t frameCount)
{
    return {static_cast<size_t>(i) % frameCount, static_cast<int32_t>((i * 97) % (kScreenWidth - kSide)),
            static_cast<int32_t>((i * 61) % (kScreenHeight - kSide)), static_cast<int32_t>(i % 8 + 1)};
}

} // namespace screen_quads
