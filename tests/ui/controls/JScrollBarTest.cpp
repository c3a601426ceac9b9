/*
 * Checks a scroll bar's geometry, its answers to input and its link to the window it scrolls. The
 * first group of tests calls the bar's handlers directly: AddBar puts a bar of known size under a
 * parent that records notification codes, and the tests read back thumb, position and codes. The
 * second group places bars in a screen window and mostly works them through simulated pointer
 * input, so that hit testing, clipping and repeat timing take part. Pixel positions in the first
 * group follow from the 16-pixel arrows and the track length given to AddBar.
 */
#include "ui/controls/JScrollBar.h"
#include "ui/controls/JButton.h"

#include "core/input/MouseButton.h"
#include "graphics/frames/frame/Frame.h"
#include "ui/JWindowDefaults.h"
#include "ui/themes/JWindowClassicTheme.h"

#include "../themes/ThemeTestSupport.h"

#include "../ToolkitRootTest.h"
#include "RecordingParentWindow.h"

#include "platform/system/Clock.h"
#include "support/TestClockScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using CPoint = CJWindow::CPoint;

// Swaps the global window defaults for one test. The destructor body runs before the members are
// destroyed, so the globals stop pointing at m_Font while it still exists.
class JScrollBarTest : public testing::Test {
protected:
    JScrollBarTest() : m_Saved(GetJWindowDefaults())
    {
        GetJWindowDefaults().m_DefaultFont = &m_Font;
        GetJWindowDefaults().m_BevelWidth = -1;
        m_Parent.SetFont(&m_Font);
    }
    ~JScrollBarTest() override { GetJWindowDefaults() = m_Saved; }

    // A vertical bar at screen (0, 0) whose track is `track` pixels long between two 16-pixel arrows.
    CJScrollBar* AddBar(int32_t track = 300)
    {
        auto* const bar = new CJScrollBar(&m_Parent, 1);
        m_Parent.AddChild(bar, CJWindow::PlaceKeepRect, nullptr, 0, 0,
                          CJWindow::LayoutPixelOffsets | CJWindow::LayoutNoGrowParent);
        // The default track of 300 makes the bar 332 high: first arrow 0 to 16, track 16 to 316,
        // second arrow 316 to 332. The y values pressed in the tests are picked from these bands.
        bar->SetRectXYWH(0, 0, 16, track + 32);
        return bar;
    }

    // Copied in the initializer list, before the constructor body changes the globals, so it holds
    // the values to put back.
    CJWindowDefaults m_Saved;
    // Declared before m_Parent, so it is destroyed after the window that was given its address.
    CSixPixelFont m_Font; // unit 2: bars 16 thick
    CRecordingParentWindow m_Parent{400, 400};
};

} // namespace

TEST_F(JScrollBarTest, IsSizedByTheFontAndLaysOutItsParts)
{
    // The second argument picks the direction: 1 is vertical, 0 horizontal. With no rectangle set,
    // the bar takes a length of 415, which leaves a track from 16 to 399.
    CJScrollBar vertical(&m_Parent, 1);
    CJScrollBar horizontal(&m_Parent, 0);
    EXPECT_EQ(vertical.GetWidth(), 16);
    EXPECT_EQ(vertical.GetHeight(), 415);
    EXPECT_EQ(horizontal.GetWidth(), 415);
    EXPECT_EQ(horizontal.GetHeight(), 16);
    EXPECT_EQ(vertical.GetTrack().m_Top, 16);
    EXPECT_EQ(vertical.GetTrack().m_Bottom, 415 - 16);
    EXPECT_EQ(vertical.GetSecondArrow().m_Top, 415 - 16);
    EXPECT_EQ(horizontal.GetTrack().m_Left, 16);
    EXPECT_EQ(horizontal.GetFirstArrow().m_Right, 16);
}

// The expected lengths fit track * track / (range + track): 300 * 300 / 1300 gives 69. For a range
// of 100000 that would be under one pixel, and the thumb stops at 9 instead. A maximum of zero or
// below fills the whole track.
TEST_F(JScrollBarTest, TheThumbIsProportionalToTheRange)
{
    CJScrollBar* const bar = AddBar();
    struct Case {
        float maximum;
        float position;
        int32_t length;
        // The top moves over the part of the track the thumb leaves free. Halfway through 100000
        // that is (300 - 9) / 2 = 145 pixels below the first arrow, so y 161.
        int32_t top;
    } const cases[] = {
        {1000.0f, 0.0f, 69, 16},
        {1000.0f, 1000.0f, 69, 16 + 300 - 69},
        {100000.0f, 0.0f, 9, 16},
        {100000.0f, 50000.0f, 9, 16 + (300 - 9) / 2},
        {0.0f, 0.0f, 300, 16},
        {-20.0f, 0.0f, 300, 16},
    };
    for (const Case& c : cases) {
        bar->SetRange(0.0f, c.maximum);
        bar->SetScrollValue(c.position, true);
        EXPECT_EQ(bar->GetThumb().GetHeight(), c.length) << c.maximum;
        EXPECT_EQ(bar->GetThumb().m_Top, c.top) << c.maximum << " at " << c.position;
    }
}

TEST_F(JScrollBarTest, PressesScrollByLinesAndPagesAndNotify)
{
    CJScrollBar* const bar = AddBar();
    bar->SetRange(0.0f, 1000.0f);
    // The rows share one bar, so their order matters: a page of 10 from 0, a line back to 9, a
    // line on to 10, no movement for the thumb, then a line back to 9.
    struct Case {
        int32_t y;
        int32_t part;
        float position;
    } const cases[] = {
        {300, CJScrollBar::PartTrackAfter, 10.0f}, {8, CJScrollBar::PartFirstArrow, 9.0f},
        {325, CJScrollBar::PartSecondArrow, 10.0f}, {20, CJScrollBar::PartThumb, 10.0f},
        {8, CJScrollBar::PartFirstArrow, 9.0f},
    };
    for (const Case& c : cases) {
        m_Parent.m_Codes.clear();
        EXPECT_TRUE(bar->OnMouseDown(MouseButtonLeft, CPoint{8, c.y}));
        EXPECT_EQ(bar->GetPressedPart(), c.part) << c.y;
        EXPECT_EQ(bar->GetPosition(), c.position) << c.y;
        // Grabbing the thumb moves nothing by itself, so that press must send no notice. At
        // position 10 the thumb has slid only about 2 pixels down from 16, which is why y 20 still
        // hits it.
        EXPECT_EQ(m_Parent.m_Codes.size(), c.part == CJScrollBar::PartThumb ? 0u : 1u) << c.y;
        EXPECT_TRUE(bar->OnMouseUp(MouseButtonLeft, CPoint{8, c.y}));
        // The first release ends the press; a second one finds nothing held and is refused.
        EXPECT_FALSE(bar->OnMouseUp(MouseButtonLeft, CPoint{8, c.y}));
    }
    // Other buttons are taken and do nothing.
    EXPECT_TRUE(bar->OnMouseDown(MouseButtonRight, CPoint{8, 300}));
    EXPECT_EQ(bar->GetPosition(), 9.0f);
}

TEST_F(JScrollBarTest, HoldingOnTheTrackPagesUntilTheThumbIsUnderTheMouse)
{
    CJScrollBar* const bar = AddBar();
    bar->SetRange(0.0f, 1000.0f);
    bar->m_PageStep = 100.0f;
    int presses = 0;
    // Repeated presses stand in for the held button. The limit of 50 turns a thumb that never
    // arrives into a failed check instead of an endless loop.
    while (bar->GetPressedPart() != CJScrollBar::PartThumb && presses < 50) {
        bar->OnMouseDown(MouseButtonLeft, CPoint{8, 200});
        ++presses;
    }
    EXPECT_EQ(bar->GetPressedPart(), CJScrollBar::PartThumb);
    EXPECT_LE(bar->GetThumb().m_Top, 200);
    EXPECT_GT(bar->GetThumb().m_Bottom, 200);
    // Dragging then moves by the mouse's movement over the pixels per unit.
    const float before = bar->GetPosition();
    int32_t cursor = 0;
    // The thumb has 231 free pixels for 1000 units, so 10 pixels of mouse movement are worth about
    // 43 units.
    EXPECT_TRUE(bar->OnMouseMove(CPoint{8, 210}, CPoint{0, 10}, cursor));
    EXPECT_EQ(cursor, 10);
    EXPECT_FLOAT_EQ(bar->GetPosition(), before + 10.0f / bar->GetPixelsPerUnit());
}

TEST_F(JScrollBarTest, TheWheelScrollsTwelveLinesANotch)
{
    CJScrollBar* const bar = AddBar();
    bar->SetRange(0.0f, 1000.0f);
    bar->SetScrollValue(500.0f, true);
    EXPECT_TRUE(bar->OnMouseWheel(2, CPoint{}));
    // Two notches of twelve lines at the default line step of 1 take 24 from 500. The large turn
    // the other way would end at 1700 and is held at the maximum.
    EXPECT_EQ(bar->GetPosition(), 476.0f);
    EXPECT_TRUE(bar->OnMouseWheel(-100, CPoint{}));
    EXPECT_EQ(bar->GetPosition(), 1000.0f);
}

TEST_F(JScrollBarTest, AsksForTheCursorOfEachPart)
{
    CJScrollBar* const bar = AddBar();
    bar->SetRange(0.0f, 1000.0f);
    bar->SetScrollValue(500.0f, true);
    // At position 500 the thumb starts about 115 pixels into the track, so y 20 is track before it
    // and y 310 track after it. The last row lies below the bar's 332 pixels and gets cursor 0.
    struct Case {
        int32_t y;
        int32_t cursor;
    } const cases[] = {{5, 15}, {20, 16}, {bar->GetThumb().m_Top + 1, 9}, {310, 18}, {325, 17}, {500, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(bar->GetCursor(CPoint{8, c.y}), c.cursor) << c.y;
}

TEST_F(JScrollBarTest, ScrollsItsTargetAndFollowsItsContent)
{
    auto* const view = new CJWindow(&m_Parent);
    m_Parent.AddChild(view, CJWindow::PlaceKeepRect, nullptr, 0, 0,
                      CJWindow::LayoutPixelOffsets | CJWindow::LayoutNoGrowParent);
    view->SetRectXYWH(0, 0, 100, 100);
    view->SetContentSize(100, 500);
    CJScrollBar* const bar = AddBar();
    bar->m_Target = view;
    // The sync reads everything from the target: the content beyond the client height becomes the
    // maximum, and one client height becomes a page. It has to be called again once the content
    // size changes, as below.
    bar->SyncWithTarget(view);
    EXPECT_EQ(bar->GetMaximum(), static_cast<float>(500 - view->GetClientHeight()));
    EXPECT_EQ(bar->m_PageStep, static_cast<float>(view->GetClientHeight()));
    EXPECT_EQ(bar->m_LineStep, 10.0f);
    bar->SetScrollValue(120.0f, false);
    EXPECT_EQ(view->GetScrollY(), 120);

    // Content that fits leaves nothing to scroll and moves the bar back to the start.
    m_Parent.m_Codes.clear();
    view->SetContentSize(100, 50);
    bar->SyncWithTarget(view);
    EXPECT_EQ(bar->GetMaximum(), 0.0f);
    EXPECT_EQ(bar->GetPosition(), 0.0f);
    // The sync itself moves the position from 120 to 0, and the parent must hear of that exactly
    // once.
    EXPECT_EQ(m_Parent.m_Codes, std::vector<int32_t>{1});
}

TEST_F(JScrollBarTest, AutoHideShowsTheBarOnlyWithSomethingToScroll)
{
    CJScrollBar* const bar = AddBar();
    bar->m_AutoHide = true;
    // A maximum of half a unit is above zero but still counts as nothing to scroll.
    bar->SetRange(0.0f, 0.5f);
    EXPECT_FALSE(bar->IsVisible());
    bar->SetRange(0.0f, 10.0f);
    EXPECT_TRUE(bar->IsVisible());
}

TEST_F(JScrollBarTest, WindowsMakeTheseBarsForTheirContent)
{
    auto* const view = new CJWindow(&m_Parent);
    m_Parent.AddChild(view, CJWindow::PlaceKeepRect, nullptr, 0, 0,
                      CJWindow::LayoutPixelOffsets | CJWindow::LayoutNoGrowParent);
    view->SetRectXYWH(0, 0, 100, 100);
    view->SetContentSize(100, 500);
    view->EnableScrollBars(true);
    view->UpdateScrollBars();
    // The window made this bar itself, so the cast checks its class, and the assertion below stops
    // the test before a null pointer is used.
    auto* const bar = dynamic_cast<CJScrollBar*>(view->GetVerticalScrollBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsVertical());
    EXPECT_EQ(bar->m_Target, view);
    EXPECT_EQ(bar->GetMaximum(), static_cast<float>(500 - view->GetClientHeight()));
    CFrame canvas;
    MakeCanvas(canvas, 120, 120);
    // No pixel is compared; the draw only has to run through with the bar attached.
    view->Draw(&canvas);
}

namespace {

using JScrollBarInTheTreeTest = ToolkitRootTest;

} // namespace

TEST_F(JScrollBarInTheTreeTest, AHeldTrackKeepsPagingOnTheDesktopsTimingUntilTheThumbIsUnderThePointer)
{
    // Set up before the root window exists, so the whole life of the tree runs on the test clock.
    const TestClockScope clock(20000);
    ResetInput();
    m_Root = std::make_unique<CScreenWindow>(&m_Canvas, &m_Font);
    auto* const bar = Add(new CJScrollBar(nullptr, 1));
    bar->SetRectXYWH(10, 0, 16, 100);
    bar->SetRange(0.0f, 1000.0f);
    bar->m_PageStep = 100.0f;
    // In the track, below the thumb.
    MoveTo(18, 70);
    Press();
    EXPECT_FLOAT_EQ(bar->GetPosition(), 100.0f) << "the press pages once";
    platform::AdvanceTestClock(499);
    Step();
    EXPECT_FLOAT_EQ(bar->GetPosition(), 100.0f) << "nothing before the delay";
    // The loop runs all 40 rounds, 1360 on the clock, without looking at the bar. Paging therefore
    // has to stop by itself once the thumb is under the pointer.
    for (int i = 0; i < 40; ++i) {
        platform::AdvanceTestClock(34);
        Step();
    }
    EXPECT_EQ(bar->GetPressedPart(), CJScrollBar::PartThumb) << "the thumb reached the pointer and is dragged";
    EXPECT_LE(bar->GetThumb().m_Top, 70);
    EXPECT_GT(bar->GetThumb().m_Bottom, 70);
    Release();
    // The root belongs to the fixture and would outlive the local clock scope, so the tree is
    // taken down here while the test clock is still in force.
    m_Root.reset();
}

// A row's button that reaches under the window's own bar is cut off there: the press on the bar's arrow scrolls, and
// the button, which a press would otherwise run, hears nothing.
TEST_F(JScrollBarInTheTreeTest, ContentUnderAWindowsOwnBarGivesUpThePressToTheBar)
{
    auto* const pane = Add(new CJWindow(nullptr));
    pane->SetRectXYWH(20, 10, 100, 80);
    pane->SetContentSize(100, 400);
    pane->EnableScrollBars(true);
    int runs = 0;
    auto* const button = new CJButton(pane, "Delete");
    pane->AddChild(button, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
    // As wide as the pane, so its right end reaches under the bar, and low enough to be level with
    // the bar's second arrow.
    button->SetRectXYWH(0, 60, 100, 20);
    button->SetCommand(new CCountingCommand(runs));
    pane->SetRect(pane->GetRect());
    auto* const bar = dynamic_cast<CJScrollBar*>(pane->GetVerticalScrollBar());
    ASSERT_NE(bar, nullptr);
    // The button in front of the bar, as a focused control would be.
    pane->BringChildToFront(button);

    const CRect& arrow = bar->GetSecondArrow();
    const CRect& onScreen = bar->GetScreenRect();
    // The arrow's rectangle is relative to the bar, so the bar's screen corner is added to reach
    // the arrow's middle on screen.
    Click(onScreen.m_Left + (arrow.m_Left + arrow.m_Right) / 2, onScreen.m_Top + (arrow.m_Top + arrow.m_Bottom) / 2);
    EXPECT_EQ(runs, 0);
    EXPECT_GT(bar->GetPosition(), 0.0f);
    EXPECT_EQ(button->GetScreenClipRect().m_Right, bar->GetScreenRect().m_Left);

    // Left of the bar the button takes its presses as before.
    Click(button->GetScreenRect().m_Left + 5, button->GetScreenClipRect().m_Top + 5);
    EXPECT_EQ(runs, 1);
}

TEST_F(JScrollBarInTheTreeTest, ABarThatScrollsItsParentStaysOnTheVisibleArea)
{
    auto* const pane = Add(new CJWindow(nullptr));
    pane->SetRectXYWH(20, 10, 100, 80);
    pane->SetContentSize(100, 400);
    // Attached by hand, as a pane of the editor is given its bar.
    CJScrollBar* const bar = CJScrollBar::CreateFor(*pane, true);
    pane->AddChild(bar, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
    bar->SetRectXYWH(84, 0, 16, 80);
    // Content of 400 in a pane of 80 leaves 320 to scroll, so the values are the start, a point
    // between and the end. The bar is a child of the pane it scrolls, and must not travel with the
    // content.
    for (const int32_t scroll : {0, 120, 320}) {
        pane->SetScrollY(scroll);
        EXPECT_EQ(bar->GetScreenRect().m_Top, 10) << scroll;
        EXPECT_EQ(bar->GetScreenRect().m_Right, 20 + 100) << scroll;
        EXPECT_EQ(bar->GetHeight(), 80) << scroll;
    }
}
