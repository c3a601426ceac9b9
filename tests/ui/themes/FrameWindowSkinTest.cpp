/*
 * Checks the title height, the title font and the drawing of the frame window skins, both classic
 * and alpha. A test makes a window, asks a theme for a skin bound to it, and draws the skin on a
 * cleared canvas. Texture, active tile and inactive tile are one-pixel images in the colours of A,
 * B and C, so a letter in the picture names the image that filled a spot. The fixture installs
 * these in the global defaults and restores the defaults afterwards.
 */
#include "ui/themes/JWindowAlphaFrameWindowSkin.h"
#include "ui/themes/JWindowClassicFrameWindowSkin.h"

#include "ThemeTestSupport.h"

#include "core/strings/JString.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Rect.h"
#include "ui/JFrameWindow.h"
#include "ui/JWindow.h"
#include "ui/JWindowDefaults.h"
#include "ui/themes/ClassicSkinBorder.h"
#include "ui/themes/JWindowAlphaTheme.h"
#include "ui/themes/JWindowClassicTheme.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A one-pixel picture of the letter's colour.
void MakeLetterFrame(CFrame& frame, char letter)
{
    MakeCanvas(frame, 1, 1);
    CColor color;
    const uint32_t word = LetterColor(letter);
    // The word holds red, green and blue from bit 16 downwards; alpha is set to 255 so that the
    // tile covers what lies beneath it.
    color.Set((word >> 16) & 0xFF, (word >> 8) & 0xFF, word & 0xFF, 255);
    frame.Fill(color);
}

// The letter's colour with the colour filled over it.
uint32_t SkinLetterUnder(char letter, int32_t red, int32_t green, int32_t blue, int32_t alpha)
{
    CFrame pixel;
    MakeLetterFrame(pixel, letter);
    CColor color;
    color.Set(red, green, blue, alpha);
    // The blend is made by FillRect itself, so the expected value carries the frame's own
    // rounding.
    pixel.FillRect(CRect{0, 0, 1, 1}, color);
    return pixel.GetPixel(0, 0);
}

// The toolkit's font and textures for one test, put back at the end; the skins' windows use the classic theme.
class FrameWindowSkinTest : public testing::Test {
protected:
    FrameWindowSkinTest() : m_Saved(GetJWindowDefaults())
    {
        CJWindowDefaults& defaults = GetJWindowDefaults();
        defaults.PrepareTextures();
        // Saved a second time after PrepareTextures, so that the prepared textures are what comes
        // back at the end, not the state before them.
        m_Saved = defaults;
        MakeLetterFrame(m_Texture, 'A');
        MakeLetterFrame(m_ActiveTile, 'B');
        MakeLetterFrame(m_InactiveTile, 'C');
        defaults.m_DefaultFont = &m_Font;
        defaults.m_WindowTexture = defaults.m_InactiveWindowTexture = &m_Texture;
        defaults.m_WindowTitleTile = &m_ActiveTile;
        defaults.m_InactiveWindowTitleTile = &m_InactiveTile;
    }
    // The body runs before the font and the three frames are destroyed, so the global defaults
    // never point at dead members.
    ~FrameWindowSkinTest() override { GetJWindowDefaults() = m_Saved; }

    CJWindowDefaults m_Saved;
    CTenPixelFont m_Font;
    CFrame m_Texture;
    CFrame m_ActiveTile;
    CFrame m_InactiveTile;
};

// A window that counts the hook a border's back part calls after drawing.
class CHookCountingWindow : public CJFrameWindow {
public:
    using CJFrameWindow::CJFrameWindow;
    void ReservedHookA(CFrameInterface*) override { ++m_Hooks; }
    int m_Hooks = 0;
};

} // namespace

TEST_F(FrameWindowSkinTest, ClassicTitleBarIsTheCapitalHeightFourUnitsAndTwoPixelsHigh)
{
    CJFrameWindow window(nullptr);
    // Declared after the window it was made for, so the skin is destroyed first.
    const std::unique_ptr<CFrameWindowSkin> skin(GetClassicTheme()->CreateFrameWindowSkin(window));
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->GetTitleHeight(), 0) << "no title";
    window.SetText(CJString("Shop"));
    // The capital height of 10, four units of 2 pixels and 2 pixels more make 20. The skin made
    // before the title was set gives this value, so it reads the title at each call.
    EXPECT_EQ(skin->GetTitleHeight(), 10 + 4 * 2 + 2);
    EXPECT_EQ(skin->GetTitleFont(), &m_Font);
}

TEST_F(FrameWindowSkinTest, ClassicBackIsTheTextureWithTheTitleTileAndTheLinesUnderTheTitleBar)
{
    CJFrameWindow window(nullptr, CJString("Shop"));
    window.SetRect(CRect{0, 0, 24, 30});
    const std::unique_ptr<CFrameWindowSkin> skin(GetClassicTheme()->CreateFrameWindowSkin(window));
    struct Case {
        bool active;
        char tile;
    } const cases[] = {{false, 'C'}, {true, 'B'}};
    for (const Case& c : cases) {
        // One skin serves both rounds, so the tile must be chosen from the window's state at
        // drawing time.
        window.SetActive(c.active);
        CFrame frame;
        MakeCanvas(frame, 24, 30);
        skin->DrawBack(frame);
        // Position 20, 17 is character 17 * 25 + 20 = 445 of the picture.
        const std::string picture = LetterPicture(frame);
        // Rows of 25 characters with the line break; the bevel takes the two outer pixels on every side.
        const auto at = [&](int32_t x, int32_t y) { return picture[static_cast<size_t>(y * 25 + x)]; };
        EXPECT_EQ(at(2, 10), 'A') << "left of the title tile";
        EXPECT_EQ(at(3, 3), c.tile);
        EXPECT_EQ(at(20, 17), c.tile) << "the tile ends at the capital height and four units";
        EXPECT_EQ(at(20, 18), 'A');
        EXPECT_EQ(at(12, 25), 'A');
        // Row 19 is black at alpha 128 and row 20 white at alpha 24, both over the texture. The
        // blends match no letter, so they are compared as pixel values.
        EXPECT_EQ(frame.GetPixel(12, 19), SkinLetterUnder('A', 0, 0, 0, 128));
        EXPECT_EQ(frame.GetPixel(12, 20), SkinLetterUnder('A', 255, 255, 255, 24));
    }
}

TEST_F(FrameWindowSkinTest, ClassicBackOfATransparentWindowLeavesOutTextureAndTile)
{
    CJFrameWindow window(nullptr, CJString("Shop"));
    window.SetRect(CRect{0, 0, 24, 30});
    window.SetTransparentRecursive(true);
    const std::unique_ptr<CFrameWindowSkin> skin(GetClassicTheme()->CreateFrameWindowSkin(window));
    CFrame frame;
    MakeCanvas(frame, 24, 30);
    skin->DrawBack(frame);
    // Row 10 lies where the title tile would be and row 25 where only the texture would be, so the
    // two checks cover both images.
    EXPECT_EQ(frame.GetPixel(12, 10) >> 24, 0u);
    EXPECT_EQ(frame.GetPixel(12, 25) >> 24, 0u);
    EXPECT_NE(frame.GetPixel(12, 19) >> 24, 0u) << "the lines under the title stay";
}

TEST_F(FrameWindowSkinTest, AlphaSkinDrawsTheWindowBorderBehindAndOverTheChildren)
{
    CJWindowAlphaTheme theme;
    auto* const border = new CClassicSkinBorder;
    border->m_BackgroundColor.Set(1, 2, 3, 255);
    border->m_TopOuterColor.Set(4, 5, 6, 255);
    theme.m_Options.m_WindowBorder = border;
    CHookCountingWindow window(nullptr);
    window.SetRect(CRect{0, 0, 8, 8});
    const std::unique_ptr<CFrameWindowSkin> skin(theme.CreateFrameWindowSkin(window));
    ASSERT_NE(skin, nullptr);
    CFrame frame;
    MakeCanvas(frame, 8, 8);
    skin->DrawBack(frame);
    EXPECT_EQ(frame.GetPixel(0, 0), 0xFF010203u);
    // The hook has run once by now, called from drawing the back.
    EXPECT_EQ(window.m_Hooks, 1);
    skin->DrawFront(frame);
    EXPECT_EQ(frame.GetPixel(0, 0), 0xFF040506u);

    window.SetTransparentRecursive(true);
    // Cleared again, as the opaque background of the first drawing would otherwise still be at 4,
    // 4.
    MakeCanvas(frame, 8, 8);
    skin->DrawBack(frame);
    EXPECT_EQ(frame.GetPixel(4, 4), 0u) << "a transparent window has no back";
}

TEST_F(FrameWindowSkinTest, AlphaTitleHeightIsTheContentsOffsetWhenSet)
{
    CJWindowAlphaTheme theme;
    CJFrameWindow window(nullptr);
    const std::unique_ptr<CFrameWindowSkin> skin(theme.CreateFrameWindowSkin(window));
    EXPECT_EQ(skin->GetTitleHeight(), 0);
    window.SetText(CJString("Shop"));
    EXPECT_EQ(skin->GetTitleHeight(), 20);
    // Changed after the skin was made and used, so the skin must read the option from the theme at
    // each call: the height goes from 20 to 7.
    theme.m_Options.m_WindowContentsOffsetWhenTitlePresent = 7;
    EXPECT_EQ(skin->GetTitleHeight(), 7);
    EXPECT_EQ(skin->GetTitleFont(), &m_Font) << "the heading font falls back to the default font";
}
