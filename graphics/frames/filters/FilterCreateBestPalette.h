#pragma once

#include "graphics/frames/filters/FrameFilter.h"

// Builds 254 colours for a frame that carries a palette, in its entries 1 to 254, by median cut.
class CFilterCreateBestPalette : public CFrameFilter {
public:
    CFilterCreateBestPalette() : CFrameFilter(kFilterCreateBestPalette) {}

    std::unique_ptr<CFrameFilter> CreateNew() const override { return std::make_unique<CFilterCreateBestPalette>(); }
    [[nodiscard]] bool Apply(CFrame& frame, const CRect& rect) override;
};
