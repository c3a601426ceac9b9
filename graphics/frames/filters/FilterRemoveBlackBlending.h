#pragma once

#include "graphics/frames/filters/FrameFilter.h"

// Undoes blending against black: translucent colours become the straight colours they were before.
class CFilterRemoveBlackBlending : public CFrameFilter {
public:
    CFilterRemoveBlackBlending() : CFrameFilter(kFilterRemoveBlackBlending) {}

    std::unique_ptr<CFrameFilter> CreateNew() const override { return std::make_unique<CFilterRemoveBlackBlending>(); }
    [[nodiscard]] bool Apply(CFrame& frame, const CRect& rect) override;
};
