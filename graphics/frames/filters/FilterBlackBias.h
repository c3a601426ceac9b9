#pragma once

#include "graphics/frames/filters/FrameFilter.h"

// Makes dark pixels transparent: below a brightness of 40 for 8-bit output, and elsewhere by taking each visible
// pixel's brightest channel as its alpha (images drawn on black become glows).
class CFilterBlackBias : public CFrameFilter {
public:
    CFilterBlackBias() : CFrameFilter(kFilterBlackBias) {}

    std::unique_ptr<CFrameFilter> CreateNew() const override { return std::make_unique<CFilterBlackBias>(); }
    [[nodiscard]] bool Apply(CFrame& frame, const CRect& rect) override;
};
