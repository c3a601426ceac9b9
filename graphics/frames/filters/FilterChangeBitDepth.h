#pragma once

#include "graphics/frames/filters/FrameFilter.h"

// Converts a frame to 8 (game-palette indices), 16 (5-6-5) or 24 bits in place, plain or run-length, with optional
// error diffusion. What cannot be converted without loss of transparency, or has no conversion, stays as it is.
class CFilterChangeBitDepth : public CFrameFilter {
public:
    CFilterChangeBitDepth(bool dither, int32_t depth);

    std::unique_ptr<CFrameFilter> CreateNew() const override;
    [[nodiscard]] bool Apply(CFrame& frame, const CRect& rect) override;

    int32_t GetDepth() const { return m_Depth; }
    bool GetDither() const { return m_Dither; }

private:
    int32_t m_Depth;
    bool m_Dither;
};
