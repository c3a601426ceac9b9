/*
 * Turns hue, lightness and saturation into a byte colour by way of floating-point RGB.
 */
#include "editor/colours/HlsColor.h"

#include "graphics/frames/colours/HlsColor.h"

#include <algorithm>

namespace {

int32_t ToByte(float channel)
{
    // The cast cuts the fraction, so 0.5 gives 127, not 128.
    return std::clamp(static_cast<int32_t>(channel * 255.0f), 0, 255);
}

} // namespace

CColor HlsToColor(float hue, float lightness, float saturation)
{
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
    // HlsToRgb takes saturation before lightness, the reverse of this function's own order.
    HlsToRgb(hue, saturation, lightness, red, green, blue);
    CColor color;
    color.SetRGBA(ToByte(red), ToByte(green), ToByte(blue), 255);
    return color;
}
