#include "graphics/blit/BlitAsShadow.h"

#include "graphics/blit/BlitTables.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/blit/ProcessorInfo.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/PixelBlend.h"
#include "RunFrameBuilder.h"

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
    EXPECT_TRUE(sourceFrame.Create(1, 1, sourceDepth));
    EXPECT_TRUE(destinationFrame.Create(1, 1, destinationDepth));
    std::memcpy(sourceFrame.GetPixels(), &source, static_cast<size_t>(sourceFrame.GetBytesPerPixel()));
    std::memcpy(destinationFrame.GetPixels(), &destination,
                static_cast<size_t>(destinationFrame.GetBytesPerPixel()));
    destinationFrame.BlitAt(sourceFrame, 0, 0, GetBlitAsShadow());
    return destinationFrame.GetPixel(0, 0);
}

} // namespace

TEST_F(BlitAsShadow, IsListedUnderItsStoredIndex)
{
    EXPECT_EQ(GetBlitTypeList().Find("Blit As Shadow", -1), 3);
    EXPECT_EQ(GetBlitTypeList().GetBlitType(3), &GetBlitAsShadow());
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

TEST_F(BlitAsShadow, DarkensUnderTranslucentRunLengthSourcesInBothFormsAndAtALevel)
{
    // Plane 0: a fill of 4 and a literal of 2; plane 4: a literal of alphas 200 and 60, then a fill of 3 at 128.
    CRunFrameBuilder picture(12, 1, 16);
    for (int32_t x = 0; x < 4; ++x)
        picture.Set(x, 0, 0xF800, 0);
    picture.Set(4, 0, 0x1234, 0);
    picture.Set(5, 0, 0x4321, 0);
    picture.Set(6, 0, 0x07E0, 4, 200);
    picture.Set(7, 0, 0x001F, 4, 60);
    for (int32_t x = 8; x < 11; ++x)
        picture.Set(x, 0, 0xFFFF, 4, 128);
    CFrame runs;
    picture.Build(runs, true);

    const uint16_t grey = 0x8C51; // a mid grey, where the two forms' roundings differ
    auto shadowWith = [&](CBlitAsShadow& shadow, float opacity, int32_t x) {
        CFrame destination;
        EXPECT_TRUE(destination.Create(12, 1, 16));
        for (int32_t i = 0; i < 12; ++i)
            std::memcpy(destination.GetPixels() + 2 * i, &grey, 2);
        shadow.SetOpacity(opacity);
        EXPECT_TRUE(destination.BlitAt(runs, 0, 0, shadow));
        EXPECT_EQ(shadow.GetOpacity(), opacity);
        shadow.SetOpacity(1.0f);
        return static_cast<uint16_t>(destination.GetPixel(x, 0));
    };

    const CProcessorInfo plainProcessor{};
    SetProcessorInfoOverride(&plainProcessor);
    CBlitAsShadow plain;
    SetProcessorInfoOverride(nullptr);
    CProcessorInfo quadProcessor{};
    quadProcessor.m_Mmx = 1;
    SetProcessorInfoOverride(&quadProcessor);
    CBlitAsShadow quad;
    SetProcessorInfoOverride(nullptr);

    // Weights toward black: 100 under plane 0; floor(a * 100 / 255) under alpha literals; (a * 100) >> 8 under alpha
    // fills. At level 128 each is scaled by 128 / 255.
    const int32_t full[12] = {100, 100, 100, 100, 100, 100, 78, 23, 50, 50, 50, 0};
    const int32_t half[12] = {50, 50, 50, 50, 50, 50, 39, 11, 25, 25, 25, 0};
    for (int32_t x = 0; x < 12; ++x) {
        EXPECT_EQ(shadowWith(plain, 1.0f, x), BlendRGB565(grey, 0, static_cast<uint8_t>(full[x]))) << x;
        EXPECT_EQ(shadowWith(plain, 0.5f, x), BlendRGB565(grey, 0, static_cast<uint8_t>(half[x]))) << x;
        EXPECT_EQ(shadowWith(quad, 0.5f, x), BlendRGB565(grey, 0, static_cast<uint8_t>(half[x]))) << x;
    }
    // The four-pixel form darkens the fill of 4 as one group by the rounded mean, the literal of 2 pixel by pixel.
    ASSERT_NE(TintRGB565Pixel(grey, 0, 100), BlendRGB565(grey, 0, 100));
    for (int32_t x = 0; x < 4; ++x)
        EXPECT_EQ(shadowWith(quad, 1.0f, x), TintRGB565Pixel(grey, 0, 100)) << x;
    EXPECT_EQ(shadowWith(quad, 1.0f, 4), BlendRGB565(grey, 0, 100));
    EXPECT_EQ(shadowWith(quad, 1.0f, 11), grey);
}
