#pragma once

#include "graphics/frames/filters/FrameFilter.h"

#include <cstdint>

// The load filter that turns a plain frame into run-length planes (see RunLengthEncoder.h): mode 0 the five bands by
// opacity, mode 1 an opaque plane and translucent planes. It aims at the depth the chain converts to after it, and
// dithers when that conversion does.
class CFilterRLEColor0 : public CFrameFilter {
public:
    explicit CFilterRLEColor0(int32_t mode);

    std::unique_ptr<CFrameFilter> CreateNew() const override;
    [[nodiscard]] bool Apply(CFrame& frame, const CRect& rect) override;

    int32_t GetMode() const { return m_Mode; }

private:
    int32_t m_Mode;
};
