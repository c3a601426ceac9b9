#pragma once

#include "graphics/frames/colours/ColorHistogram.h"

#include <cstdint>

// Up to `count` colours for the histogram's pixels, written blue, green, red from `palette` on, by splitting the
// colour cube into boxes where the split lowers the squared error most. `made` receives the number written.
// Answers 0, or 1 when the working memory could not be had (nothing written).
int32_t QuantizeMedianCut(const int32_t* histogram, int32_t count, uint8_t* palette, int32_t* made);
