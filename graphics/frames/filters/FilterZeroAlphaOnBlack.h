#pragma once

#include "graphics/frames/filters/FrameFilter.h"

// Turns near-black pixels of a 32-bit frame into transparent black.
class CFilterZeroAlphaOnBlack : public CFrameFilter {
public:
    explicit CFilterZeroAlphaOnBlack(int32_t threshold) : CFrameFilter(kFilterZeroAlphaOnBlack), m_Threshold(threshold)
    {
    }

    std::unique_ptr<CFrameFilter> CreateNew() const override
    {
        return std::make_unique<CFilterZeroAlphaOnBlack>(m_Threshold);
    }
    [[nodiscard]] bool Apply(CFrame& frame, const CRect& rect) override;
    int32_t GetThreshold() const { return m_Threshold; }

private:
    // Pixels whose brightest channel is below it are cleared.
    int32_t m_Threshold;
};
