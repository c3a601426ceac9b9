#pragma once

#include "graphics/frames/filters/FrameFilter.h"

// Puts the hot spot in the middle of the frame as it was loaded, so a later crop keeps that point.
class CFilterCenterHotSpot : public CFrameFilter {
public:
    CFilterCenterHotSpot() : CFrameFilter(kFilterCenterHotSpot) {}

    std::unique_ptr<CFrameFilter> CreateNew() const override { return std::make_unique<CFilterCenterHotSpot>(); }
    [[nodiscard]] bool Apply(CFrame& frame, const CRect& rect) override;
};
