#pragma once

#include <cstdint>

// Blends of 5-6-5 and 32-bit pixels toward a colour by an 8-bit alpha, shared by the frame fills and the blit
// kernels. Right shifts of negative differences give the floor.

// Each channel: d + ((c - d) * (A >> 3)) >> 5 on the 5-bit channels, d + ((c - d) * (A >> 2)) >> 6 on green.
uint16_t BlendRGB565(uint16_t destination, uint16_t color, uint8_t alpha);
void BlendRGB565Run(uint16_t* pixels, uint16_t color, uint8_t alpha, int32_t count);
// Groups of four pixels take a rounded weighted mean (which reaches the colour at alpha 252 and above, where
// BlendRGB565 stops a step short); the last 0 to 3 pixels take BlendRGB565.
uint16_t TintRGB565Pixel(uint16_t destination, uint16_t color, uint8_t alpha);
void TintRGB565Run(uint16_t* pixels, uint16_t color, uint8_t alpha, int32_t count);
// Every channel of each pixel, alpha included, becomes d + (((c - d) * (A >> 1)) >> 7), A the colour's alpha byte.
void BlendBGRA32Run(uint32_t* pixels, int32_t count, uint32_t colorWord);
