#include "platform/gpu/software/SoftwareTexture.h"

#include "platform/gpu/software/PixelLanes.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Keeps texel positions far inside 32 bits whatever coordinates a vertex carries (NaN reads as 0).
float ClampTexelPosition(float position)
{
    constexpr float kLimit = 1 << 22;
    return std::isnan(position) ? 0.0f : std::clamp(position, -kLimit, kLimit);
}

} // namespace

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

uint32_t SoftwareTexture::Texel(int column, int row, TextureAddress address) const
{
    const int width = GetWidth(), height = GetHeight();
    if (address == TextureAddress::Repeat) {
        column &= width - 1;
        row &= height - 1;
    } else {
        column = std::clamp(column, 0, width - 1);
        row = std::clamp(row, 0, height - 1);
    }
    return m_Texels[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column)];
}

uint32_t SoftwareTexture::Sample(float u, float v, TextureAddress address, TextureFilter filter) const
{
    const float x = ClampTexelPosition(u * static_cast<float>(GetWidth()));
    const float y = ClampTexelPosition(v * static_cast<float>(GetHeight()));
    if (filter == TextureFilter::Point)
        return Texel(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), address);

    // Bilinear weights in 1/256 steps, the position rounded to the nearest step so that a pixel centred on a texel
    // reads that texel alone despite float error.
    const int fixedX = static_cast<int>(std::lrint((x - 0.5f) * 256.0f));
    const int fixedY = static_cast<int>(std::lrint((y - 0.5f) * 256.0f));
    const int column = fixedX >> 8, row = fixedY >> 8;
    const uint32_t weightX = static_cast<uint32_t>(fixedX & 255), weightY = static_cast<uint32_t>(fixedY & 255);
    const uint64_t top = LerpLanes(ExpandLanes(Texel(column, row, address)),
                                   ExpandLanes(Texel(column + 1, row, address)), weightX);
    const uint64_t bottom = LerpLanes(ExpandLanes(Texel(column, row + 1, address)),
                                      ExpandLanes(Texel(column + 1, row + 1, address)), weightX);
    return PackLanes(LerpLanes(top, bottom, weightY));
}

} // namespace platform
