#pragma once

#include "graphics/frames/filters/FrameFilter.h"

// Clears alpha too faint to see on 32-bit frames, so those pixels stop counting as content.
class CFilterRemoveDeadAlpha : public CFrameFilter {
public:
    explicit CFilterRemoveDeadAlpha(int32_t threshold) : CFrameFilter(kFilterRemoveDeadAlpha), m_Threshold(threshold) {}

    std::unique_ptr<CFrameFilter> CreateNew() const override
    {
        return std::make_unique<CFilterRemoveDeadAlpha>(m_Threshold);
    }
    [[nodiscard]] bool Apply(CFrame& frame, const CRect& rect) override;
    int32_t GetThreshold() const { return m_Threshold; }

private:
    // Alpha below it becomes 0.
    int32_t m_Threshold;
};
