#pragma once

#include <cstdint>

// Span routines that write 16-bit 5-6-5 frames (shapes in SpanShapes.h). The plain forms blend each pixel with
// BlendRGB565, which moves floor((s - d) * w / 32) (w / 64 on green) and so stops one step short of a brighter
// source; the four-pixel forms take a rounded weighted mean over groups of four pixels and reach the source at alpha
// 252 and above. Both pictures are kept: stored art was made with each. L is the level of the opacity row given
// (its entry 255), row[a] the row's entry for an alpha.

void SpanCopy16(uint8_t* destination, const uint8_t* source, int32_t count, const int32_t* opacityRow);
void SpanFill16(uint8_t* destination, uint32_t value, int32_t count, const int32_t* opacityRow);
void SpanAlpha16(uint8_t* destination, const uint8_t* source, const uint8_t* alpha, int32_t count,
                 const int32_t* opacityRow);
void SpanAlphaFill16(uint8_t* destination, uint32_t value, uint32_t alpha, int32_t count, const int32_t* opacityRow);
void SpanLevel16(uint8_t* destination, const uint8_t* source, int32_t count, const int32_t* opacityRow);
void SpanLevelFill16(uint8_t* destination, uint32_t value, int32_t count, const int32_t* opacityRow);
void SpanAlphaLevel16(uint8_t* destination, const uint8_t* source, const uint8_t* alpha, int32_t count,
                      const int32_t* opacityRow);
void SpanAlphaLevelFill16(uint8_t* destination, uint32_t value, uint32_t alpha, int32_t count,
                          const int32_t* opacityRow);

// Groups of four by the rounded mean, then the last count mod 4 pixels as the plain form above.
void SpanAlpha16Mmx(uint8_t* destination, const uint8_t* source, const uint8_t* alpha, int32_t count,
                    const int32_t* opacityRow);
void SpanAlphaFill16Mmx(uint8_t* destination, uint32_t value, uint32_t alpha, int32_t count, const int32_t* opacityRow);
void SpanLevel16Mmx(uint8_t* destination, const uint8_t* source, int32_t count, const int32_t* opacityRow);
void SpanLevelFill16Mmx(uint8_t* destination, uint32_t value, int32_t count, const int32_t* opacityRow);
// The groups weigh by (a * L) >> 8, the tail by row[a]: at L = 128 and a = 255 that is 127 against 128.
void SpanAlphaLevel16Mmx(uint8_t* destination, const uint8_t* source, const uint8_t* alpha, int32_t count,
                         const int32_t* opacityRow);
void SpanAlphaLevelFill16Mmx(uint8_t* destination, uint32_t value, uint32_t alpha, int32_t count,
                             const int32_t* opacityRow);

// The four-pixel blends over `groups` groups of four consecutive pixels; level and alpha count by their low byte.
void BlendRGB565QuadAlpha(uint8_t* destination, const uint8_t* source, const uint8_t* alpha, int32_t groups);
void BlendRGB565QuadLevel(uint8_t* destination, const uint8_t* source, uint32_t level, int32_t groups);
void BlendRGB565QuadAlphaLevel(uint8_t* destination, const uint8_t* source, const uint8_t* alpha, uint32_t level,
                               int32_t groups);
void TintRGB565Quad(uint8_t* destination, uint32_t color, uint32_t alpha, int32_t groups);

// A row of 5-6-5 pixels blended toward its source by the level: the plain form pixel by pixel, the four-pixel form
// in groups with the last 0 to 3 pixels plain. Shared by the kernels that blend whole frames at an opacity.
void BlendRowLevel565(uint8_t* destination, const uint8_t* source, int32_t count, int32_t level);
void BlendRowLevel565Quad(uint8_t* destination, const uint8_t* source, int32_t count, int32_t level);
