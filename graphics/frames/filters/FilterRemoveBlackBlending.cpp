#include "graphics/frames/filters/FilterRemoveBlackBlending.h"

#include "graphics/frames/frame/PlainPixels.h"

#include <algorithm>

bool CFilterRemoveBlackBlending::Apply(CFrame& frame, const CRect&)
{
    if (frame.GetBitDepth() != 32)
        return false;
    ForEachPlainPixel(frame, [](uint8_t* pixel) {
        const uint8_t alpha = pixel[3];
        if (alpha == 0 || alpha == 255)
            return;
        // The factor is single precision on purpose: stored pictures were made with it (blue 64 at alpha 128 gives
        // 127, where the exact factor gives 128). The divisions by it are carried out wider.
        float f = static_cast<float>(alpha) / 255.0f;
        for (const int32_t channel : {2, 1, 0}) {
            if (static_cast<double>(pixel[channel]) / f > 255.0)
                f = static_cast<float>(pixel[channel]) / 255.0f;
        }
        for (int32_t channel = 0; channel < 3; ++channel) {
            if (f <= 0.0f) {
                pixel[channel] = 0;
                continue;
            }
            const double straight = static_cast<double>(pixel[channel]) / f + 0.5;
            pixel[channel] = static_cast<uint8_t>(std::min(static_cast<int32_t>(straight), 255));
        }
    });
    return true;
}
