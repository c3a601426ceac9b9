#pragma once

#include "graphics/frames/colours/Color.h"

// The colour of a hue (degrees), lightness and saturation (0 to 1) in the HLS model, each channel times 255 and
// truncated; opaque.
CColor HlsToColor(float hue, float lightness, float saturation);
