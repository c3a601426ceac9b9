#pragma once

#include <cstdint>

// A 0xAARRGGBB pixel spread into four 16-bit lanes of a 64-bit word (0x00AA00RR00GG00BB), so that all four
// channels are scaled, blended and saturated in one go, with room in each lane for the carries.
namespace platform {

constexpr uint64_t kLaneLowBytes = 0x00FF00FF00FF00FFull;
constexpr uint64_t kLaneHalves = 0x0080008000800080ull;

inline uint64_t ExpandLanes(uint32_t pixel)
{
    const uint64_t wide = pixel;
    return (wide & 0xFFu) | ((wide & 0xFF00u) << 8) | ((wide & 0xFF0000u) << 16) | ((wide & 0xFF000000u) << 24);
}

inline uint32_t PackLanes(uint64_t lanes)
{
    return static_cast<uint32_t>((lanes & 0xFFu) | ((lanes >> 8) & 0xFF00u) | ((lanes >> 16) & 0xFF0000u) |
                                 ((lanes >> 24) & 0xFF000000u));
}

// Each lane (0..255) times factor / 255 (factor 0..255), rounded to nearest: exact for every pair of bytes.
inline uint64_t ScaleLanes(uint64_t lanes, uint32_t factor)
{
    const uint64_t product = lanes * factor + kLaneHalves;
    return ((product + ((product >> 8) & kLaneLowBytes)) >> 8) & kLaneLowBytes;
}

// From a to b by weight / 256 (0..256), rounded to nearest.
inline uint64_t LerpLanes(uint64_t a, uint64_t b, uint32_t weight)
{
    return ((a * (256 - weight) + b * weight + kLaneHalves) >> 8) & kLaneLowBytes;
}

// The sum of two lane sets of bytes, each lane stopped at 255.
inline uint64_t AddLanesSaturated(uint64_t a, uint64_t b)
{
    const uint64_t sum = a + b;
    const uint64_t overflow = ((sum >> 8) & 0x0001000100010001ull) * 0xFF;
    return (sum | overflow) & kLaneLowBytes;
}

} // namespace platform
