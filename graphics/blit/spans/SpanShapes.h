#pragma once

#include <cstdint>

// The four call shapes of span routines. A span is one run of consecutive pixels of one row; pointers step by their
// own element size (1 byte for 8-bit values and alpha bytes, 2, 3 or 4 for 16-, 24- and 32-bit pixels). A fill value
// uses only the pixel's own low bytes; an alpha argument only its low 8 bits. The opacity row is the blit's own row
// of the opacity table (GetOpacityRow of its level): the routines that draw at a level read it, the others take
// any row, null included.
using SpanLiteral = void (*)(uint8_t* destination, const uint8_t* source, int32_t count, const int32_t* opacityRow);
using SpanFill = void (*)(uint8_t* destination, uint32_t value, int32_t count, const int32_t* opacityRow);
using SpanLiteralAlpha = void (*)(uint8_t* destination, const uint8_t* source, const uint8_t* alpha, int32_t count,
                                  const int32_t* opacityRow);
using SpanFillAlpha = void (*)(uint8_t* destination, uint32_t value, uint32_t alpha, int32_t count,
                               const int32_t* opacityRow);
