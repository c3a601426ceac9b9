#pragma once

#include "core/strings/JString.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "text/overlays/FrameOverlay.h"

#include <cstdint>

// A child overlay slid along an offset by the fraction value / range of two substituted numbers, kept between a
// minimum and a maximum fraction: a needle or a marker that travels with a figure.
class COffsetScaledAmountFrameOverlay : public CFrameOverlay {
    TATTERLY_DECLARE_CLASS(COffsetScaledAmountFrameOverlay)

public:
    COffsetScaledAmountFrameOverlay();
    ~COffsetScaledAmountFrameOverlay() override;

    void Draw(CFrameOverlayDrawParams& params) override;
    void Offset(int32_t dx, int32_t dy) override;

    // value / range (0 for a range of 0), raised to the smaller of the two limits, else held below the maximum.
    float GetFraction(const CTextSubstitutionList* substitutions) const;

    CJString m_Value;
    CJString m_Range;
    float m_Min = 0.0f;
    float m_Max = 1.0f;
    // Pixels at a fraction of 1.
    CFrameInterface::CFloatPoint m_Offset;
    CFrameOverlay* m_Child = nullptr;
};
