#pragma once

#include <cstdint>

// Rows of 32-bit pixels whose blue, green and red come from a source while the destination keeps its alpha, as
// "Normal Scale" writes them. In the widest vector form the processor info allows (GetVectorForm); every form
// leaves the same bytes, and the ranges must not overlap.

// Pixel i's colour from source pixel i, in the form the processor info allows now: a caller that copies many rows
// asks once.
using ColourRowCopy = void (*)(uint32_t* d, const uint32_t* s, int32_t width);
ColourRowCopy GetColourRowCopy();
// Pixel i's colour from source pixel columns[i].
void CopySampledColourRow32(uint32_t* d, const uint32_t* s, const int32_t* columns, int32_t width);
