#include "editor/colours/HlsColor.h"

#include <cmath>

namespace {

float HueToChannel(float m1, float m2, float hue)
{
    hue = std::fmod(hue, 360.0f);
    if (hue < 0.0f)
        hue += 360.0f;
    if (hue < 60.0f)
        return m1 + (m2 - m1) * hue / 60.0f;
    if (hue < 180.0f)
        return m2;
    if (hue < 240.0f)
        return m1 + (m2 - m1) * (240.0f - hue) / 60.0f;
    return m1;
}

int32_t ToByte(float channel)
{
    const int32_t value = static_cast<int32_t>(channel * 255.0f);
    return value < 0 ? 0 : (value > 255 ? 255 : value);
}

} // namespace

CColor HlsToColor(float hue, float lightness, float saturation)
{
    float red = lightness;
    float green = lightness;
    float blue = lightness;
    if (saturation != 0.0f) {
        const float m2 = lightness <= 0.5f ? lightness * (1.0f + saturation)
                                           : lightness + saturation - lightness * saturation;
        const float m1 = 2.0f * lightness - m2;
        red = HueToChannel(m1, m2, hue + 120.0f);
        green = HueToChannel(m1, m2, hue);
        blue = HueToChannel(m1, m2, hue - 120.0f);
    }
    CColor color;
    color.SetRGBA(ToByte(red), ToByte(green), ToByte(blue), 255);
    return color;
}
