#include "platform/gpu/software/SpanBlend.h"

#include "platform/gpu/software/PixelLanes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace platform;

namespace {

// One pixel by the lanes: the texel times the colour, then Over or Additive into the opaque target.
uint32_t BlendPixel(uint32_t target, uint32_t texel, const uint32_t colour[4], bool modulate, BlendMode blend)
{
    uint64_t source = ExpandLanes(texel);
    if (modulate) {
        uint64_t scaled = 0;
        for (int channel = 0; channel < 4; ++channel)
            scaled |= ScaleLanes((source >> (16 * channel)) & 0xFFu, colour[channel]) << (16 * channel);
        source = scaled;
    }
    uint64_t kept = ExpandLanes(target);
    if (blend == BlendMode::Over)
        kept = ScaleLanes(kept, 255 - static_cast<uint32_t>(source >> 48));
    return PackLanes(AddLanesSaturated(source, kept)) | 0xFF000000u;
}

std::vector<uint32_t> Pseudorandom(size_t count, uint32_t seed)
{
    std::vector<uint32_t> values(count);
    for (uint32_t& value : values) {
        seed = seed * 1103515245u + 12345u;
        value = seed ^ (seed >> 13);
    }
    return values;
}

} // namespace

// Every run length below, at and past the four- and eight-pixel steps, from several alignments, in each form this
// processor runs, against the per-pixel lanes: white, white at an opacity and tinted colours, modulated or not, Over
// and Additive. The texels include alphas 0 and 255 and saturating sums.
TEST(SpanBlend, EveryFormDrawsThePixelsOfThePerPixelLanes)
{
    std::vector<SpanForm> forms = {SpanForm::Sse2};
    if (GetSpanForm() == SpanForm::Avx2)
        forms.push_back(SpanForm::Avx2);
    std::vector<uint32_t> texels = Pseudorandom(80, 5);
    texels[1] = 0;
    texels[2] = 0xFFFFFFFFu;
    texels[3] = 0x00FFFFFFu;
    texels[9] = 0xFF102030u;
    const std::vector<uint32_t> background = Pseudorandom(80, 17);
    // Where the run starts in the row and in the texels, in pixels: the vector steps meet every alignment.
    struct Start { size_t pixel, texel; } const starts[] = {{0, 0}, {1, 3}, {3, 2}, {7, 5}};
    const uint32_t colours[][4] = {{255, 255, 255, 255}, {128, 128, 128, 128}, {255, 0, 64, 200}, {1, 2, 3, 0}};
    for (const SpanForm form : forms) {
        for (const auto& colour : colours) {
            for (const bool modulate : {true, false}) {
                for (const BlendMode blend : {BlendMode::Over, BlendMode::Additive}) {
                    for (const Start& start : starts) {
                        for (const int count : {0, 1, 3, 4, 5, 7, 8, 9, 15, 16, 17, 64, 69}) {
                            // The run is drawn inside a longer row whose ends must stay as they were.
                            std::vector<uint32_t> pixels = background;
                            std::vector<uint32_t> expected = background;
                            for (size_t i = 0; i < static_cast<size_t>(count); ++i)
                                expected[start.pixel + i] = BlendPixel(background[start.pixel + i],
                                                                       texels[start.texel + i], colour, modulate, blend);
                            BlendSpan(pixels.data() + start.pixel, texels.data() + start.texel, count, colour,
                                      modulate, blend, form);
                            ASSERT_EQ(pixels, expected)
                                << "form " << static_cast<int>(form) << ", colour " << colour[0] << "," << colour[1]
                                << "," << colour[2] << "," << colour[3] << ", modulate " << modulate << ", blend "
                                << static_cast<int>(blend) << ", count " << count << ", from " << start.pixel << ","
                                << start.texel;
                        }
                    }
                }
            }
        }
    }
}
