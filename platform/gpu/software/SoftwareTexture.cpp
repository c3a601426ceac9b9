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

const uint32_t* SoftwareTexture::SampleRow(int64_t x, int64_t y, int64_t stepX, int64_t stepY, int count,
                                           TextureAddress address, TextureFilter filter, uint32_t* texels) const
{
    if (const uint32_t* const row = FindRowAsItLies(x, y, stepX, stepY, count, address, filter))
        return row;
    if (filter == TextureFilter::Point)
        return SamplePointRow(x, y, stepX, stepY, count, address, texels);
    // The bilinear weights come from the position less half a texel, rounded to 1/256 texel. Along a row that keeps
    // its texel row and steps whole texels, both weights stay what they are at the first pixel; when both are 0 every
    // pixel reads one texel alone, the one a point read finds at the position less kToCentre steps (an unscaled
    // sprite on pixel centres).
    const bool onCentres = ((x - kToCentre) & 0xFF00) == 0 && ((y - kToCentre) & 0xFF00) == 0;
    if (onCentres && stepY == 0 && stepX % 65536 == 0)
        return SamplePointRow(x - kToCentre, y - kToCentre, stepX, stepY, count, address, texels);
    for (int i = 0; i < count; ++i, x += stepX, y += stepY)
        texels[i] = PackLanes(SampleLanes(x, y, address, filter));
    return texels;
}

const uint32_t* SoftwareTexture::SamplePointRow(int64_t x, int64_t y, int64_t stepX, int64_t stepY, int count,
                                                TextureAddress address, uint32_t* texels) const
{
    if (stepY != 0) {
        for (int i = 0; i < count; ++i, x += stepX, y += stepY)
            texels[i] = m_Texels[TexelIndex(x >> 16, y >> 16, address)];
        return texels;
    }
    // One texel row: only the column changes (a step of one texel inside the row was read as it lies).
    const int64_t width = GetWidth();
    const uint32_t* row = m_Texels.data() + TexelIndex(0, y >> 16, address);
    if (address == TextureAddress::Repeat) {
        for (int i = 0; i < count; ++i, x += stepX)
            texels[i] = row[(x >> 16) & (width - 1)];
    } else {
        for (int i = 0; i < count; ++i, x += stepX)
            texels[i] = row[std::clamp<int64_t>(x >> 16, 0, width - 1)];
    }
    return texels;
}

} // namespace platform
