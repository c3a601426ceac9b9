#pragma once

#include "platform/gpu/GpuDevice.h"

#include <emmintrin.h>

#include <cstdint>

namespace platform {

// One run of back-buffer pixels drawn with one vertex colour (blue, green, red, alpha bytes): each source pixel is
// its texel times the colour, channel by channel (c x f / 255 rounded to nearest), or the texel as it is where
// `modulate` is false; Over scales what is there by 255 less the source alpha the same way, and the two are summed,
// each channel stopped at 255. The back buffer keeps no alpha of its own: every pixel stored is opaque. The same
// bytes as the per-pixel lanes of PixelLanes.h in either form: SSE2, four pixels a step, or AVX2, eight.
enum class SpanForm { Sse2, Avx2 };
// The widest form this processor runs.
SpanForm GetSpanForm();
void BlendSpan(uint32_t* pixels, const uint32_t* texels, int count, const uint32_t colour[4], bool modulate,
               BlendMode blend, SpanForm form = GetSpanForm());

// BlendSpan made ready for one colour, blend and form, for the many runs of one triangle or sprite: the run's code and
// the colour's factors are chosen once, and each run is one call.
class SpanBlender {
public:
    SpanBlender(const uint32_t colour[4], bool modulate, BlendMode blend, SpanForm form = GetSpanForm());
    void Blend(uint32_t* pixels, const uint32_t* texels, int count) const { m_Run(pixels, texels, count, m_Factors); }

private:
    using Run = void (*)(uint32_t* pixels, const uint32_t* texels, int count, __m128i factors);
    Run m_Run;
    __m128i m_Factors;
};

} // namespace platform
