/*
 * Checks the blit that brightens what lies under a light image, from the 16-bit pixel formula
 * through the span routines to whole frames. Plain light pixels multiply each channel by one plus
 * the light, while the soft edge of a run-length light turns the pixels under it white. For
 * several other depth pairs the type shares kernels with the transparent and black bias types. A
 * CBlitAmplifyLight picks its span routines by the processor info in force while it is
 * constructed, so an override must be set before that.
 */
#include "graphics/blit/BlitAmplifyLight.h"

#include "graphics/blit/BlitTables.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/blit/ProcessorInfo.h"
#include "graphics/blit/spans/Span16.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/PixelBlend.h"
#include "RunFrameBuilder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Nothing is masked, so red and blue must stay within 0 to 31 and green within 0 to 63, or they
// spill into the neighbouring channel.
uint16_t Pack(int32_t red5, int32_t green6, int32_t blue5)
{
    return static_cast<uint16_t>((red5 << 11) | (green6 << 5) | blue5);
}

} // namespace

TEST(BlitAmplifyLight, MultipliesEachChannelByOnePlusTheLight)
{
    // Each channel becomes c + c * light / 31 + 0.5, cut to a whole number and capped at 31. Green
    // is reduced to its top five bits first, so its lowest bit comes out as 0: 0xFFFF without
    // light gives 0xFFDF.
    struct Case { uint16_t destination, source, expected; } const cases[] = {
        {0x0000, 0xFFFF, 0x0000},                         // black stays black
        {0xFFFF, 0x0000, 0xFFDF},                         // no light: only the lowest green bit is lost
        {0x07E0, 0x0000, 0x07C0},
        {Pack(16, 0, 0), Pack(31, 0, 0), Pack(31, 0, 0)}, // 16 + 16 saturates at 31
        {Pack(10, 20, 10), Pack(15, 30, 15), Pack(15, 30, 15)}, // 10 + 150 / 31 + 0.5 = 15.34; green by its top bits
        {Pack(0, 0, 30), Pack(0, 0, 1), Pack(0, 0, 31)},  // 30 + 30 / 31 + 0.5 rounds up
        {Pack(1, 2, 1), Pack(31, 62, 31), Pack(2, 4, 2)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AmplifyRGB565(c.destination, c.source), c.expected)
            << std::hex << c.destination << " by " << c.source;
}

TEST(BlitAmplifyLight, SpanRoutinesAmplifyOrTurnWhite)
{
    const uint16_t destination[3] = {Pack(10, 20, 10), 0x0000, 0xFFFF};
    const uint16_t light[3] = {Pack(15, 30, 15), 0xFFFF, 0x0000};
    uint16_t pixels[4];

    std::memcpy(pixels, destination, 6);
    // A guard behind the three pixels: it must survive, which shows that the count is in pixels
    // and is not overrun.
    pixels[3] = 0x1234;
    SpanAmplify16(reinterpret_cast<uint8_t*>(pixels), reinterpret_cast<const uint8_t*>(light), 3);
    EXPECT_EQ(pixels[0], Pack(15, 30, 15));
    EXPECT_EQ(pixels[1], 0x0000);
    EXPECT_EQ(pixels[2], 0xFFDF);
    EXPECT_EQ(pixels[3], 0x1234);

    std::memcpy(pixels, destination, 6);
    // Amplifying 0xFFFF would clear its lowest green bit, so finding it unchanged in pixel 2 shows
    // that the fill stopped after two.
    SpanAmplifyFill16(reinterpret_cast<uint8_t*>(pixels), Pack(15, 30, 15), 2);
    EXPECT_EQ(pixels[0], Pack(15, 30, 15));
    EXPECT_EQ(pixels[2], 0xFFFF);

    std::memcpy(pixels, destination, 6);
    // Even these very low alphas give full white: neither alpha nor source colour scales the
    // result.
    const uint8_t alpha[3] = {1, 2, 3};
    SpanWhite16(reinterpret_cast<uint8_t*>(pixels), reinterpret_cast<const uint8_t*>(light), alpha, 2);
    EXPECT_EQ(pixels[0], 0xFFFF);
    EXPECT_EQ(pixels[1], 0xFFFF);
    EXPECT_EQ(pixels[2], 0xFFFF);
    pixels[0] = pixels[1] = 0;
    // A count of 1 must leave the second pixel black.
    SpanWhiteFill16(reinterpret_cast<uint8_t*>(pixels), 0, 0, 1);
    EXPECT_EQ(pixels[0], 0xFFFF);
    EXPECT_EQ(pixels[1], 0x0000);
}

TEST(BlitAmplifyLight, SharesTheKernelsOfOtherBlitTypesAndIsListed)
{
    InitBlitTables();
    CBlitAmplifyLight& amplify = GetBlitAmplifyLight();
    // Compares the function pointers themselves: both types must answer with the same kernel.
    for (const auto& [sourceDepth, destinationDepth] : {std::pair{24, 24}, {32, 24}})
        EXPECT_EQ(amplify.FindBlitFunctionByKey(sourceDepth, 0, destinationDepth, 0),
                  GetBlitTrans().FindBlitFunctionByKey(sourceDepth, 0, destinationDepth, 0))
            << sourceDepth << " -> " << destinationDepth;
    const CBlitType& blackBias = *GetBlitTypeList().GetBlitType(1);
    struct Key { int32_t sourceDepth; uint32_t sourceFlags; int32_t destinationDepth; } const blackBiasPairs[] = {
        {8, 0, 8}, {16, 0, 16}, {32, 0, 32}, {8, FrameRunBanded, 8},
    };
    for (const Key& key : blackBiasPairs) {
        // Checked first because two missing kernels would also compare equal below.
        EXPECT_NE(amplify.FindBlitFunctionByKey(key.sourceDepth, key.sourceFlags, key.destinationDepth, 0), nullptr);
        EXPECT_EQ(amplify.FindBlitFunctionByKey(key.sourceDepth, key.sourceFlags, key.destinationDepth, 0),
                  blackBias.FindBlitFunctionByKey(key.sourceDepth, key.sourceFlags, key.destinationDepth, 0))
            << key.sourceDepth << " -> " << key.destinationDepth;
    }
    // Pairs it has no kernel for draw nothing: 32 into 16 bits, and run-length 16 into 32 bits.
    EXPECT_EQ(amplify.FindBlitFunctionByKey(32, 0, 16, 0), nullptr);
    EXPECT_EQ(amplify.FindBlitFunctionByKey(16, FrameRunTranslucent, 32, 0), nullptr);
    EXPECT_NE(amplify.FindBlitFunctionByKey(24, FrameRunTranslucent, 24, 0), nullptr);

    CFrame source, destination;
    EXPECT_TRUE(source.Create(1, 1, 32));
    EXPECT_TRUE(destination.Create(1, 1, 24));
    const uint32_t opaqueRed = 0xFFFF0000;
    std::memcpy(source.GetPixels(), &opaqueRed, 4);
    // Amplifying black would leave it black; the red result shows that the shared kernel draws the
    // source instead.
    EXPECT_TRUE(destination.BlitAt(source, 0, 0, amplify));
    EXPECT_EQ(destination.GetPixel(0, 0), 0xFF0000u);

    // The index is checked as well as the name, so moving the entry within the list breaks this
    // test.
    EXPECT_EQ(GetBlitTypeList().Find("Blend Amplify Light", -1), 6);
    EXPECT_EQ(GetBlitTypeList().GetBlitType(6), &amplify);
}

TEST(BlitAmplifyLight, AmplifiesUnderRunLengthLightsAndTurnsTheirSoftEdgeWhite)
{
    InitBlitTables();
    // Plane 0: a fill of 3 and a literal of 2; plane 4 (the soft edge): a literal of 2 and a fill of 3.
    CRunFrameBuilder picture(11, 1, 16);
    for (int32_t x = 0; x < 3; ++x)
        picture.Set(x, 0, Pack(31, 62, 31), 0);
    picture.Set(3, 0, Pack(15, 30, 15), 0);
    picture.Set(4, 0, 0x0000, 0);
    // The last two arguments are the plane and the alpha. The alphas here run from 10 to 100, yet
    // all five pixels are expected white.
    picture.Set(5, 0, 0x1234, 4, 100);
    picture.Set(6, 0, 0x4321, 4, 10);
    for (int32_t x = 7; x < 10; ++x)
        picture.Set(x, 0, 0x0000, 4, 50);
    CFrame runs;
    picture.Build(runs, true);

    const uint16_t under = Pack(10, 20, 10);
    // Full light doubles the channels, 10 + 10 * 31 / 31 = 20, and light 15 gives 15. Black light
    // leaves pixel 4 as it was, since its green is even and has no lowest bit to lose. Pixel 10 is
    // in no run and stays untouched.
    const uint16_t lit[11] = {Pack(20, 40, 20), Pack(20, 40, 20), Pack(20, 40, 20), Pack(15, 30, 15), under,
                              0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, under};
    const uint16_t literalColors[2] = {Pack(15, 30, 15), 0x0000};
    CBlitType& blackBias = *GetBlitTypeList().GetBlitType(GetBlitTypeList().Find("Blend Black Bias", -1));
    for (const uint8_t mmx : {uint8_t{0}, uint8_t{1}}) {
        CProcessorInfo processor{};
        processor.m_Mmx = mmx;
        SetProcessorInfoOverride(&processor);
        // Built while the override is set, so this object keeps the chosen form after the override
        // is removed. A shared instance could not be switched this way for each pass.
        CBlitAmplifyLight amplify(GetBlitTrans(), blackBias);
        SetProcessorInfoOverride(nullptr);
        for (const float opacity : {1.0f, 0.5f}) {
            CFrame destination;
            ASSERT_TRUE(destination.Create(11, 1, 16));
            for (int32_t x = 0; x < 11; ++x)
                std::memcpy(destination.GetPixels() + 2 * x, &under, 2);
            amplify.SetOpacity(opacity);
            ASSERT_TRUE(destination.BlitAt(runs, 0, 0, amplify));
            // Below full opacity plane 0 blends by the level (128) through the level span routines of its form
            // instead of amplifying; the edge stays white.
            uint16_t expected[11];
            std::memcpy(expected, lit, sizeof(expected));
            if (opacity != 1.0f) {
                // Puts pixels 0 to 4 back to the unlit colour, because the level routines blend
                // onto what is already there. Pixels 5 to 10 keep their values from lit.
                const uint16_t unlit[2] = {under, under};
                std::memcpy(expected, unlit, 4);
                std::memcpy(expected + 2, unlit, 4);
                expected[4] = under;
                const int32_t* const row = GetOpacityRow(128);
                // The spans are addressed in bytes: offset 6 is pixel 3, where the literal of two
                // begins. Its second colour is black, so pixel 4, unchanged at full opacity, is
                // now blended toward black.
                auto* bytes = reinterpret_cast<uint8_t*>(expected);
                (mmx ? SpanLevelFill16Mmx : SpanLevelFill16)(bytes, Pack(31, 62, 31), 3, row);
                (mmx ? SpanLevel16Mmx : SpanLevel16)(bytes + 6, reinterpret_cast<const uint8_t*>(literalColors), 2,
                                                     row);
            }
            for (int32_t x = 0; x < 11; ++x)
                EXPECT_EQ(destination.GetPixel(x, 0), expected[x])
                    << "mmx " << int{mmx} << " opacity " << opacity << " x " << x;
        }
    }
}
