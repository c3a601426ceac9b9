#pragma once

#include "platform/gpu/GpuDevice.h"
#include "platform/gpu/software/PixelLanes.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// A texture of the software device: its texels in memory, rows top to bottom. It needs nothing of the device, so
// it lives on when the device is reset or gone.
namespace platform {

class SoftwareTexture final : public GpuTexture {
public:
    // The sides must be powers of two (AdjustTextureSize): repeat addressing wraps with a mask.
    SoftwareTexture(int width, int height);

    [[nodiscard]] bool Upload(int x, int y, int width, int height, const uint32_t* pixels, int pitch) override;

    // The texel at the texture coordinates (0..1 across the texture), read with the addressing and filter given.
    uint32_t Sample(float u, float v, TextureAddress address, TextureFilter filter) const
    {
        return PackLanes(SampleLanes(ToTexelSteps(u, GetWidth()), ToTexelSteps(v, GetHeight()), address, filter));
    }

    // A texture coordinate (0..1 across) in 1/65536 texels of a texture `texels` wide or high, held within 2^22
    // texels of the origin so that stepping it along any row stays inside 64 bits (NaN reads as 0).
    static int64_t ToTexelSteps(double coordinate, double texels)
    {
        constexpr double kLimit = 1 << 22;
        const double position = coordinate * texels;
        return std::isnan(position) ? 0 : RoundToInteger(std::clamp(position, -kLimit, kLimit) * 65536.0);
    }

    // The texel at (x, y), in 1/65536 texels from the top left corner (texel centres at half steps), read with
    // the addressing and filter given, as four lanes (PixelLanes.h).
    uint64_t SampleLanes(int64_t x, int64_t y, TextureAddress address, TextureFilter filter) const;

    // The texels of `count` pixels along a row, from (x, y) stepping (stepX, stepY) in 1/65536 texels, each the
    // texel SampleLanes reads there, packed: written to `texels`, or, where they lie side by side in one texel row,
    // the texture's own (valid until the next upload).
    const uint32_t* SampleRow(int64_t x, int64_t y, int64_t stepX, int64_t stepY, int count, TextureAddress address,
                              TextureFilter filter, uint32_t* texels) const;
    // The same texels where SampleRow finds them side by side in one texel row, one texel a step (a point read, or a
    // bilinear one on texel centres, which reads each texel alone), as the texture holds them; null elsewhere. Inline:
    // every row of an unscaled sprite is read so.
    const uint32_t* FindRowAsItLies(int64_t x, int64_t y, int64_t stepX, int64_t stepY, int count,
                                    TextureAddress address, TextureFilter filter) const;

private:
    // llrint inline: the rasteriser rounds a few positions for every row it draws, and the library call cost more
    // than the rest of a row's set-up. The conversion rounds in the processor's current mode, as llrint does, and the
    // values ToTexelSteps gives it fit in 64 bits.
    static int64_t RoundToInteger(double value)
    {
#if defined(__SSE2__)
        return _mm_cvtsd_si64(_mm_set_sd(value));
#else
        return std::llrint(value);
#endif
    }

    size_t TexelIndex(int64_t column, int64_t row, TextureAddress address) const;
    uint64_t Texel(int64_t column, int64_t row, TextureAddress address) const;
    const uint32_t* SamplePointRow(int64_t x, int64_t y, int64_t stepX, int64_t stepY, int count,
                                   TextureAddress address, uint32_t* texels) const;

    // A bilinear read's position less this many 1/65536 texels is where a point read finds the texel the bilinear
    // weights read alone, when both weights are 0 (the position less half a texel, rounded to 1/256 texel).
    static constexpr int64_t kToCentre = 32768 - 128;

    std::vector<uint32_t> m_Texels;
};

inline const uint32_t* SoftwareTexture::FindRowAsItLies(int64_t x, int64_t y, int64_t stepX, int64_t stepY, int count,
                                                        TextureAddress address, TextureFilter filter) const
{
    if (stepY != 0 || stepX != 65536)
        return nullptr;
    if (filter != TextureFilter::Point) {
        if (((x - kToCentre) & 0xFF00) != 0 || ((y - kToCentre) & 0xFF00) != 0)
            return nullptr;
        x -= kToCentre;
        y -= kToCentre;
    }
    const int64_t firstColumn = x >> 16;
    if (firstColumn < 0 || firstColumn + count > GetWidth())
        return nullptr;
    return m_Texels.data() + TexelIndex(0, y >> 16, address) + firstColumn;
}

// Sampling is inline: the rasteriser reads a texel for every pixel it draws.
inline size_t SoftwareTexture::TexelIndex(int64_t column, int64_t row, TextureAddress address) const
{
    const int64_t width = GetWidth(), height = GetHeight();
    if (address == TextureAddress::Repeat) {
        column &= width - 1;
        row &= height - 1;
    } else {
        column = std::clamp<int64_t>(column, 0, width - 1);
        row = std::clamp<int64_t>(row, 0, height - 1);
    }
    return static_cast<size_t>(row * width + column);
}

inline uint64_t SoftwareTexture::Texel(int64_t column, int64_t row, TextureAddress address) const
{
    return ExpandLanes(m_Texels[TexelIndex(column, row, address)]);
}

inline uint64_t SoftwareTexture::SampleLanes(int64_t x, int64_t y, TextureAddress address, TextureFilter filter) const
{
    if (filter == TextureFilter::Point)
        return Texel(x >> 16, y >> 16, address);
    // Bilinear weights in 1/256 steps between the centres of the four nearest texels, the position rounded to the
    // nearest step so that a pixel centred on a texel reads that texel alone.
    const int64_t stepX = (x - 32768 + 128) >> 8, stepY = (y - 32768 + 128) >> 8;
    const int64_t column = stepX >> 8, row = stepY >> 8;
    const uint32_t weightX = static_cast<uint32_t>(stepX & 255), weightY = static_cast<uint32_t>(stepY & 255);
    uint64_t top = Texel(column, row, address);
    if (weightX != 0)
        top = LerpLanes(top, Texel(column + 1, row, address), weightX);
    if (weightY == 0)
        return top;
    uint64_t bottom = Texel(column, row + 1, address);
    if (weightX != 0)
        bottom = LerpLanes(bottom, Texel(column + 1, row + 1, address), weightX);
    return LerpLanes(top, bottom, weightY);
}

} // namespace platform
