#pragma once

#include "support/SourceTree.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The video fixtures (tools/make_videos.cpp): a 40 x 30 picture at (4, 2) of a 48 x 32 frame, three pictures a
// second apart, whose quadrants are these colours (red, green, blue bytes), turned round one place a picture.
inline constexpr uint8_t kQuadrantColours[4][3] = {{199, 41, 41}, {41, 161, 61}, {51, 61, 199}, {230, 230, 230}};

inline std::string QuadrantsFixture(const char* name)
{
    return ReadWholeFile(SourcePath(std::string("tests/fixtures/video/") + name));
}

// Checks the middle of each quadrant of a converted picture (32-bit, blue first) whose upper left lies at (left,
// top) of the pixels, within what the coding loses.
inline void ExpectQuadrants(const uint8_t* pixels, size_t pitchBytes, int picture, int left = 0, int top = 0)
{
    for (const auto& [x, y] : {std::pair{9, 7}, std::pair{30, 7}, std::pair{9, 22}, std::pair{30, 22}}) {
        const uint8_t* const bgra = pixels + static_cast<size_t>(top + y) * pitchBytes + static_cast<size_t>(left + x) * 4;
        const uint8_t* const rgb = kQuadrantColours[((y < 15 ? 0 : 2) + (x < 20 ? 0 : 1) + picture) % 4];
        EXPECT_NEAR(bgra[2], rgb[0], 12) << "red at " << x << "," << y;
        EXPECT_NEAR(bgra[1], rgb[1], 12) << "green at " << x << "," << y;
        EXPECT_NEAR(bgra[0], rgb[2], 12) << "blue at " << x << "," << y;
        EXPECT_EQ(bgra[3], 255);
    }
}

inline void ExpectQuadrants(const std::vector<uint8_t>& pixels, size_t pitchBytes, int picture)
{
    ExpectQuadrants(pixels.data(), pitchBytes, picture);
}
