#pragma once

#include <cstdint>

class CPalette;

// Span routines whose source is 8-bit palette indices (shapes in SpanShapes.h). In the lookups d is the destination
// byte, s the source byte and v the fill value's low byte; A and B are the 8-bit blend tables.
void SpanCopy8(uint8_t* destination, const uint8_t* source, int32_t count, const int32_t* opacityRow);
void SpanFill8(uint8_t* destination, uint32_t value, int32_t count, const int32_t* opacityRow);
// d = A[d][s]
void SpanLookupA8(uint8_t* destination, const uint8_t* source, int32_t count, const int32_t* opacityRow);
// d = A[d][v]
void SpanLookupFillA8(uint8_t* destination, uint32_t value, int32_t count, const int32_t* opacityRow);
// d = B[d][s]
void SpanLookupB8(uint8_t* destination, const uint8_t* source, int32_t count, const int32_t* opacityRow);
// d = B[d][v]
void SpanLookupFillB8(uint8_t* destination, uint32_t value, int32_t count, const int32_t* opacityRow);
// d = B[s][d]
void SpanLookupBSrcFirst8(uint8_t* destination, const uint8_t* source, int32_t count, const int32_t* opacityRow);
// d = B[v][d]
void SpanLookupFillBSrcFirst8(uint8_t* destination, uint32_t value, int32_t count, const int32_t* opacityRow);
// d = A[s][d]
void SpanLookupASrcFirst8(uint8_t* destination, const uint8_t* source, int32_t count, const int32_t* opacityRow);
// d = A[v][d]
void SpanLookupFillASrcFirst8(uint8_t* destination, uint32_t value, int32_t count, const int32_t* opacityRow);

// Into 16-bit frames through the 16-bit palette table; index 0 converts like any other.
void SpanPal8To16(uint8_t* destination, const uint8_t* source, int32_t count, const int32_t* opacityRow);
void SpanPalFill8To16(uint8_t* destination, uint32_t value, int32_t count, const int32_t* opacityRow);

// Rows into 24- and 32-bit frames through 256 colour triples (blue, green, red); index 0 leaves the destination
// pixel as it was, every other index writes its colour (and alpha 255 into a 32-bit pixel).
void PalKeyRowTo24(uint8_t* destination, const uint8_t* source, int32_t count, const uint8_t* palette);
void PalKeyRowTo32(uint8_t* destination, const uint8_t* source, int32_t count, const uint8_t* palette);

// The two blend tables of 256 x 256 bytes, entry [x][y] at byte x * 256 + y, held as palette records. Nothing in
// the engine fills them yet: while a table has no data the lookups that need it draw nothing.
CPalette& GetBlendTableA();
CPalette& GetBlendTableB();
