#include "graphics/frames/colours/Palette.h"

#include "graphics/blit/BlitTables.h"
#include "graphics/frames/colours/MedianCut.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct Rgb {
    int32_t red;
    int32_t green;
    int32_t blue;
};

void SetEntry(CPalette& palette, int32_t index, const Rgb& color)
{
    uint8_t* entry = palette.GetData() + 3 * index;
    entry[0] = static_cast<uint8_t>(color.blue);
    entry[1] = static_cast<uint8_t>(color.green);
    entry[2] = static_cast<uint8_t>(color.red);
}

// Every entry a mid grey, so no search stops early on an untouched entry.
void MakeGreyPalette(CPalette& palette)
{
    palette.SetType(EPaletteType::Colours);
    for (int32_t i = 0; i < 256; ++i)
        SetEntry(palette, i, {128, 128, 128});
}

Rgb ColorOf(const CPalette& palette, int32_t index)
{
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    palette.GetColor(index, red, green, blue);
    return {red, green, blue};
}

} // namespace

TEST(Palette, FindNearestWeighsGreenOverRedOverBlue)
{
    CPalette palette;
    MakeGreyPalette(palette);
    // Each entry is 20 off the colour in one channel: green costs 59 x 400, red 30 x 400, blue 11 x 400.
    SetEntry(palette, 40, {200, 220, 200});
    SetEntry(palette, 41, {220, 200, 200});
    SetEntry(palette, 42, {200, 200, 220});
    struct Case {
        int32_t first;
        int32_t end;
        int32_t expected;
    } const cases[] = {{1, 255, 42}, {40, 42, 41}, {40, 41, 40}, {43, 255, 43}};
    for (const Case& c : cases)
        EXPECT_EQ(palette.FindNearest(200, 200, 200, c.first, c.end), c.expected)
            << "first " << c.first << " end " << c.end;
}

TEST(Palette, KeyedTablesAnswerTheirEntryAndTheLazyTableAsksItsPaletteOnce)
{
    CPalette colors;
    MakeGreyPalette(colors);
    SetEntry(colors, 9, {255, 0, 0});
    CPalette lazy;
    lazy.SetType(EPaletteType::Nearest555);
    for (int32_t i = 0; i < lazy.GetDataSize(); ++i)
        lazy.GetData()[i] = 0;
    lazy.SetLinkedPalette(&colors);
    EXPECT_EQ(lazy.FindNearest(250, 0, 0, 0, 0), 9);
    EXPECT_EQ(lazy.GetData()[PackRGB555(250, 0, 0)], 9);
    // The answer is kept: a later change of the palette does not reach a known key.
    SetEntry(colors, 9, {0, 0, 255});
    EXPECT_EQ(lazy.FindNearest(250, 0, 0, 0, 0), 9);

    CPalette by565;
    by565.SetType(EPaletteType::Table565Twin);
    by565.GetData()[PackRGB565(0, 255, 0)] = 42;
    EXPECT_EQ(by565.FindNearest(0, 255, 0, 0, 0), 42);
    CPalette remap;
    remap.SetType(EPaletteType::Remap);
    EXPECT_EQ(remap.FindNearest(10, 10, 10, 0, 256), 0);
}

TEST(Palette, BestPaletteKeepsBlackAndWhiteAroundTheQuantizedColours)
{
    std::vector<int32_t> histogram(kColorHistogramCells, 0);
    histogram[GetColorHistogramCell(200, 100, 40)] = 5;
    CPalette palette;
    ASSERT_TRUE(palette.BuildBestPalette(histogram.data(), 1, 254));
    EXPECT_EQ(palette.GetType(), EPaletteType::Colours);
    const Rgb black = ColorOf(palette, 0);
    const Rgb only = ColorOf(palette, 1);
    const Rgb unused = ColorOf(palette, 2);
    const Rgb white = ColorOf(palette, 255);
    EXPECT_EQ(black.red + black.green + black.blue, 0);
    // The cell's colour: the 6-bit coordinate times 4, rounded.
    EXPECT_EQ(only.red, 200);
    EXPECT_EQ(only.green, 100);
    EXPECT_EQ(only.blue, 40);
    EXPECT_EQ(unused.red + unused.green + unused.blue, 0);
    EXPECT_EQ(white.red + white.green + white.blue, 765);
}

TEST(Palette, LightnessRemapScalesLightnessInsideItsRange)
{
    CPalette source;
    MakeGreyPalette(source);
    SetEntry(source, 1, {0, 0, 0});
    SetEntry(source, 2, {64, 64, 64});
    SetEntry(source, 3, {100, 100, 100});
    SetEntry(source, 4, {255, 0, 0});
    SetEntry(source, 5, {128, 0, 0});
    CPalette remap;
    remap.BuildLightnessRemap(source, 64, 2, 5, 1, 6, nullptr);
    EXPECT_EQ(remap.GetType(), EPaletteType::Remap);
    EXPECT_EQ(remap.GetData()[1], 1);
    EXPECT_EQ(remap.GetData()[2], 1); // grey 64 halves to 32, as near black as grey 64: the first wins
    EXPECT_EQ(remap.GetData()[3], 2); // grey 100 halves to 50, nearest grey 64
    EXPECT_EQ(remap.GetData()[4], 5); // full red at half lightness is dark red
    EXPECT_EQ(remap.GetData()[5], 5); // outside [first, end)
    EXPECT_EQ(remap.GetData()[200], 200);

    CPalette same;
    same.BuildLightnessRemap(source, 128, 0, 256, 1, 6, nullptr);
    for (int32_t i = 0; i < 256; ++i)
        ASSERT_EQ(same.GetData()[i], i);
}
