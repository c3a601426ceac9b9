/*
 * Checks the median-cut quantizer against small hand-made histograms. MakeHistogram turns weighted
 * colours into the full cell array, Quantize runs the cut on it and returns the palette entries
 * reported as made, and the table test compares these, order included, with the expected triples.
 * Cells are given as red, green, blue, but results come back as blue, green, red.
 */
#include "graphics/frames/colours/MedianCut.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct Cell {
    int32_t red;
    int32_t green;
    int32_t blue;
    int32_t count;
};

std::vector<int32_t> MakeHistogram(const std::vector<Cell>& cells)
{
    std::vector<int32_t> histogram(kColorHistogramCells, 0);
    for (const Cell& cell : cells)
        histogram[GetColorHistogramCell(cell.red, cell.green, cell.blue)] += cell.count;
    return histogram;
}

// Palette bytes as (blue, green, red) triples.
std::vector<std::vector<int32_t>> Quantize(const std::vector<int32_t>& histogram, int32_t count)
{
    std::vector<uint8_t> bytes(3 * static_cast<size_t>(count), 0xEE);
    int32_t made = -1;
    EXPECT_EQ(QuantizeMedianCut(histogram.data(), count, bytes.data(), &made), 0);
    std::vector<std::vector<int32_t>> colors;
    // Reads back just the entries reported as made, which can be fewer than asked for: the
    // one-cell case asks for 8 and gets 1.
    for (int32_t i = 0; i < made; ++i)
        colors.push_back({bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]});
    return colors;
}

using Colors = std::vector<std::vector<int32_t>>;

} // namespace

TEST(MedianCut, SplitsWhereTheErrorFallsMost)
{
    struct Case {
        const char* name;
        std::vector<Cell> cells;
        int32_t wanted;
        // Each colour is the weighted mean of its group: red 0 three times and red 4 once give 4 /
        // 4 = 1.
        Colors expected;
    } const cases[] = {
        {"one cell stops at one colour", {{200, 100, 40, 7}}, 8, {{40, 100, 200}}},
        {"an empty histogram has no colours", {}, 4, {}},
        {"two clusters on the red axis", {{0, 0, 0, 3}, {4, 0, 0, 1}, {252, 0, 0, 2}}, 2, {{0, 0, 1}, {0, 0, 252}}},
        // Blue cells 0, 1 and 2: cutting after 0 or after 1 leaves the same truncated error; the lower cut wins.
        {"ties go to the lower cut", {{0, 0, 0, 1}, {0, 0, 4, 1}, {0, 0, 8, 1}}, 2, {{0, 0, 0}, {6, 0, 0}}},
        // Blue spreads as far as red, and blue is tried first.
        {"ties go to the first axis", {{0, 0, 0, 1}, {0, 0, 64, 1}, {64, 0, 0, 1}}, 2, {{0, 0, 32}, {64, 0, 0}}},
        {"the largest error splits next",
         {{0, 0, 0, 1}, {8, 0, 0, 1}, {0, 200, 0, 5}, {0, 252, 0, 5}},
         3,
         {{0, 0, 4}, {0, 200, 0}, {0, 252, 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Quantize(MakeHistogram(c.cells), c.wanted), c.expected) << c.name;
}
