/*
 * Checks a tab control: how it places its tabs, which page it shows and when switching makes a
 * sound. Page builds pages whose captions give tabs of an exact width, so overlaps can be worked
 * out by hand. Clicks and keys go through the simulated input of the toolkit's root fixture, while
 * pages are added and selected by direct calls.
 */
#include "ui/controls/JTabControl.h"

#include "core/input/TypedKey.h"

#include "../ToolkitRootTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Characters one pixel wide, so a tab is as wide as its caption's length + 2 bevels (4 pixels each) + 2.
class CNarrowFont : public CTenPixelFont {
public:
    CFontGlyph& GetGlyph(uint32_t code) override
    {
        CFontGlyph& glyph = GetRecord(code);
        // Codes below 32 are control characters and take no width.
        glyph.m_Advance = code >= 32 ? 1 : 0;
        return glyph;
    }
};

class JTabControlTest : public ToolkitRootTest {
protected:
    JTabControlTest()
    {
        GetJWindowDefaults().m_DefaultFont = &m_Narrow;
        m_Tabs = Add(new CJTabControl(nullptr));
    }

    // A page whose tab is `width` pixels wide.
    CJWindow* Page(int32_t width)
    {
        // The 10 taken off are the two bevels and the 2 extra pixels, so a width of 100 needs 90
        // letters. The width must be at least 10, as a negative count would turn into a huge
        // size_t.
        return new CJWindow(nullptr, CJString(std::string(static_cast<size_t>(width - 10), 'a').c_str()));
    }

    CNarrowFont m_Narrow;
    CJTabControl* m_Tabs = nullptr;
};

} // namespace

TEST_F(JTabControlTest, TabsThatDoNotFitShareTheExcessAsOverlap)
{
    for (const int32_t width : {100, 120, 80})
        m_Tabs->AddPage(Page(width));
    m_Tabs->SetRectXYWH(0, 0, 250, 90);
    // The tabs need 300 pixels and have 250. The 50 too many are shared by the two places where
    // tabs meet, 25 each, so the last tab starts at 170 and ends at 250.
    EXPECT_EQ(m_Tabs->GetOverlap(), 25);
    EXPECT_EQ(m_Tabs->GetTabRect(0).m_Left, 0);
    EXPECT_EQ(m_Tabs->GetTabRect(1).m_Left, 100 - 25);
    EXPECT_EQ(m_Tabs->GetTabRect(2).m_Left, 220 - 50);
    EXPECT_EQ(m_Tabs->GetPage(0)->GetHeight(), 90 - m_Tabs->GetTabHeight()) << "pages fill the control under the tabs";
}

TEST_F(JTabControlTest, AddingAPageShowsItAndHidesOnlyThePageBefore)
{
    CJWindow* const first = Page(40);
    CJWindow* const second = Page(40);
    m_Tabs->AddPage(first);
    m_Tabs->AddPage(second);
    // Shown again by hand, so that the next AddPage would reveal a loop that hides every earlier
    // page.
    first->Show(true, false);
    m_Tabs->AddPage(Page(40));
    EXPECT_TRUE(first->IsVisible()) << "only the page added just before is hidden";
    EXPECT_FALSE(second->IsVisible());
    EXPECT_EQ(m_Tabs->GetCurrentPage(), 2);
}

TEST_F(JTabControlTest, ClicksAndCtrlTabSwitchWithASoundAndTheCurrentPageAgainDoesNothing)
{
    CSoundRecorder sounds;
    for (const int32_t width : {100, 120, 80})
        m_Tabs->AddPage(Page(width));
    m_Tabs->SetRectXYWH(0, 0, 250, 90);
    m_Tabs->SelectPage(0);
    EXPECT_TRUE(sounds.m_Sounds.empty()) << "a program's switch is silent";

    // The first tab covers 0 to 100 and the second starts at 75, so x 90 lies in both.
    Click(90, 5); // where the second tab lies over the first
    EXPECT_EQ(m_Tabs->GetCurrentPage(), 1);
    Click(90, 5);
    EXPECT_EQ(sounds.m_Sounds.size(), 1u) << "the current page again plays nothing";

    HoldKey(29);
    Type(TypedTab);
    EXPECT_EQ(m_Tabs->GetCurrentPage(), 2);
    // With key 29 alone Tab went forward to page 2. With 42 held as well it goes back, through
    // page 1 to page 0.
    HoldKey(42);
    Type(TypedTab);
    Type(TypedTab);
    LetGoKey(42);
    LetGoKey(29);
    EXPECT_EQ(m_Tabs->GetCurrentPage(), 0);
    // Four switches, four sounds: one click and three Tab presses.
    EXPECT_EQ(sounds.m_Sounds, std::vector<std::string>(4, "UI/Button Switch.wav"));
    EXPECT_FALSE(m_Tabs->GetPage(1)->IsVisible());
    EXPECT_TRUE(m_Tabs->GetPage(0)->IsVisible());
}
