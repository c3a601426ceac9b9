#pragma once

#include <cstdint>

// The "Transparent Mask" rule of a 32-bit pixel over a 32-bit pixel: alpha below 4 skips, 251 and above copies all
// four bytes; between, every channel, alpha included, moves floor((s - d) * (a >> 1) / 128) toward the source. At a
// level the alpha is first (a * level) >> 8.
void BlendArgbPixel32(uint8_t* d, const uint8_t* s, int32_t level, bool atLevel);

// The rule over a row of `width` pixels, in the widest vector form the processor info allows (GetVectorForm); every
// form leaves the same bytes as the pixel rule.
void BlendArgbRow32(uint8_t* d, const uint8_t* s, int32_t width, int32_t level, bool atLevel);
