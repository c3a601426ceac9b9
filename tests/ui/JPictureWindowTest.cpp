/*
 * Checks a window that shows a picture at a given place, by drawing it on a blank canvas and
 * reading pixels inside and just outside the picture. The fixture swaps a test font into the
 * shared window defaults and restores them afterwards.
 */
#include "ui/JPictureWindow.h"

#include "themes/ThemeTestSupport.h"

#include "core/input/MouseButton.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"
#include "ui/JWindowDefaults.h"
#include "ui/themes/JWindowClassicTheme.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

class JPictureWindowTest : public testing::Test {
protected:
    JPictureWindowTest() : m_Saved(GetJWindowDefaults())
    {
        CJWindowDefaults& defaults = GetJWindowDefaults();
        defaults.PrepareTextures();
        // The copy is taken again after the textures are prepared but before the font is set, so
        // the restored defaults keep the textures and do not point at a font that dies with the
        // fixture.
        m_Saved = defaults;
        defaults.m_DefaultFont = &m_Font;
    }
    ~JPictureWindowTest() override { GetJWindowDefaults() = m_Saved; }

    CJWindowDefaults m_Saved;
    CTenPixelFont m_Font;
};

} // namespace

TEST_F(JPictureWindowTest, ShowsItsPictureAtItsPlaceAndIgnoresTheMouse)
{
    CFrame picture;
    MakeCanvas(picture, 3, 2);
    CColor color;
    color.Set(9, 8, 7, 255);
    picture.FillRect(CRect{0, 0, 3, 2}, color);
    CJPictureWindow window(nullptr, &picture, 4, 5);
    EXPECT_EQ(window.GetWidth(), 3);
    EXPECT_EQ(window.GetHeight(), 2);
    EXPECT_STREQ(window.GetText().GetText(), "CJPictureWindow");
    EXPECT_TRUE(window.IsMenuWindow());

    CFrame canvas;
    MakeCanvas(canvas, 10, 10);
    window.Draw(&canvas);
    EXPECT_EQ(canvas.GetPixel(4, 5), 0xFF090807u);
    // The 3 by 2 picture at (4, 5) covers x 4 to 6 and y 5 to 6, so this is its last pixel and (7,
    // 6) is the first one past it.
    EXPECT_EQ(canvas.GetPixel(6, 6), 0xFF090807u);
    EXPECT_EQ(canvas.GetPixel(7, 6), 0u) << "no skin is drawn";
    EXPECT_EQ(canvas.GetPixel(0, 0), 0u) << "no skin is drawn";

    int32_t cursor = 0;
    EXPECT_FALSE(window.OnMouse(CJWindow::CPoint{1, 1}, CJWindow::CPoint{3, 3}, MouseBitLeft, cursor));
    EXPECT_EQ(window.GetRect().m_Left, 0);

    CJPictureWindow empty(nullptr, nullptr, 0, 0);
    MakeCanvas(canvas, 4, 4);
    empty.Draw(&canvas);
    EXPECT_EQ(canvas.GetPixel(0, 0), 0u);
}
