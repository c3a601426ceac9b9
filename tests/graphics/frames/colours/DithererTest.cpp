#include "graphics/frames/colours/Ditherer.h"

#include "graphics/frames/colours/Palette.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// A palette of the given colours from entry 1 on (the rest black), with its lazily filled lookup table.
struct PaletteWithTable {
    CPalette palette;
    CPalette table;

    explicit PaletteWithTable(const std::vector<int32_t>& greys)
    {
        palette.SetType(EPaletteType::Colours);
        std::memset(palette.GetData(), 0, 768);
        for (size_t i = 0; i < greys.size(); ++i)
            std::memset(palette.GetData() + 3 * (i + 1), greys[i], 3);
        table.SetType(EPaletteType::Nearest555);
        std::memset(table.GetData(), 0, static_cast<size_t>(table.GetDataSize()));
        table.SetLinkedPalette(&palette);
    }
};

std::vector<int32_t> DitherRows(PaletteWithTable& colors, int32_t width, const std::vector<int32_t>& greys)
{
    CDitherer ditherer(width, 0.5f, &colors.palette, &colors.table);
    std::vector<int32_t> indices;
    for (const int32_t grey : greys) {
        const float value = static_cast<float>(grey) / 255.0f;
        indices.push_back(ditherer.DitherPixel(value, value, value));
    }
    return indices;
}

} // namespace

TEST(Ditherer, SpreadsErrorsWithinTheLimit)
{
    struct Case {
        const char* name;
        std::vector<int32_t> palette;
        int32_t width;
        std::vector<int32_t> greys;
        std::vector<int32_t> expected;
    } const cases[] = {
        {"a colour on an entry stays on it", {0, 100, 200}, 3, {100, 100, 100, 100, 100, 100}, {2, 2, 2, 2, 2, 2}},
        // Grey 60 takes 100; 7/16 of the 40 over is taken from the next pixel, which then lies nearer black.
        {"the error goes to the next pixel", {0, 100}, 2, {60, 60}, {2, 1}},
        // 5/16 of the first pixel's error reaches the pixel below it, which then lies nearer black.
        {"the error goes to the row below", {0, 100}, 2, {60, 0, 60, 60}, {2, 1, 1, 2}},
        // Mid grey is further than the strength from both black and white: each pixel is chosen again from the
        // wanted colour alone, so no pattern forms.
        {"a choice beyond the strength is made again without error", {0, 255}, 2, {128, 128, 128, 128}, {2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        PaletteWithTable colors(c.palette);
        EXPECT_EQ(DitherRows(colors, c.width, c.greys), c.expected) << c.name;
    }
}

TEST(Ditherer, EndPixelAsksOnceForAnotherChoice)
{
    CDitherer ditherer(4, 0.5f, nullptr, nullptr);
    ditherer.BeginPixel(0.5f, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(ditherer.GetAdjustedRed(), 0.5f);
    EXPECT_TRUE(ditherer.EndPixel(1.0f, 1.0f, 1.0f));
    EXPECT_FALSE(ditherer.EndPixel(1.0f, 1.0f, 1.0f));
    // 7/16 of the 0.5 overshoot is taken from the next pixel.
    ditherer.BeginPixel(0.5f, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(ditherer.GetAdjustedGreen(), 0.5f - 7.0f * 0.5f / 16.0f);
    EXPECT_FALSE(ditherer.EndPixel(0.25f, 0.25f, 0.25f));
}
