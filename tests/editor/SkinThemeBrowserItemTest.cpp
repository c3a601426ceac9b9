/*
 * Checks the browser item that shows a skin theme as a small sample window: what the sample holds,
 * the bounds around it, its periodic rebuilding and where it is drawn. The fixture swaps a test
 * font into the global window defaults before an item is made, because the item builds its sample
 * at once. The last test covers the hook through which the theme list makes such items.
 */
#include "editor/browsers/SkinThemeBrowserItem.h"

#include "graphics/frames/frame/Frame.h"
#include "ui/JFrameWindow.h"
#include "ui/JWindowDefaults.h"
#include "ui/themes/JWindowClassicTheme.h"
#include "ui/themes/SkinThemeList.h"

#include "../ui/themes/ThemeTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The defaults are copied before the constructor body changes them and put back while m_Font still
// exists, so no later test finds a pointer to a dead font.
class SkinThemeBrowserItemTest : public testing::Test {
protected:
    SkinThemeBrowserItemTest() : m_Saved(GetJWindowDefaults())
    {
        GetJWindowDefaults().m_DefaultFont = &m_Font;
        GetJWindowDefaults().m_BevelWidth = -1;
    }
    ~SkinThemeBrowserItemTest() override { GetJWindowDefaults() = m_Saved; }

    static std::vector<std::string> ChildTexts(CJWindow& window)
    {
        std::vector<std::string> texts;
        for (CJWindow* child = window.GetFrontChild(); child; child = child->GetNextSibling())
            texts.emplace_back(child->GetTextCStr());
        return texts;
    }

    CJWindowDefaults m_Saved;
    CSixPixelFont m_Font;
};

} // namespace

TEST_F(SkinThemeBrowserItemTest, BuildsASampleWindowWithABorderAroundIt)
{
    CSkinThemeBrowserItem item(nullptr, 0);
    CJFrameWindow& sample = *item.GetSample();
    EXPECT_STREQ(sample.GetTextCStr(), "Window");
    const std::vector<std::string> expected{"Button", "Check Box", "Static Text", "Text Edit"};
    std::vector<std::string> texts = ChildTexts(sample);
    // Order does not matter and further children are allowed.
    for (const std::string& text : expected)
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    EXPECT_EQ(sample.GetParent(), nullptr);

    CRect bounds;
    // The origin is the sample's top left corner, with 50 pixels added on each side: a 200 wide
    // sample would span -50 to 250.
    item.GetBounds(bounds);
    EXPECT_EQ(bounds.m_Left, -50);
    EXPECT_EQ(bounds.m_Top, -50);
    EXPECT_EQ(bounds.m_Right, sample.GetWidth() + 50);
    EXPECT_EQ(bounds.m_Bottom, sample.GetHeight() + 50);
    EXPECT_GT(sample.GetWidth(), 0);
}

TEST_F(SkinThemeBrowserItemTest, RebuildsTheSampleEveryQuarterSecond)
{
    CSkinThemeBrowserItem item(nullptr, 0);
    item.GetSample()->SetText(CJString("Edited"));
    item.Update(0.2f);
    EXPECT_STREQ(item.GetSample()->GetTextCStr(), "Edited");
    item.Update(0.05f);
    // The sample is fetched again after each update, since a rebuild may replace the window.
    EXPECT_STREQ(item.GetSample()->GetTextCStr(), "Window");
    item.GetSample()->SetText(CJString("Edited"));
    // The count starts afresh after a rebuild, so 0.24 seconds fall short of the quarter.
    item.Update(0.24f);
    EXPECT_STREQ(item.GetSample()->GetTextCStr(), "Edited");
}

TEST_F(SkinThemeBrowserItemTest, DrawsTheSampleAtThePointAndLeavesTheRestAlone)
{
    CSkinThemeBrowserItem item(nullptr, 0);
    const int32_t width = item.GetSample()->GetWidth();
    const int32_t height = item.GetSample()->GetHeight();
    CFrame canvas;
    MakeCanvas(canvas, width + 40, height + 40);
    // The point places the sample itself, not its 50 pixel border, which leaves a 20 pixel margin
    // on every side of the canvas.
    item.Draw(canvas, CRect::CPoint{20, 20});
    bool drawnInside = false;
    for (int32_t y = 0; y < canvas.GetHeight(); ++y) {
        for (int32_t x = 0; x < canvas.GetWidth(); ++x) {
            const bool inside = x >= 20 && x < 20 + width && y >= 20 && y < 20 + height;
            // A non-zero top byte, the alpha, marks a pixel as drawn.
            const bool drawn = (canvas.GetPixel(x, y) >> 24) != 0;
            if (!inside) {
                ASSERT_FALSE(drawn) << x << "," << y;
            }
            drawnInside = drawnInside || drawn;
        }
    }
    EXPECT_TRUE(drawnInside);
}

TEST(SkinThemeBrowserItemFactory, IsTheSkinThemeLibrarysItemFactory)
{
    InstallSkinThemeBrowserItems();
    EXPECT_EQ(GetSkinThemeList()->GetBrowserItemFactory(), &CreateSkinThemeBrowserItem);
    // The list outlives this test, so the factory is taken out again.
    GetSkinThemeList()->SetBrowserItemFactory(nullptr);
}
