#pragma once

#include <cstdint>

// A texture of the drawing device: premultiplied 0xAARRGGBB texels (in memory the bytes B, G, R, A), kept by the
// device through resets, so it is made once and drawn as often as needed. The device that made it hands it out
// as a std::unique_ptr; freeing the pointer frees the texture, also after its device is gone.
namespace platform {

// The largest texture side either back end makes.
constexpr int kMaxTextureSide = 4096;

// The texture size both back ends accept for a picture of width x height: each side rounded up to a power of two,
// from 1 to kMaxTextureSide. False when a side had to be cut down to kMaxTextureSide, so the texture can hold only
// part of the picture.
bool AdjustTextureSize(int& width, int& height);

class GpuTexture {
public:
    virtual ~GpuTexture() = default;
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }

    // Writes a width x height block of premultiplied 0xAARRGGBB pixels, rows `pitch` pixels apart, with its top left
    // at texel (x, y). False when the block does not lie wholly inside the texture, when pitch is smaller than width
    // or there are no pixels, or when the device is gone; nothing is written then.
    [[nodiscard]] virtual bool Upload(int x, int y, int width, int height, const uint32_t* pixels, int pitch) = 0;

protected:
    GpuTexture(int width, int height) : m_Width(width), m_Height(height) {}
    // The checks Upload makes before it writes anything.
    bool IsBlockInside(int x, int y, int width, int height, const uint32_t* pixels, int pitch) const;

private:
    int m_Width, m_Height;
};

} // namespace platform
