/*
 * Checks the insets, spacing and grip strip of a tool palette for a grip on the left and one on
 * the top. The palette is drawn over a canvas filled with one letter's colour, and single pixels
 * across the strip are compared with colours blended by the same fill code. The fixture lends the
 * shared window defaults a test font for the length of a test.
 */
#include "ui/JToolPalette.h"

#include "themes/ThemeTestSupport.h"

#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"
#include "ui/JWindowDefaults.h"
#include "ui/themes/JWindowClassicTheme.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The ten-pixel font (a unit of 2) and the classic theme, put back at the end.
class JToolPaletteTest : public testing::Test {
protected:
    JToolPaletteTest() : m_Saved(GetJWindowDefaults())
    {
        CJWindowDefaults& defaults = GetJWindowDefaults();
        defaults.PrepareTextures();
        // Saved after the textures are prepared and before the font is set, so the destructor puts
        // back defaults that do not refer to the fixture's font.
        m_Saved = defaults;
        defaults.m_DefaultFont = &m_Font;
    }
    ~JToolPaletteTest() override { GetJWindowDefaults() = m_Saved; }

    CJWindowDefaults m_Saved;
    CTenPixelFont m_Font;
};

void FillWithLetter(CFrame& frame, int32_t width, int32_t height, char letter)
{
    MakeCanvas(frame, width, height);
    CColor color;
    const uint32_t word = LetterColor(letter);
    // The word holds red in bits 16 to 23, green in bits 8 to 15 and blue in the lowest eight.
    color.Set((word >> 16) & 0xFF, (word >> 8) & 0xFF, word & 0xFF, 255);
    frame.FillRect(CRect{0, 0, width, height}, color);
}

// The letter's colour with the colour filled over it.
uint32_t LetterUnder(char letter, int32_t red, int32_t green, int32_t blue, int32_t alpha)
{
    CFrame pixel;
    FillWithLetter(pixel, 1, 1, letter);
    CColor color;
    color.Set(red, green, blue, alpha);
    pixel.FillRect(CRect{0, 0, 1, 1}, color);
    return pixel.GetPixel(0, 0);
}

} // namespace

TEST_F(JToolPaletteTest, GripStripTakesEightUnitsOnItsSideAndIsTwoRaisedRidges)
{
    const uint32_t light = LetterUnder('A', 255, 255, 255, 24);
    const uint32_t dark = LetterUnder('A', 0, 0, 0, 128);
    const uint32_t plain = LetterColor('A');
    struct Case {
        int32_t side;
        // The strip takes 8 units of 2 pixels, which makes an inset of 16 on its own side and 0 on
        // the other.
        int32_t leftInset, topInset;
        // Whether the strip runs down the left side, so that crossing it goes along x.
        bool acrossIsX;
    } const cases[] = {{CJToolPalette::GripLeft, 16, 0, true}, {CJToolPalette::GripTop, 0, 16, false}};
    for (const Case& c : cases) {
        CJToolPalette palette(nullptr, c.side);
        EXPECT_EQ(palette.GetLeftInset(), c.leftInset) << c.side;
        EXPECT_EQ(palette.GetTopInset(), c.topInset) << c.side;
        EXPECT_EQ(palette.GetMargin(), 4) << c.side;
        EXPECT_EQ(palette.GetHorizontalSpacing(), 2) << c.side;
        EXPECT_EQ(palette.GetVerticalSpacing(), 2) << c.side;

        palette.SetRect(CRect{0, 0, 40, 40});
        palette.SetTransparentRecursive(true);
        CFrame frame;
        FillWithLetter(frame, 40, 40, 'A');
        palette.DrawFrameBack(&frame);
        const auto at = [&](int32_t across) {
            return c.acrossIsX ? frame.GetPixel(across, 20) : frame.GetPixel(20, across);
        };
        // One ridge runs from 3 to 8 and the next from 10 to 15, each light at its first pixel and
        // dark at its last. Pixel 9 is the gap between them, and 20 lies past the 16-pixel strip.
        EXPECT_EQ(at(3), light) << c.side;
        EXPECT_EQ(at(8), dark) << c.side;
        EXPECT_EQ(at(9), plain) << c.side;
        EXPECT_EQ(at(10), light) << c.side;
        EXPECT_EQ(at(15), dark) << c.side;
        EXPECT_EQ(at(20), plain) << c.side;
    }
}
