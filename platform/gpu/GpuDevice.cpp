/*
 * Picks the drawing back end and holds the size checks, placement arithmetic and pixel copying
 * that do not depend on which one runs. ClipToBackBuffer cuts a block down to its visible part,
 * and CopyOpaqueRows copies that part without checking bounds itself, so a block has to be clipped
 * before it is copied.
 */
#include "platform/gpu/GpuDevice.h"

#include "platform/gpu/opengl/OpenGLDevice.h"
#include "platform/gpu/software/SoftwareDevice.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cstdint>

namespace platform {

std::unique_ptr<GpuDevice> CreateGpuDevice()
{
    if (IsHeadless())
        return std::make_unique<SoftwareDevice>();
    return std::make_unique<OpenGLDevice>();
}

void FitBackBuffer(int windowWidth, int windowHeight, int backWidth, int backHeight, int& x, int& y, int& width,
                   int& height)
{
    // An empty window or back buffer has no shape to compare, and a zero back size would divide by
    // zero below, so the answer is the whole window with negative sides taken as 0.
    if (windowWidth <= 0 || windowHeight <= 0 || backWidth <= 0 || backHeight <= 0) {
        x = y = 0;
        width = std::max(windowWidth, 0);
        height = std::max(windowHeight, 0);
        return;
    }
    // Compare the shapes in 64 bits: window width / window height against back width / back height.
    const int64_t windowByBack = int64_t{windowWidth} * backHeight;
    const int64_t backByWindow = int64_t{backWidth} * windowHeight;
    // A window wider in shape than the back buffer gets bars left and right. For 800 x 600 in 1920
    // x 1080, 1,152,000 exceeds 864,000, so the height is 1080, the width 864,000 / 600 = 1440 and
    // x = 240.
    if (windowByBack > backByWindow) {
        height = windowHeight;
        width = static_cast<int>(backByWindow / backHeight);
    } else {
        width = windowWidth;
        height = static_cast<int>(windowByBack / backWidth);
    }
    x = (windowWidth - width) / 2;
    y = (windowHeight - height) / 2;
}

bool GpuDevice::CheckBackBufferSize(int width, int height, int largestSide, std::string& error)
{
    // The smaller of the caller's limit and the shared one decides, and it is the one the message
    // names.
    const int limit = std::min(largestSide, kMaxBackBufferSide);
    if (width > 0 && height > 0 && width <= limit && height <= limit)
        return true;
    error = "The screen size " + std::to_string(width) + " x " + std::to_string(height) +
            " is not supported (each side must be from 1 to " + std::to_string(limit) + " pixels).";
    return false;
}

bool GpuDevice::ClipToBackBuffer(int backWidth, int backHeight, int x, int y, int width, int height,
                                 ClippedBlock& clipped)
{
    // In 64 bits, so that no position or size can wrap past the edges.
    const int64_t left = std::max<int64_t>(x, 0);
    const int64_t top = std::max<int64_t>(y, 0);
    const int64_t right = std::min<int64_t>(int64_t{x} + width, backWidth);
    const int64_t bottom = std::min<int64_t>(int64_t{y} + height, backHeight);
    if (width <= 0 || height <= 0 || left >= right || top >= bottom)
        return false;
    clipped.x = static_cast<int>(left);
    clipped.y = static_cast<int>(top);
    clipped.width = static_cast<int>(right - left);
    clipped.height = static_cast<int>(bottom - top);
    // What was cut off at the left or top is skipped in the source too: a block 50 wide at x = -10
    // keeps 40 columns, starting at its column 10.
    clipped.sourceX = static_cast<int>(left - x);
    clipped.sourceY = static_cast<int>(top - y);
    return true;
}

void GpuDevice::CopyOpaqueRows(const uint32_t* pixels, int pixelsWidth, const ClippedBlock& block, uint32_t* firstRow,
                               std::ptrdiff_t targetStride)
{
    const std::ptrdiff_t sourceStride = pixelsWidth;
    const uint32_t* source = pixels + block.sourceY * sourceStride + block.sourceX;
    uint32_t* target = firstRow;
    for (int row = 0; row < block.height; ++row, source += sourceStride, target += targetStride) {
        for (int column = 0; column < block.width; ++column)
            target[column] = source[column] | 0xFF000000u;
    }
}

} // namespace platform
