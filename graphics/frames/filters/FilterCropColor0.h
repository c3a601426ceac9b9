#pragma once

#include "graphics/frames/filters/FrameFilter.h"

// Crops the frame to the pixels that count (GetContentBounds), leaving the picture where it was relative to the hot
// spot. A frame with no such pixel becomes empty.
class CFilterCropColor0 : public CFrameFilter {
public:
    CFilterCropColor0() : CFrameFilter(kFilterCropColor0) {}

    std::unique_ptr<CFrameFilter> CreateNew() const override { return std::make_unique<CFilterCropColor0>(); }
    [[nodiscard]] bool Apply(CFrame& frame, const CRect& rect) override;
};
