/*
 * Converts colours between red, green, blue and hue, lightness, saturation, once in floats and
 * once in integers. Both directions rest on the highest and lowest channel: the way in derives
 * lightness and saturation from them, the way back rebuilds them as m2 and m1 and reads each
 * channel off one hue curve, shifted by 120 degrees per channel.
 */
#include "graphics/frames/colours/HlsColor.h"

#include <algorithm>

namespace {

// The curve climbs from m1 to m2 over 0..60, stays at m2 up to 180, falls back by 240 and rests at
// m1. One wrap is enough, since a hue of 0..360 shifted by 120 stays within -120..480.
float HlsValue(float m1, float m2, float hue)
{
    if (hue > 360.0f)
        hue -= 360.0f;
    else if (hue < 0.0f)
        hue += 360.0f;
    if (hue < 60.0f)
        return m1 + (m2 - m1) * hue / 60.0f;
    if (hue < 180.0f)
        return m2;
    if (hue < 240.0f)
        return m1 + (m2 - m1) * (240.0f - hue) / 60.0f;
    return m1;
}

int32_t HslValue(int32_t m1, int32_t m2, int32_t hue)
{
    if (hue > 360)
        hue -= 360;
    else if (hue < 0)
        hue += 360;
    // The fraction of the slope is taken in 1/256 steps before it is scaled: hue 19 gives 81, and
    // with m1 51 and m2 199 the result is 51 + 46 = 97.
    if (hue < 60)
        return m1 + (hue * 256 / 60) * (m2 - m1) / 256;
    if (hue < 180)
        return m2;
    if (hue < 240)
        return m1 + ((240 - hue) * 256 / 60) * (m2 - m1) / 256;
    return m1;
}

} // namespace

void RgbToHls(float red, float green, float blue, float& hue, float& saturation, float& lightness)
{
    const float high = std::max({red, green, blue});
    const float low = std::min({red, green, blue});
    lightness = (high + low) / 2.0f;
    // Greys leave here because both d and, for white, the saturation divisor would be zero.
    if (high == low) {
        saturation = 0.0f;
        hue = 0.0f;
        return;
    }
    const float d = high - low;
    saturation = lightness <= 0.5f ? d / (high + low) : d / (2.0f - high - low);
    // The highest channel picks the third of the circle, the other two the offset in it. For 1, 0,
    // 0.5 the hue is -0.5, then -30 degrees, wrapped to 330.
    if (red == high)
        hue = (green - blue) / d;
    else if (green == high)
        hue = 2.0f + (blue - red) / d;
    else
        hue = 4.0f + (red - green) / d;
    hue *= 60.0f;
    if (hue < 0.0f)
        hue += 360.0f;
}

void HlsToRgb(float hue, float saturation, float lightness, float& red, float& green, float& blue)
{
    if (saturation == 0.0f) {
        red = green = blue = lightness;
        return;
    }
    const float m2 =
        lightness <= 0.5f ? lightness * (1.0f + saturation) : lightness + saturation - lightness * saturation;
    const float m1 = 2.0f * lightness - m2;
    red = HlsValue(m1, m2, hue + 120.0f);
    green = HlsValue(m1, m2, hue);
    blue = HlsValue(m1, m2, hue - 120.0f);
}

void RgbToHslInt(int32_t red, int32_t green, int32_t blue, int32_t& lightness, int32_t& saturation, int32_t& hue)
{
    const int32_t high = std::max({red, green, blue});
    const int32_t low = std::min({red, green, blue});
    lightness = (high + low) / 2;
    if (high == low) {
        saturation = 0;
        hue = 0;
        return;
    }
    // For 200, 100, 50 the lightness is 125, f is 250 and d 150, so saturation is 153 and hue 85
    // steps, or 19 degrees. A pure 255, 0, 0 reaches saturation 256.
    const int32_t f = lightness > 128 ? 512 - high - low : high + low;
    const int32_t d = high - low;
    // A channel above 255 could make f zero; such colours count as fully saturated rather than divide by zero.
    saturation = f > 0 ? d * 256 / f : 256;
    // Sixths of the circle in 1/256 steps.
    if (red == high)
        hue = (green - blue) * 256 / d;
    else if (green == high)
        hue = (blue - red) * 256 / d + 512;
    else
        hue = (red - green) * 256 / d + 1024;
    hue = hue * 60 / 256;
    if (hue < 0)
        hue += 360;
}

void HslToRgbInt(int32_t lightness, int32_t saturation, int32_t hue, int32_t& red, int32_t& green, int32_t& blue)
{
    if (saturation == 0) {
        red = green = blue = lightness;
        return;
    }
    // The split at 128 must match the one in RgbToHslInt. Lightness 125, saturation 153 and hue 19
    // give m2 199 and m1 51, hence 199, 97, 51: truncation makes the round trip slightly lossy.
    const int32_t m2 =
        lightness > 128 ? saturation + lightness - lightness * saturation / 256 : lightness * (saturation + 256) / 256;
    const int32_t m1 = 2 * lightness - m2;
    red = HslValue(m1, m2, hue + 120);
    green = HslValue(m1, m2, hue);
    blue = HslValue(m1, m2, hue - 120);
}
