#include "platform/gpu/software/SoftwareTexture.h"

#include <algorithm>
#include <cmath>

namespace platform {

SoftwareTexture::SoftwareTexture(int width, int height)
    : GpuTexture(width, height), m_Texels(static_cast<size_t>(width) * static_cast<size_t>(height), 0u)
{
}

bool SoftwareTexture::Upload(int x, int y, int width, int height, const uint32_t* pixels, int pitch)
{
    if (!IsBlockInside(x, y, width, height, pixels, pitch))
        return false;
    const size_t stride = static_cast<size_t>(GetWidth());
    for (int row = 0; row < height; ++row) {
        const uint32_t* source = pixels + static_cast<size_t>(row) * static_cast<size_t>(pitch);
        std::copy(source, source + width, m_Texels.begin() + static_cast<std::ptrdiff_t>((y + row) * stride + x));
    }
    return true;
}

int64_t SoftwareTexture::ToTexelSteps(double coordinate, double texels)
{
    constexpr double kLimit = 1 << 22;
    const double position = coordinate * texels;
    return std::isnan(position) ? 0 : std::llrint(std::clamp(position, -kLimit, kLimit) * 65536.0);
}

} // namespace platform
