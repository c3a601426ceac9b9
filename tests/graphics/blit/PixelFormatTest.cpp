/*
 * Pins the exact bytes that the pixel blending rules and the AGG pixel formats write into 32-bit
 * pixels. The rule tests send one pixel at a time through Blend, which picks a rule type and a
 * strength and returns the changed copy. The format tests wrap a CFrame in a rendering buffer,
 * draw spans through it and read the results back from the frame, so the frame must outlive the
 * buffer. The remaining checks cover which frames can be wrapped and how a packed colour unpacks.
 */
#include "graphics/blit/shapes/PixelFormat.h"

#include "graphics/frames/frame/Frame.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

using Pixel = std::array<uint8_t, 4>; // blue, green, red, alpha as memory holds them

// Takes red, green, blue, alpha, while Pixel starts with blue: Rgba(10, 20, 30, 255) copied to
// memory reads {30, 20, 10, 255}.
agg::rgba8 Rgba(int r, int g, int b, int a)
{
    return agg::rgba8(static_cast<unsigned>(r), static_cast<unsigned>(g), static_cast<unsigned>(b),
                      static_cast<unsigned>(a));
}

// The order must match kRuleNames, which is indexed by the enumerator's value when a case fails.
enum class Rule { N, A, D, E, T, U, V, W, P, Q };
const char* const kRuleNames[] = {"N", "A", "D", "E", "T", "U", "V", "W", "P", "Q"};

// One pixel through a rule; k = -1 for the full-coverage form.
Pixel Blend(Rule rule, Pixel destination, const agg::rgba8& color, int32_t k, const agg::rgba8& tint)
{
    using namespace PixelBlendRules;
    uint8_t* const d = destination.data();
    // Any negative k selects full coverage, with the colour's alpha as the only weight; k = 0
    // would still go through Covered.
    const CStrength strength = k < 0 ? CStrength::Full(color.a) : CStrength::Covered(color.a, k);
    auto apply = [&](const auto& r) { r.Blend(d, color, strength); };
    // There is no default, so a new enumerator without a case would return the destination
    // unchanged.
    switch (rule) {
    case Rule::N: apply(CNormal{}); break;
    case Rule::A: apply(CAdditive{}); break;
    case Rule::D: apply(CNormalDestAlpha{}); break;
    case Rule::E: apply(CAdditiveDestAlpha{}); break;
    case Rule::T: apply(CTinted{tint}); break;
    case Rule::U: apply(CTintedAdditive{tint}); break;
    case Rule::V: apply(CTintedDestAlpha{tint}); break;
    case Rule::W: apply(CTintedAdditiveDestAlpha{tint}); break;
    case Rule::P: apply(CPremultiplied{}); break;
    case Rule::Q: apply(CPremultipliedDestAlpha{}); break;
    }
    return destination;
}

} // namespace

TEST(PixelBlendRules, BlendEachRuleWithItsThresholds)
{
    const agg::rgba8 white = Rgba(255, 255, 255, 255);
    // Expected bytes are exact, so a change in rounding fails here. For rule D, alpha 128 over
    // alpha 128 gives 128 + 128 - 128 * 128 / 255, about 192, and the colour moves roughly two
    // thirds (128 / 192) of the way from 100 to 200, landing on 165 in integer steps.
    struct Case {
        Rule rule;
        Pixel destination;
        agg::rgba8 color;
        int32_t k; // -1: full coverage
        // Bytes in memory order. In the half-strength N case blue rises from 0 and red falls from
        // 200, both to 100, while alpha stays 7.
        Pixel expected;
    } const cases[] = {
        // Opaque normal: 255 * 251 = 64005 copies all four bytes; 250 blends.
        {Rule::N, {0, 0, 0, 0}, Rgba(10, 20, 30, 255), 251, {30, 20, 10, 255}},
        {Rule::N, {0, 0, 0, 0}, white, 250, {248, 248, 248, 0}},
        {Rule::N, {9, 9, 9, 9}, white, 4, {9, 9, 9, 9}},
        {Rule::N, {9, 9, 9, 9}, Rgba(1, 2, 3, 4), -1, {9, 9, 9, 9}},
        {Rule::N, {9, 9, 9, 9}, Rgba(1, 2, 3, 251), -1, {3, 2, 1, 251}},
        {Rule::N, {0, 100, 200, 7}, Rgba(0, 100, 200, 128), -1, {100, 100, 100, 7}},
        // Additive never passes 255.
        {Rule::A, {200, 10, 0, 5}, Rgba(0, 10, 200, 255), -1, {255, 19, 0, 5}},
        {Rule::A, {200, 10, 0, 5}, Rgba(0, 10, 200, 255), 128, {255, 14, 0, 5}},
        {Rule::A, {200, 10, 0, 5}, Rgba(0, 10, 200, 255), 4, {200, 10, 0, 5}},
        // With alpha: an empty destination takes the colour at the blended alpha.
        {Rule::D, {1, 2, 3, 0}, Rgba(100, 150, 200, 255), 128, {200, 150, 100, 128}},
        {Rule::D, {0, 0, 0, 255}, white, 128, {127, 127, 127, 255}},
        {Rule::D, {100, 100, 100, 128}, Rgba(200, 200, 200, 128), -1, {165, 165, 165, 192}},
        {Rule::D, {100, 100, 100, 128}, Rgba(200, 200, 200, 1), -1, {100, 100, 100, 128}},
        {Rule::D, {100, 100, 100, 128}, Rgba(200, 200, 200, 254), -1, {200, 200, 200, 254}},
        {Rule::E, {1, 2, 3, 0}, Rgba(100, 150, 200, 255), 128, {200, 150, 100, 128}},
        {Rule::E, {50, 50, 50, 100}, Rgba(100, 100, 100, 200), 255, {125, 125, 125, 200}},
        {Rule::E, {250, 250, 250, 255}, Rgba(100, 100, 100, 200), -1, {255, 255, 255, 255}},
        // Tinted by white: full strength leaves alpha 0 opaque, 255 with alpha.
        {Rule::T, {9, 9, 9, 9}, white, 255, {254, 254, 254, 0}},
        {Rule::T, {9, 9, 9, 9}, white, -1, {254, 254, 254, 0}},
        {Rule::U, {250, 250, 250, 9}, white, -1, {255, 255, 255, 9}},
        {Rule::V, {9, 9, 9, 9}, white, 255, {255, 255, 255, 255}},
        {Rule::V, {9, 9, 9, 0}, Rgba(10, 20, 30, 255), 128, {30, 20, 10, 128}},
        {Rule::W, {9, 9, 9, 0}, Rgba(10, 20, 30, 200), -1, {29, 19, 9, 200}},
        {Rule::W, {9, 9, 9, 0}, Rgba(10, 20, 30, 200), 255, {29, 19, 9, 199}},
        // Premultiplied sources.
        {Rule::P, {50, 50, 50, 9}, Rgba(100, 100, 100, 128), 255, {124, 124, 124, 255}},
        {Rule::P, {50, 50, 50, 9}, Rgba(100, 100, 100, 0), 255, {50, 50, 50, 9}},
        {Rule::P, {50, 50, 50, 9}, Rgba(100, 110, 120, 255), 255, {120, 110, 100, 255}},
        {Rule::P, {50, 50, 50, 9}, Rgba(100, 100, 100, 128), 1, {50, 50, 50, 255}},
        {Rule::Q, {50, 50, 50, 128}, Rgba(100, 100, 100, 128), 255, {149, 149, 149, 192}},
        {Rule::Q, {50, 50, 50, 0}, Rgba(100, 100, 100, 255), 128, {100, 100, 100, 128}},
    };
    // Reaches only T, U, V and W; the other rules are built without it.
    const agg::rgba8 tint = white;
    for (const Case& c : cases) {
        const Pixel result = Blend(c.rule, c.destination, c.color, c.k, tint);
        EXPECT_EQ(result, c.expected) << "rule " << kRuleNames[static_cast<int>(c.rule)] << " k " << c.k
                                      << " colour alpha " << int(c.color.a);
    }
}

TEST(PixelBlendRules, TintMultipliesTheSpanColour)
{
    using namespace PixelBlendRules;
    Pixel d = {0, 0, 0, 0};
    // Red 200 * 128 / 255 is about 100, green keeps its 200 less one lost in the blend, and blue
    // times 0 vanishes; alpha stays 0.
    CTinted{Rgba(128, 255, 0, 255)}.Blend(d.data(), Rgba(200, 200, 200, 255), CStrength::Full(255));
    EXPECT_EQ(d, (Pixel{0, 199, 100, 0}));
    d = {0, 0, 0, 0};
    // The tint's alpha weakens the blend: 200 at about half strength over black gives 99.
    CTinted{Rgba(255, 255, 255, 128)}.Blend(d.data(), Rgba(200, 200, 200, 255), CStrength::Full(255));
    EXPECT_EQ(d, (Pixel{99, 99, 99, 0}));
}

TEST(PixelFormat, BlendsRunsByCoverageAndKeepsTheSingleCoverageOfARun)
{
    CFrame frame;
    // The partial results below count on a new frame holding zero pixels.
    ASSERT_TRUE(frame.Create(4, 2, 32));
    agg::rendering_buffer buffer;
    ASSERT_TRUE(AttachRenderingBuffer(buffer, frame));
    PixelFormatSolid format(buffer);
    EXPECT_EQ(format.width(), 4u);
    EXPECT_EQ(format.height(), 2u);

    const agg::rgba8 white = Rgba(255, 255, 255, 255);
    const agg::int8u covers[] = {255, 250, 128, 0};
    // The covers follow rule N: 255 copies all four bytes, 250 and 128 blend to 248 and 127 and
    // keep alpha 0, and 0 leaves the pixel alone.
    format.blend_solid_hspan(0, 0, 4, white, covers);
    EXPECT_EQ(frame.GetPixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(frame.GetPixel(1, 0), 0x00F8F8F8u);
    EXPECT_EQ(frame.GetPixel(2, 0), 0x007F7F7Fu);
    EXPECT_EQ(frame.GetPixel(3, 0), 0u);

    // A run of colours without a coverage array: full at 255, the coverage form below it.
    const agg::rgba8 colors[] = {white, white};
    format.blend_color_hspan(0, 1, 2, colors, nullptr, 255);
    format.blend_color_hspan(2, 1, 2, colors, nullptr, 128);
    EXPECT_EQ(frame.GetPixel(0, 1), 0xFFFFFFFFu);
    EXPECT_EQ(frame.GetPixel(2, 1), 0x007F7F7Fu);
    EXPECT_EQ(frame.GetPixel(3, 1), 0x007F7F7Fu);

    // Opaque black at full cover overwrites alpha as well, which leaves row 1 at alpha 255 for the
    // additive column below.
    PixelFormatSolid(buffer).blend_hline(0, 1, 4, Rgba(0, 0, 0, 255), 255);
    for (int32_t x = 0; x < 4; ++x)
        EXPECT_EQ(frame.GetPixel(x, 1), 0xFF000000u);
    const agg::int8u column[] = {255, 255};
    // Adds blue down column 3 across both rows; 255 arrives as 253, and each pixel keeps its
    // alpha, 0 above and 255 below.
    PixelFormatSolidAdditive(buffer).blend_solid_vspan(3, 0, 2, Rgba(0, 0, 255, 255), column);
    EXPECT_EQ(frame.GetPixel(3, 0), 0x000000FDu);
    EXPECT_EQ(frame.GetPixel(3, 1), 0xFF0000FDu);
}

TEST(PixelFormat, AttachesOnlyToPlain32BitFrames)
{
    agg::rendering_buffer buffer;
    CFrame empty;
    EXPECT_FALSE(AttachRenderingBuffer(buffer, empty));
    for (const int32_t depth : {8, 16, 24}) {
        CFrame frame;
        ASSERT_TRUE(frame.Create(3, 3, depth));
        EXPECT_FALSE(AttachRenderingBuffer(buffer, frame)) << "depth " << depth;
    }
    CFrame frame;
    ASSERT_TRUE(frame.Create(3, 5, 32));
    ASSERT_TRUE(AttachRenderingBuffer(buffer, frame));
    // The pitch counts pixels, hence the factor 4 to reach bytes.
    EXPECT_EQ(buffer.row_ptr(2), frame.GetPixels() + 2 * 4 * frame.GetPitch());
    // The same frame was accepted just above, so the run flag alone causes the refusal.
    frame.SetFlags(frame.GetFlags() | FrameRunBanded);
    EXPECT_FALSE(AttachRenderingBuffer(buffer, frame));
}

TEST(PixelFormat, ConvertsPackedColoursChannelByChannel)
{
    // 0x80402010 has four different channels, so swapping any two would change the repacked value.
    for (const uint32_t packed : {0x00000000u, 0xFFFFFFFFu, 0x80402010u, 0x01FE7F80u}) {
        const agg::rgba8 c = ToAggColor(packed);
        // Widening before the shift keeps an alpha of 0x80 or more out of the sign bit of an int.
        EXPECT_EQ((uint32_t{c.a} << 24) | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b, packed);
    }
}
