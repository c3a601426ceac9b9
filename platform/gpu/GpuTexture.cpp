/*
 * Works out texture sizes and checks upload blocks by arithmetic alone, without calling the
 * device.
 */
#include "platform/gpu/GpuTexture.h"

namespace platform {

bool AdjustTextureSize(int& width, int& height)
{
    bool whole = true;
    const auto adjust = [&whole](int& side) {
        if (side > kMaxTextureSide) {
            side = kMaxTextureSide;
            whole = false;
            return;
        }
        // Doubling from 1 stops at the first power not below the side: 300 becomes 512, 256 stays,
        // zero or less gives 1.
        int power = 1;
        while (power < side)
            power *= 2;
        side = power;
    };
    adjust(width);
    adjust(height);
    return whole;
}

bool GpuTexture::IsBlockInside(int x, int y, int width, int height, const uint32_t* pixels, int pitch) const
{
    // In 64 bits, so that no position or size wraps past the edges.
    return pixels && width > 0 && height > 0 && pitch >= width && x >= 0 && y >= 0 &&
           int64_t{x} + width <= m_Width && int64_t{y} + height <= m_Height;
}

} // namespace platform
