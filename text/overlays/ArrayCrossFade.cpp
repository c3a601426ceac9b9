/*
 * Splits a number into a whole part, which picks the picture drawn solid, and a fraction, which
 * sets the opacity of the next picture drawn over it. The caller supplies the pictures through an
 * interface, so the arithmetic does not depend on what the entries are.
 */
#include "text/overlays/ArrayCrossFade.h"

#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Frame.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayLookups.h"
#include "text/overlays/FrameOverlayTransformScope.h"

#include <algorithm>
#include <cmath>

void DrawArrayCrossFade(CFrameOverlayDrawParams& params, const CRect::CPoint& position, float value,
                        CArrayCrossFadePictures& pictures)
{
    if (!params.m_pTarget)
        return;
    // A text that reads as no number, or as a negative one, shows nothing.
    if (!(value >= 0.0f))
        value = 0.0f;
    const int32_t count = pictures.GetCount();
    const CFrameInterface::CFloatPoint center{static_cast<float>(position.m_X), static_cast<float>(position.m_Y)};
    // A named local, so it lives until the function returns and covers both draws.
    const CFrameOverlayTransformScope transform(params, center, CFrameOverlayTransformScope::EOpacity::kAsColor,
                                                !IsLevelEditorOpenForOverlays());
    const float whole = std::floor(value);
    const float fraction = std::clamp(value - whole, 0.0f, 1.0f);
    // Compared as floats, so a value past the 32-bit range still shows the last entry.
    if (whole > 0.0f && count > 0) {
        // With 3 entries, 2.25 shows entry 1 and 7.0 shows entry 2. The test comes before the cast
        // because converting a float beyond the int32_t range is undefined.
        const int32_t shown = whole - 1.0f >= static_cast<float>(count - 1) ? count - 1 : static_cast<int32_t>(whole) - 1;
        pictures.DrawWhole(*params.m_pTarget, shown, position.m_X, position.m_Y);
    }
    // With 3 entries, 2.25 fades entry 2 in at an alpha of about 64; from 3.0 on, no entry is left
    // to fade.
    if (whole < static_cast<float>(count) && fraction > 0.0f) {
        if (CFrame* const fading = pictures.GetFadingFrame(static_cast<int32_t>(whole))) {
            CColor color;
            color.SetRGBA(255, 255, 255, static_cast<uint8_t>(RoundFloatToInt(fraction * 255.0f)));
            CBlitXParams fade(fading, static_cast<float>(position.m_X), static_cast<float>(position.m_Y), 0.0f, 1.0f,
                              1.0f, color, 0, 0.0f, 0.0f, true);
            params.m_pTarget->Render(fade);
        }
    }
}
