#pragma once

#include "platform/gpu/GpuDevice.h"

#include <cstdint>
#include <vector>

// A texture of the software device: its texels in memory, rows top to bottom. It needs nothing of the device, so
// it lives on when the device is reset or gone.
namespace platform {

class SoftwareTexture final : public GpuTexture {
public:
    // The sides must be powers of two (AdjustTextureSize): repeat addressing wraps with a mask.
    SoftwareTexture(int width, int height);

    bool Upload(int x, int y, int width, int height, const uint32_t* pixels, int pitch) override;

    // The texel at the texture coordinates (0..1 across the texture, texel centres at half steps), read with the
    // addressing and filter given.
    uint32_t Sample(float u, float v, TextureAddress address, TextureFilter filter) const;

private:
    uint32_t Texel(int column, int row, TextureAddress address) const;

    std::vector<uint32_t> m_Texels;
};

} // namespace platform
