/*
 * Checks the colour conversion behind the colour picker and then the picker itself. The first test
 * calls HlsToColor directly; the second moves the lightness slider and hands the picker the child
 * command, then reads the resulting colour and a gradient pixel. The picker has no parent window,
 * so nothing but the test drives it.
 */
#include "editor/colours/ColorPickerWindow.h"

#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameSettings.h"
#include "ui/controls/JSlider.h"
#include "editor/colours/HlsColor.h"
#include "support/BitDepthScope.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

TEST(HlsToColor, GivesTheModelsColoursTruncated)
{
    struct Case {
        float hue, lightness, saturation;
        uint32_t word;
    } const cases[] = {
        {0.0f, 0.5f, 0.0f, 0xFF7F7F7Fu},          // grey at the start
        {0.0f, 64.0f / 127.0f, 0.0f, 0xFF808080u}, // the slider's first report
        {200.0f, 1.0f, 1.0f, 0xFFFFFFFFu},
        {200.0f, 0.0f, 1.0f, 0xFF000000u},
        {0.0f, 0.5f, 1.0f, 0xFFFF0000u},
        {120.0f, 0.5f, 1.0f, 0xFF00FF00u},
        {240.0f, 0.5f, 1.0f, 0xFF0000FFu},
        {60.0f, 0.25f, 1.0f, 0xFF7F7F00u},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HlsToColor(c.hue, c.lightness, c.saturation).GetWord(), c.word) << c.hue << " " << c.lightness;
}

TEST(ColorPickerWindow, TakesTheLightnessOfItsSliderAndRebuildsTheGradient)
{
    // The gradient is made in the screen's depth, as the running game sets it.
    const BitDepthScope depth(32);
    auto picker = std::make_unique<CColorPickerWindow>(nullptr);
    EXPECT_EQ(picker->GetColor(), 0xFF7F7F7Fu);
    EXPECT_EQ(picker->GetSwatch()->m_Color.GetWord(), 0xFF7F7F7Fu);
    // Position 64 matches the 64/127 row of the table above; the two ends must reach full white
    // and full black.
    for (const auto& [position, word] : {std::pair{64, 0xFF808080u}, std::pair{128, 0xFFFFFFFFu},
                                         std::pair{0, 0xFF000000u}}) {
        picker->GetSlider()->SetValue(position, true);
        picker->OnChildCommand(picker->GetSlider(), CJWindow::ChildChanged);
        EXPECT_EQ(picker->GetColor(), word) << position;
        // The unsaturated row is that grey at that lightness.
        CColor pixel;
        ASSERT_TRUE(picker->GetGradient()->GetImage().GetPixelColor(255, 0, pixel));
        EXPECT_NEAR(pixel.m_Red, static_cast<int>((word >> 16) & 0xFF), 8) << position;
        EXPECT_NEAR(pixel.m_Green, static_cast<int>((word >> 8) & 0xFF), 8) << position;
    }
}

} // namespace
