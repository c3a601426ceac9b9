#pragma once

#include "graphics/frames/frame/FrameSettings.h"

#include <cstdint>

// For its life frames are made in the given depth, as the running game sets it from the screen (or in the depths a
// test sets in turn); the depth before it comes back at the end, however the test ends.
class BitDepthScope {
public:
    BitDepthScope() : m_Previous(GetDefaultBitDepth()) {}
    explicit BitDepthScope(int32_t depth) : BitDepthScope() { SetDefaultBitDepth(depth); }
    ~BitDepthScope() { SetDefaultBitDepth(m_Previous); }
    BitDepthScope(const BitDepthScope&) = delete;
    BitDepthScope& operator=(const BitDepthScope&) = delete;

private:
    int32_t m_Previous;
};
