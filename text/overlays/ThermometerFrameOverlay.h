#pragma once

#include "core/localisation/LocalizedString.h"
#include "core/strings/JString.h"
#include "graphics/frames/frame/Rect.h"
#include "text/overlays/FrameOverlay.h"

#include <cstdint>

// A bar gauge: a fill sequence over a background, cut to the fraction value / range of its two substituted numbers,
// from the left, or from the bottom when vertical. In the editor it sweeps from empty to full once a second.
class CThermometerFrameOverlay : public CFrameOverlay {
    TATTERLY_DECLARE_CLASS(CThermometerFrameOverlay)

public:
    CThermometerFrameOverlay();
    ~CThermometerFrameOverlay() override;

    // Ignores the record's transform and opacity.
    void Draw(CFrameOverlayDrawParams& params) override;
    void Offset(int32_t dx, int32_t dy) override;

    // The part of the bar filled with these substitutions: value / range within 0 to 1, 0 for a range of 0.
    float GetFraction(const CTextSubstitutionList* substitutions) const;

    CJString m_Value;
    CJString m_Range;
    // Indices into the sequence list; 0 is no background.
    int32_t m_Background = 0;
    int32_t m_Fill = 0;
    CRect::CPoint m_Position;
    bool m_Vertical = false;
    // Kept in files; the bar does not show it.
    CLocalizedString m_ToolTip;
};
