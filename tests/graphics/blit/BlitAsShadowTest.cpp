#include "graphics/blit/BlitAsShadow.h"

#include "graphics/blit/BlitTables.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/Frame.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class BlitAsShadow : public testing::Test {
protected:
    void SetUp() override
    {
        InitBlitTables();
        GetBlitAsShadow().SetOpacity(1.0f);
    }
    void TearDown() override { GetBlitAsShadow().SetOpacity(1.0f); }
};

// A one-pixel source of a depth and raw value blitted over a one-pixel destination; the value it leaves.
uint32_t Shadow(int32_t sourceDepth, uint32_t source, int32_t destinationDepth, uint32_t destination)
{
    CFrame sourceFrame, destinationFrame;
    sourceFrame.Create(1, 1, sourceDepth);
    destinationFrame.Create(1, 1, destinationDepth);
    std::memcpy(sourceFrame.GetPixels(), &source, static_cast<size_t>(sourceFrame.GetBytesPerPixel()));
    std::memcpy(destinationFrame.GetPixels(), &destination,
                static_cast<size_t>(destinationFrame.GetBytesPerPixel()));
    destinationFrame.BlitAt(sourceFrame, 0, 0, GetBlitAsShadow());
    return destinationFrame.GetPixel(0, 0);
}

} // namespace

TEST_F(BlitAsShadow, IsListedUnderItsName)
{
    const int32_t index = GetBlitTypeList().Find("Blit As Shadow", -1);
    ASSERT_GE(index, 0);
    EXPECT_EQ(GetBlitTypeList().GetBlitType(index), &GetBlitAsShadow());
}

TEST_F(BlitAsShadow, DarkensBy32BitCoverageAndIgnoresTheSourceColour)
{
    // Destination 0xFF C8 64 10 (alpha, red 200, green 100, blue 16) under sources of one alpha and any colour.
    const uint32_t destination = 0xFFC86410;
    struct Case { float opacity; uint32_t source; uint32_t expected; } const cases[] = {
        {1.0f, 0x07FFFFFF, destination}, // coverage 7 casts no shadow
        {1.0f, 0x08000000, 0x00C4620F}, // f = 252: 200 -> 196, 100 -> 98, 16 -> 15; alpha 0
        {1.0f, 0xFF123456, 0x00793C09}, // f = 156: 200 -> 121, 100 -> 60, 16 -> 9
        {1.0f, 0x00FFFFFF, destination},
        {0.5f, 0xFF000000, 0x00A0500C}, // level 128: coverage 128, f = 205: 200 -> 160, 100 -> 80, 16 -> 12
        {0.5f, 0x0F000000, destination}, // level 128: coverage floor(15 * 128 / 255) = 7
        {0.0f, 0xFF000000, destination},
    };
    for (const auto& c : cases) {
        GetBlitAsShadow().SetOpacity(c.opacity);
        EXPECT_EQ(Shadow(32, c.source, 32, destination), c.expected)
            << std::hex << "source " << c.source << " opacity " << c.opacity;
    }
}

TEST_F(BlitAsShadow, DrawsNothingForOtherPlainPairs)
{
    struct Case { int32_t sourceDepth; uint32_t source; int32_t destinationDepth; uint32_t destination; } const cases[] = {
        {32, 0xFF000000, 16, 0xFFFF}, {32, 0xFF000000, 24, 0xFFFFFF}, {24, 0x000000, 24, 0xFFFFFF},
        {24, 0x000000, 32, 0xFFFFFFFF}, {8, 1, 8, 200}, {16, 0x0001, 16, 0xFFFF},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shadow(c.sourceDepth, c.source, c.destinationDepth, c.destination), c.destination)
            << c.sourceDepth << " -> " << c.destinationDepth;
}
