/*
 * Checks halving of frames, the chain of ever smaller levels kept with a frame, and the
 * largest-alpha value kept the same way. Tests write raw pixels into a frame with Fill, ask for a
 * half frame or a property, and read results back through MipPixelAt. Both properties are made on
 * first request and then stay with their frame: a second request returns the same pointer, so they
 * must not be used after the frame is gone. The tables list pixels row by row in blue, green, red,
 * alpha order.
 */
#include "graphics/frames/cache/MipMapFrameProperty.h"

#include "graphics/frames/cache/MaxAlphaFrameProperty.h"
#include "graphics/frames/frame/Frame.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace {

using Pixel = std::array<uint8_t, 4>; // blue, green, red, alpha

// A plain frame of the depth whose pixels, row by row, are the given ones (24-bit frames drop the alpha).
void Fill(CFrame& frame, int32_t width, int32_t height, int32_t depth, const std::vector<Pixel>& pixels)
{
    // ASSERT macros need a function returning void, so the frame is filled through a reference
    // rather than returned.
    ASSERT_NE(frame.Create(width, height, depth), 0);
    const int32_t bytes = depth / 8;
    // Pixel i lands at i * bytes, which relies on a fresh plain frame having no padding between
    // rows. With 3 bytes a pixel the copy stops before the alpha.
    for (size_t i = 0; i < pixels.size(); ++i)
        std::memcpy(frame.GetPixels() + i * bytes, pixels[i].data(), static_cast<size_t>(bytes));
}

Pixel MipPixelAt(const CFrameInterface& frame, int32_t x, int32_t y)
{
    // Alpha starts at 255 because a 24-bit frame overwrites only the first three bytes; expected
    // 24-bit pixels therefore end in 255.
    Pixel pixel{0, 0, 0, 255};
    const int32_t bytes = frame.GetBytesPerPixel();
    // Row offsets count pixels, not bytes, so x is added before scaling by the pixel size.
    std::memcpy(pixel.data(), frame.GetPixels() + (frame.GetRowOffsets()[y] + x) * bytes, static_cast<size_t>(bytes));
    return pixel;
}

TEST(MakeHalfSizeFrame, AveragesEachBlockByDepth)
{
    // In a 32-bit 2x2 block colours are weighted by alpha while alpha is a plain average: blue 100
    // at alpha 255 and blue 0 at alpha 85 give 25500 / 340 = 75, with alpha 340 / 4 = 85. Halves
    // round up, as 510 / 4 = 127.5 becomes 128. The one-wide case is not weighted: 0 at alpha 0
    // and 3 at alpha 255 give 2, where weighting would give 3.
    struct Case {
        const char* name;
        int32_t width, height, depth;
        std::vector<Pixel> source;
        int32_t halfWidth, halfHeight;
        std::vector<Pixel> expected;
    } const cases[] = {
        // One opaque red pixel among transparent ones keeps its colour: the others weigh nothing.
        {"alpha-weighted", 2, 2, 32, {{0, 0, 255, 255}, {0, 255, 0, 0}, {255, 0, 0, 0}, {9, 9, 9, 0}}, 1, 1,
         {{0, 0, 255, 64}}},
        {"weights and rounds", 2, 2, 32, {{100, 0, 0, 255}, {0, 0, 0, 85}, {0, 0, 0, 0}, {0, 0, 0, 0}}, 1, 1,
         {{75, 0, 0, 85}}},
        {"fully transparent keeps the top left", 2, 2, 32, {{1, 2, 3, 0}, {50, 50, 50, 0}, {7, 7, 7, 0}, {0, 0, 0, 0}},
         1, 1, {{1, 2, 3, 0}}},
        {"24-bit plain average", 2, 2, 24, {{1, 10, 255}, {2, 10, 255}, {2, 11, 0}, {2, 11, 0}}, 1, 1,
         {{2, 11, 128, 255}}},
        {"one wide averages pairs down", 1, 4, 32, {{0, 0, 0, 0}, {3, 3, 3, 255}, {10, 20, 30, 40}, {11, 20, 30, 41}},
         1, 2, {{2, 2, 2, 128}, {11, 20, 30, 41}}},
        {"one high averages pairs across, odd end dropped", 3, 1, 24, {{0, 0, 1}, {1, 0, 0}, {99, 99, 99}}, 1, 1,
         {{1, 0, 1, 255}}},
        {"odd column and row dropped", 3, 3, 24,
         {{4, 4, 4}, {4, 4, 4}, {200, 200, 200}, {4, 4, 4}, {4, 4, 4}, {200, 200, 200}, {200, 200, 200},
          {200, 200, 200}, {200, 200, 200}},
         1, 1, {{4, 4, 4, 255}}},
    };
    for (const Case& c : cases) {
        CFrame source;
        Fill(source, c.width, c.height, c.depth, c.source);
        CFrame half;
        ASSERT_TRUE(MakeHalfSizeFrame(half, source)) << c.name;
        ASSERT_EQ(half.GetWidth(), c.halfWidth) << c.name;
        ASSERT_EQ(half.GetHeight(), c.halfHeight) << c.name;
        EXPECT_EQ(half.GetBitDepth(), c.depth) << c.name;
        for (int32_t i = 0; i < c.halfWidth * c.halfHeight; ++i)
            EXPECT_EQ(MipPixelAt(half, i % c.halfWidth, i / c.halfWidth), c.expected[static_cast<size_t>(i)])
                << c.name << " pixel " << i;
    }
}

TEST(MakeHalfSizeFrame, HalvesTheHotSpotTowardZero)
{
    CFrame source;
    Fill(source, 4, 4, 32, std::vector<Pixel>(16, Pixel{1, 2, 3, 255}));
    // The negative odd offset tells division from a shift: -5 / 2 is -2, while an arithmetic shift
    // right would give -3.
    source.SetCornerOffset(-5, 7);
    CFrame half;
    ASSERT_TRUE(MakeHalfSizeFrame(half, source));
    EXPECT_EQ(half.GetLeft(), -2);
    EXPECT_EQ(half.GetTop(), 3);
}

TEST(MakeHalfSizeFrame, RefusesWhatCannotHalve)
{
    CFrame single;
    Fill(single, 1, 1, 32, {{1, 1, 1, 255}});
    CFrame indexed;
    ASSERT_NE(indexed.Create(4, 4, 8), 0);
    CFrame wordPixels;
    ASSERT_NE(wordPixels.Create(4, 4, 16), 0);
    CFrame empty;
    // Four separate reasons to refuse: no side left to halve, 8-bit pixels, 16-bit pixels, and a
    // frame that was never created.
    const CFrameInterface* const sources[] = {&single, &indexed, &wordPixels, &empty};
    for (const CFrameInterface* source : sources) {
        CFrame half;
        EXPECT_FALSE(MakeHalfSizeFrame(half, *source)) << source->GetBitDepth() << "-bit " << source->GetWidth();
    }
}

TEST(MipMapFrameProperty, BuildsEachDistinctLevelOnceAndDeletesItOnce)
{
    // Allocated on the heap so that the test itself decides when the frame, and the chain it owns,
    // is deleted.
    auto* source = new CFrame;
    Fill(*source, 256, 256, 32, std::vector<Pixel>(256 * 256, Pixel{10, 20, 30, 255}));
    CMipMapFrameProperty* const chain = GetMipMapProperty(*source);
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(GetMipMapProperty(*source), chain);
    EXPECT_EQ(chain->GetSource(), source);
    // Level 0 is already half the source, so 256 gives 128, 64, 32, 16, 8, 4, 2 and 1: eight
    // distinct frames. Later slots repeat the 1x1 frame, so freeing must not go blindly slot by
    // slot.
    int32_t side = 128;
    for (int32_t i = 0; i < 8; ++i, side /= 2) {
        EXPECT_EQ(chain->GetLevel(i)->GetWidth(), side) << "level " << i;
        EXPECT_EQ(chain->GetLevel(i)->GetHeight(), side) << "level " << i;
    }
    for (int32_t i = 8; i < CMipMapFrameProperty::kLevelCount; ++i)
        EXPECT_EQ(chain->GetLevel(i), chain->GetLevel(7)) << "level " << i;
    EXPECT_EQ(MipPixelAt(*chain->GetLevel(7), 0, 0), (Pixel{10, 20, 30, 255}));

    std::set<const CFrameInterface*> distinct;
    for (int32_t i = 0; i < CMipMapFrameProperty::kLevelCount; ++i)
        distinct.insert(chain->GetLevel(i));
    EXPECT_EQ(distinct.size(), 8u);

    // Deleting the source frees the chain with every distinct level exactly once: the sanitizers fail the run on a
    // double delete or a leak.
    delete source;
}

TEST(MipMapFrameProperty, SelectsTheLevelThatKeepsTheScaleAboveAQuarter)
{
    CFrame source;
    Fill(source, 256, 256, 24, std::vector<Pixel>(256 * 256, Pixel{1, 2, 3, 255}));
    const CMipMapFrameProperty& chain = *GetMipMapProperty(source);
    // Going one level down doubles both scales, and the larger one decides when to stop. From 0.2
    // and 0.1 the steps are 0.4 and 0.2, then 0.8 and 0.4, at level 1. A larger scale of 0.6 stays
    // on the source however small the other is, and 0.001 runs out of levels at 0.001 * 256 =
    // 0.256.
    struct Case {
        float scaleX, scaleY;
        int32_t level; // -1 for the source
        float adjustedX, adjustedY;
    } const cases[] = {
        {0.3f, 0.3f, 0, 0.6f, 0.6f},   {0.2f, 0.1f, 1, 0.8f, 0.4f}, {0.6f, 0.1f, -1, 0.6f, 0.1f},
        {0.5f, 0.5f, 0, 1.0f, 1.0f},   {0.001f, 0.001f, 7, 0.256f, 0.256f},
    };
    for (const Case& c : cases) {
        // SelectLevel takes the scales by reference and rewrites them to suit the chosen level, so
        // each case works on copies.
        float x = c.scaleX, y = c.scaleY;
        const CFrameInterface* const chosen = chain.SelectLevel(x, y);
        EXPECT_EQ(chosen, c.level < 0 ? &source : chain.GetLevel(c.level)) << c.scaleX << ", " << c.scaleY;
        EXPECT_FLOAT_EQ(x, c.adjustedX) << c.scaleX;
        EXPECT_FLOAT_EQ(y, c.adjustedY) << c.scaleY;
    }
}

TEST(MipMapFrameProperty, AFrameThatCannotHalveIsItsOwnEveryLevel)
{
    CFrame source;
    Fill(source, 1, 1, 32, {{1, 2, 3, 4}});
    const CMipMapFrameProperty& chain = *GetMipMapProperty(source);
    for (int32_t i = 0; i < CMipMapFrameProperty::kLevelCount; ++i)
        EXPECT_EQ(chain.GetLevel(i), &source);
    // With the source itself chosen, the scale has to come back unchanged.
    float x = 0.1f, y = 0.1f;
    EXPECT_EQ(chain.SelectLevel(x, y), &source);
    EXPECT_FLOAT_EQ(x, 0.1f);
}

TEST(MaxAlphaFrameProperty, IsTheLargestAlphaOfAPlain32BitFrame)
{
    // A 24-bit frame stores no alpha and counts as fully opaque, hence 255 even for black pixels.
    struct Case {
        const char* name;
        int32_t depth;
        std::vector<Pixel> pixels;
        int32_t expected;
    } const cases[] = {
        {"largest", 32, {{0, 0, 0, 3}, {255, 255, 255, 90}, {0, 0, 0, 17}, {1, 1, 1, 0}}, 90},
        {"fully transparent", 32, {{9, 9, 9, 0}, {9, 9, 9, 0}, {9, 9, 9, 0}, {9, 9, 9, 0}}, 0},
        {"24-bit", 24, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, 255},
    };
    for (const Case& c : cases) {
        CFrame frame;
        Fill(frame, 2, 2, c.depth, c.pixels);
        const CMaxAlphaFrameProperty* const property = GetMaxAlphaProperty(frame);
        ASSERT_NE(property, nullptr) << c.name;
        EXPECT_EQ(property->GetMaxAlpha(), c.expected) << c.name;
    }
}

TEST(MaxAlphaFrameProperty, IsComputedOnceAndKept)
{
    CFrame frame;
    Fill(frame, 1, 2, 32, {{0, 0, 0, 10}, {0, 0, 0, 20}});
    const CMaxAlphaFrameProperty* const first = GetMaxAlphaProperty(frame);
    // Byte 3 is the alpha of the first pixel. The kept answer stays 20 although 250 is now the
    // largest, so pixels must be final before the property is first asked for.
    frame.GetPixels()[3] = 250;
    EXPECT_EQ(GetMaxAlphaProperty(frame), first);
    EXPECT_EQ(first->GetMaxAlpha(), 20);
}

} // namespace
