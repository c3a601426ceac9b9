/*
 * Checks how the classic and alpha skins size a button and which border or bevel they draw in each
 * state. The buttons get their skin through the parent window, so the alpha test sets a theme on
 * the parent before it makes the button. Drawing is judged by single pixels on a new canvas,
 * mostly by the red channel. The fixture replaces the global font and textures and restores them
 * afterwards.
 */
#include "ui/themes/JWindowAlphaButtonSkin.h"
#include "ui/themes/JWindowClassicButtonSkin.h"

#include "ThemeTestSupport.h"

#include "core/input/MouseButton.h"
#include "object/properties/BoolProperty.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Rect.h"
#include "ui/controls/JButton.h"
#include "ui/JWindow.h"
#include "ui/JWindowDefaults.h"
#include "ui/themes/ClassicSkinBorder.h"
#include "ui/themes/JWindowAlphaTheme.h"
#include "ui/themes/JWindowClassicTheme.h"
#include "ui/themes/SkinBorder.h"

#include <gtest/gtest.h>

namespace {

// The toolkit's font (a unit of 2 pixels) and no default textures; the defaults come back after each test.
class ButtonSkinTest : public testing::Test {
protected:
    ButtonSkinTest() : m_Saved(GetJWindowDefaults())
    {
        CJWindowDefaults& defaults = GetJWindowDefaults();
        defaults.PrepareTextures();
        defaults.m_DefaultFont = &m_Font;
        defaults.m_BevelWidth = -1;
        // Cleared after PrepareTextures, so the tests run without window textures whatever that
        // call set up.
        defaults.m_WindowTexture = defaults.m_InactiveWindowTexture = nullptr;
        m_Parent.SetFont(&m_Font);
    }
    ~ButtonSkinTest() override { GetJWindowDefaults() = m_Saved; }

    CJWindowDefaults m_Saved;
    CSixPixelFont m_Font;
    CJWindow m_Parent{nullptr};
};

// The red value alone tells one border from another, so a single pixel shows which border was
// drawn.
CSkinBorder* MakeBorder(int32_t red)
{
    auto* const border = new CClassicSkinBorder;
    border->m_BackgroundColor.Set(red, 0, 0, 255);
    return border;
}

} // namespace

TEST_F(ButtonSkinTest, ClassicButtonsFitTheirCaptionOrXXX)
{
    // An empty caption is measured as three letters: 3 * 6 + 10 = 28. The ampersand takes no room,
    // so "&Save" counts four letters: 4 * 6 + 10 = 34.
    struct Case {
        const char* caption;
        int32_t width;
    } const cases[] = {
        // 6 pixels a letter, a 4-pixel bevel on each side and a pixel more on each side.
        {"", 18 + 10},
        {"Go", 12 + 10},
        {"&Save", 24 + 10},
    };
    for (const Case& c : cases) {
        CJButton button(&m_Parent, c.caption);
        ASSERT_NE(dynamic_cast<CJWindowClassicButtonSkin*>(button.GetSkin()), nullptr);
        EXPECT_EQ(button.GetWidth(), c.width) << '"' << c.caption << '"';
        EXPECT_EQ(button.GetHeight(), 10 + 10) << '"' << c.caption << '"';
    }
}

TEST_F(ButtonSkinTest, AClassicButtonsBevelSinksWhilePushed)
{
    CJButton button(&m_Parent, "Go");
    CFrame frame;
    MakeCanvas(frame, button.GetWidth(), button.GetHeight());
    button.Draw(&frame);
    const uint32_t raisedCorner = frame.GetPixel(0, 0);
    EXPECT_NE((raisedCorner >> 16) & 0xFF, 0u) << "the light edge is on the top left";

    button.SetChecked(1);
    // The edges are translucent, so the second drawing needs a canvas without the first one on it.
    MakeCanvas(frame, button.GetWidth(), button.GetHeight());
    button.Draw(&frame);
    // The dark edge has no red, just like an empty pixel; the alpha check shows that a line was
    // really drawn there.
    EXPECT_NE(frame.GetPixel(0, 0) >> 24, 0u);
    EXPECT_EQ((frame.GetPixel(0, 0) >> 16) & 0xFF, 0u) << "the dark edge is on the top left";
}

TEST_F(ButtonSkinTest, AlphaButtonsDrawTheBorderOfTheirState)
{
    CJWindowAlphaTheme theme;
    theme.m_Options.m_SpaceAroundText = 3;
    theme.m_Options.m_ButtonBorder = MakeBorder(10);
    theme.m_Options.m_PressedButtonBorder = MakeBorder(20);
    theme.m_Options.m_HoverButtonBorder = MakeBorder(30);
    m_Parent.SetTheme(&theme);
    m_Parent.SetRectXYWH(0, 0, 100, 100);
    CJButton* const button = new CJButton(&m_Parent, "Go");
    m_Parent.AddChild(button, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
    ASSERT_NE(dynamic_cast<CJWindowAlphaButtonSkin*>(button->GetSkin()), nullptr);
    EXPECT_EQ(button->GetBevelWidth(), 6) << "3 units of 2 pixels";
    EXPECT_FALSE(button->IsOutlined());
    // Two letters of 6 pixels, then a bevel of 6 and one more pixel on each side: 12 + 2 * 7 = 26.
    EXPECT_EQ(button->GetWidth(), 12 + 14);
    EXPECT_EQ(button->GetHeight(), 10 + 14);

    // Reads the red at 8, 8, inside the bevel. Each call draws the button, and drawing can change
    // its state: the first draw after a click uses up the pressed look, so the number and order of
    // calls matter.
    const auto centreRed = [&] {
        CFrame frame;
        MakeCanvas(frame, button->GetWidth(), button->GetHeight());
        button->Draw(&frame);
        return static_cast<int32_t>((frame.GetPixel(8, 8) >> 16) & 0xFF);
    };
    int32_t cursor = 0;
    EXPECT_EQ(centreRed(), 10);
    button->OnMouseMove(CJWindow::CPoint{5, 5}, CJWindow::CPoint{}, cursor);
    ASSERT_TRUE(button->IsHovered());
    EXPECT_EQ(centreRed(), 30) << "hovered";
    button->OnMouseDown(MouseButtonLeft, CJWindow::CPoint{5, 5});
    EXPECT_EQ(centreRed(), 20) << "pressed";
    button->OnMouseUp(MouseButtonLeft, CJWindow::CPoint{5, 5});
    EXPECT_EQ(centreRed(), 20) << "a click shows pressed for one draw";
    EXPECT_EQ(centreRed(), 30);
    button->SetDimmed(true);
    EXPECT_EQ(centreRed(), 10) << "a dimmed button shows no hover border";

    // NotifySkin answers whether the property concerns the skin, so the unrelated flag must give
    // false and leave the border alone.
    CBoolProperty unrelated("Other Flag", 0, 1, 0, false, nullptr);
    EXPECT_FALSE(button->NotifySkin(unrelated));
    EXPECT_TRUE(button->NotifySkin(GetRemoveButtonBorderProperty()));
    EXPECT_TRUE(button->IsTransparent());
    EXPECT_EQ(centreRed(), 0) << "the border was removed";
    // Goes before the local theme, whose borders the button's skin draws.
    delete button;
}
