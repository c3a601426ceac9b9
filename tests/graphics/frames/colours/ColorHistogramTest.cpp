/*
 * Fills small 32-bit and 16-bit frames with known bytes and checks the counts in the histogram
 * cells of their colours.
 */
#include "graphics/frames/colours/ColorHistogram.h"

#include "graphics/frames/frame/Frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

TEST(ColorHistogram, CountsPixelsByTheirBytesPerPixel)
{
    CFrame wide;
    ASSERT_TRUE(wide.Create(2, 2, 32));
    // Bytes run blue, green, red, alpha. Three pixels share a colour but have alpha 255, 0 and 9,
    // so a count of 3 shows that alpha is ignored.
    const uint8_t pixels[] = {10, 20, 30, 255, 10, 20, 30, 0, 200, 100, 50, 255, 10, 20, 30, 9};
    std::copy(std::begin(pixels), std::end(pixels), wide.GetPixels());
    std::vector<int32_t> histogram(kColorHistogramCells, 0);
    BuildColorHistogram(histogram.data(), wide);
    EXPECT_EQ(histogram[GetColorHistogramCell(30, 20, 10)], 3);
    EXPECT_EQ(histogram[GetColorHistogramCell(50, 100, 200)], 1);

    CFrame small;
    EXPECT_TRUE(small.Create(3, 1, 16));
    // Low byte first, these are 0xF800 twice, full red in 5-6-5 form, and 0x001F, full blue.
    const uint8_t words[] = {0x00, 0xF8, 0x00, 0xF8, 0x1F, 0x00};
    std::copy(std::begin(words), std::end(words), small.GetPixels());
    BuildColorHistogram(histogram.data(), small);
    EXPECT_EQ(histogram[GetColorHistogramCell(255, 0, 0)], 2);
    EXPECT_EQ(histogram[GetColorHistogramCell(0, 0, 255)], 1);
}
