#include "FuzzTargets.h"

#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/images/JPEGFileIO.h"

#include <cstdlib>

namespace {

// A header may claim any size up to 65535 on a side; decoding those only measures the allocator.
constexpr int64_t kMostPixels = 1 << 22;

} // namespace

int FuzzJpegLoader(const uint8_t* data, size_t size)
{
    if (size > kJpegLoaderLargestInput)
        return 0;
    int32_t width = 0;
    int32_t height = 0;
    if (!ReadJpegSize(data, size, width, height) || static_cast<int64_t>(width) * height > kMostPixels)
        return 0;
    CFrame frame;
    if (!ReadJpegFromMemory(frame, data, size))
        return 0;
    if (frame.GetWidth() != width || frame.GetHeight() != height || frame.GetBitDepth() != 24)
        std::abort();
    return 0;
}
