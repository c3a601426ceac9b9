/*
 * Checks the colour conversions in both directions, first the floating-point pair and then the
 * integer pair. The floating-point model has hue in degrees and the rest from 0 to 1, and each
 * case is converted both ways. The integer model has lightness and saturation on a scale of 256
 * and cuts fractions off, so its way back has cases of its own.
 */
#include "graphics/frames/colours/HlsColor.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(HlsColor, ConvertsBetweenRgbAndHls)
{
    struct Case {
        float red, green, blue;
        float hue, saturation, lightness;
    } const cases[] = {
        {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.5f},   {0.0f, 1.0f, 0.0f, 120.0f, 1.0f, 0.5f},
        {0.0f, 0.0f, 1.0f, 240.0f, 1.0f, 0.5f}, {1.0f, 0.0f, 1.0f, 300.0f, 1.0f, 0.5f},
        {0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f},   {0.75f, 0.25f, 0.25f, 0.0f, 0.5f, 0.5f},
        {1.0f, 0.5f, 0.5f, 0.0f, 1.0f, 0.75f},
    };
    for (const Case& c : cases) {
        // Outputs start at -1, a value no case expects, so one left unwritten fails the test. Grey
        // has no hue, yet hue must still be written, as 0.
        float hue = -1.0f;
        float saturation = -1.0f;
        float lightness = -1.0f;
        RgbToHls(c.red, c.green, c.blue, hue, saturation, lightness);
        EXPECT_FLOAT_EQ(hue, c.hue) << c.red << "," << c.green << "," << c.blue;
        EXPECT_FLOAT_EQ(saturation, c.saturation) << c.red << "," << c.green << "," << c.blue;
        EXPECT_FLOAT_EQ(lightness, c.lightness) << c.red << "," << c.green << "," << c.blue;
        float red = -1.0f;
        float green = -1.0f;
        float blue = -1.0f;
        HlsToRgb(c.hue, c.saturation, c.lightness, red, green, blue);
        EXPECT_NEAR(red, c.red, 1e-6f) << "hue " << c.hue;
        EXPECT_NEAR(green, c.green, 1e-6f) << "hue " << c.hue;
        EXPECT_NEAR(blue, c.blue, 1e-6f) << "hue " << c.hue;
    }
}

TEST(HlsColor, IntegerModelTruncatesTowardZero)
{
    // Lightness is the mean of the largest and smallest channel, cut: 255 and 200 give 227, not
    // 227.5. For (255, 0, 5) the hue is 60 * -5 / 255 = -1.18, cut to -1 and wrapped to 359; for
    // (255, 0, 1) it is -0.24, cut to 0.
    struct Case {
        int32_t red, green, blue;
        int32_t lightness, saturation, hue;
    } const cases[] = {
        {255, 0, 0, 127, 256, 0},   {0, 255, 0, 127, 256, 120},   {0, 0, 255, 127, 256, 240},
        {255, 0, 1, 127, 256, 0},   // -1 sixth-step truncates to 0 degrees
        {255, 0, 5, 127, 256, 359}, // -5 sixth-steps are -1 degree
        {100, 100, 100, 100, 0, 0}, {200, 100, 100, 150, 120, 0}, {255, 200, 200, 227, 247, 0},
    };
    for (const Case& c : cases) {
        int32_t lightness = -1;
        int32_t saturation = -1;
        int32_t hue = -1;
        RgbToHslInt(c.red, c.green, c.blue, lightness, saturation, hue);
        EXPECT_EQ(lightness, c.lightness) << c.red << "," << c.green << "," << c.blue;
        EXPECT_EQ(saturation, c.saturation) << c.red << "," << c.green << "," << c.blue;
        EXPECT_EQ(hue, c.hue) << c.red << "," << c.green << "," << c.blue;
    }

    // A channel can come back as 256, one more than a byte holds, so a caller has to limit it
    // before storing it. For lightness 150 at half saturation the channels lie 53 either side: 203
    // and 97, with green midway at hue 30. Without saturation the hue, here 77, has no effect.
    struct Back {
        int32_t lightness, saturation, hue;
        int32_t red, green, blue;
    } const backs[] = {
        {100, 0, 77, 100, 100, 100}, {128, 256, 0, 256, 0, 0},   {64, 256, 120, 0, 128, 0},
        {128, 256, 240, 0, 0, 256},  {150, 128, 0, 203, 97, 97}, {150, 128, 30, 203, 150, 97},
    };
    for (const Back& b : backs) {
        int32_t red = -1;
        int32_t green = -1;
        int32_t blue = -1;
        HslToRgbInt(b.lightness, b.saturation, b.hue, red, green, blue);
        EXPECT_EQ(red, b.red) << "hue " << b.hue << " lightness " << b.lightness;
        EXPECT_EQ(green, b.green) << "hue " << b.hue << " lightness " << b.lightness;
        EXPECT_EQ(blue, b.blue) << "hue " << b.hue << " lightness " << b.lightness;
    }
}
