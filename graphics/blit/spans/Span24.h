#pragma once

#include <cstdint>

// Span and row routines that write 24-bit (blue, green, red) and 32-bit (blue, green, red, alpha) pixels. L is the
// level of the opacity row given (its entry 255) and row[a] its entry for an alpha.

// Per channel, truncating toward zero: d + (s - d) * w / 256, which stops one step short of s at w = 255.
int32_t Lerp24(int32_t d, int32_t s, int32_t w);
// d + ((s - d) * w + 255) / 256: reaches s from below, stops short from above.
int32_t Lerp24Biased(int32_t d, int32_t s, int32_t w);

void SpanCopy24(uint8_t* destination, const uint8_t* source, int32_t count, const int32_t* opacityRow);
void SpanFill24(uint8_t* destination, uint32_t value, int32_t count, const int32_t* opacityRow);
void SpanAlpha24(uint8_t* destination, const uint8_t* source, const uint8_t* alpha, int32_t count,
                 const int32_t* opacityRow);
void SpanAlphaFill24(uint8_t* destination, uint32_t value, uint32_t alpha, int32_t count, const int32_t* opacityRow);
void SpanLevel24(uint8_t* destination, const uint8_t* source, int32_t count, const int32_t* opacityRow);
void SpanLevelFill24(uint8_t* destination, uint32_t value, int32_t count, const int32_t* opacityRow);
void SpanAlphaLevel24(uint8_t* destination, const uint8_t* source, const uint8_t* alpha, int32_t count,
                      const int32_t* opacityRow);
void SpanAlphaLevelFill24(uint8_t* destination, uint32_t value, uint32_t alpha, int32_t count,
                          const int32_t* opacityRow);

// 5-6-5 pixels expanded into 32-bit (alpha 255, or the alpha given) and 24-bit pixels.
void Span565To32(uint8_t* destination, const uint8_t* source, int32_t count, const int32_t* opacityRow);
void SpanFill565To32(uint8_t* destination, uint32_t value, int32_t count, const int32_t* opacityRow);
void Span565AlphaTo32(uint8_t* destination, const uint8_t* source, const uint8_t* alpha, int32_t count,
                      const int32_t* opacityRow);
void SpanFill565AlphaTo32(uint8_t* destination, uint32_t value, uint32_t alpha, int32_t count,
                          const int32_t* opacityRow);
void Span565To24(uint8_t* destination, const uint8_t* source, int32_t count, const int32_t* opacityRow);
void SpanFill565To24(uint8_t* destination, uint32_t value, int32_t count, const int32_t* opacityRow);
void Span565To24IgnoreAlpha(uint8_t* destination, const uint8_t* source, const uint8_t* alpha, int32_t count,
                            const int32_t* opacityRow);
void SpanFill565To24IgnoreAlpha(uint8_t* destination, uint32_t value, uint32_t alpha, int32_t count,
                                const int32_t* opacityRow);

// Rows of the plain-frame kernels; count is at least 1.
// Every pixel expanded with alpha 255 (a pixel 0 becomes opaque black).
void Rgb565RowTo32(uint8_t* destination, const uint8_t* source, int32_t count);
// A pixel 0 leaves the destination as it was.
void Rgb565KeyRowTo24(uint8_t* destination, const uint8_t* source, int32_t count);
// Alpha 253 and above copies, 0 skips, between blends by the alpha.
void BlendArgbRowTo24(uint8_t* destination, const uint8_t* source, int32_t count);
// Alpha 5 and below skips; e = row[a] above 250 copies, else blends by e.
void BlendArgbRowLevelTo24(uint8_t* destination, const uint8_t* source, int32_t count, const int32_t* opacityRow);
// e = row[a]: below 8 skips, above 247 copies all four bytes, else blends blue, green and red and clears the alpha.
void BlendArgbRowLevel32(uint8_t* destination, const uint8_t* source, int32_t count, const int32_t* opacityRow);
// The source times the tint colour (0xAARRGGBB), by b = (a * tint alpha) >> 8: below 8 skips, above 247 writes the
// tinted colour with alpha 0, else blends it in and keeps the destination's alpha.
void TintMultiplyRow32(uint8_t* destination, const uint8_t* source, int32_t count, uint32_t tint);
// Adds the tinted colour weighted by b (as above), saturating; the destination's alpha stays.
void TintAddRow32(uint8_t* destination, const uint8_t* source, int32_t count, uint32_t tint);

// A 32-bit pixel over a 5-6-5 one, by e = (source alpha * weight + 255) >> 8.
uint16_t BlendArgbOver565(uint16_t destination, uint32_t source, int32_t weight);
