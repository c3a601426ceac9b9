#include "platform/gpu/GpuDevice.h"

#include "platform/Platform.h"
#include "platform/gpu/opengl/OpenGLDevice.h"
#include "platform/gpu/software/SoftwareDevice.h"

#include <algorithm>

namespace platform {

std::unique_ptr<GpuDevice> CreateGpuDevice()
{
    if (IsHeadless())
        return std::make_unique<SoftwareDevice>();
    return std::make_unique<OpenGLDevice>();
}

bool GpuDevice::CheckBackBufferSize(int width, int height, int largestSide, std::string& error)
{
    const int limit = std::min(largestSide, kMaxBackBufferSide);
    if (width > 0 && height > 0 && width <= limit && height <= limit)
        return true;
    error = "The screen size " + std::to_string(width) + " x " + std::to_string(height) +
            " is not supported (each side must be from 1 to " + std::to_string(limit) + " pixels).";
    return false;
}

} // namespace platform
