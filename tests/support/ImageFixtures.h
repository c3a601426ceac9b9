#pragma once

#include "graphics/frames/frame/Frame.h"

#include "support/SourceTree.h"
#include "support/TempFolder.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The fixtures in tests/fixtures/images/ (made by tools/make_image_fixtures.py and make_jpeg_fixtures.cpp). Header
// only: the fixture folder is known to the test programs, not to the support library.

inline std::string ImageFixturePath(const char* name)
{
    return SourcePath(std::string("tests/fixtures/images/") + name);
}

inline std::string ReadImageFixture(const char* name)
{
    return ReadWholeFile(ImageFixturePath(name));
}

// The pixels every TGA and PNG fixture shows, 4 x 2, rows top first.
struct SFixturePixel {
    uint8_t red, green, blue, alpha;
};
constexpr int32_t kFixtureWidth = 4;
constexpr int32_t kFixtureHeight = 2;
constexpr SFixturePixel kFixturePixels[kFixtureHeight][kFixtureWidth] = {
    {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {0, 0, 0, 255}},
    {{10, 20, 30, 255}, {10, 20, 30, 255}, {10, 20, 30, 255}, {200, 100, 50, 64}},
};

// The bytes of the pixel at (x, y) of a plain frame: blue, green, red (and alpha) for 24 and 32 bits.
inline const uint8_t* PixelAt(const CFrame& frame, int32_t x, int32_t y)
{
    const int32_t bytes = frame.GetBytesPerPixel();
    return frame.GetPixels() + (static_cast<size_t>(frame.GetRowOffsets()[y]) + x) * bytes;
}

inline const uint8_t* AsBytes(const std::string& data)
{
    return reinterpret_cast<const uint8_t*>(data.data());
}
