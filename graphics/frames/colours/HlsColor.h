#pragma once

#include <cstdint>

// The hue-lightness-saturation model of Foley and van Dam: channels 0..1, hue in degrees 0..360.
void RgbToHls(float red, float green, float blue, float& hue, float& saturation, float& lightness);
void HlsToRgb(float hue, float saturation, float lightness, float& red, float& green, float& blue);

// The integer form the hue remapper works in: channels, lightness and saturation 0..255, hue in whole degrees
// 0..359; every division truncates toward zero, which decides the edges of hue windows.
void RgbToHslInt(int32_t red, int32_t green, int32_t blue, int32_t& lightness, int32_t& saturation, int32_t& hue);
void HslToRgbInt(int32_t lightness, int32_t saturation, int32_t hue, int32_t& red, int32_t& green, int32_t& blue);
