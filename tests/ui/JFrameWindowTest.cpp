/*
 * Checks frame windows: their smallest size, the room their title bar takes, the title buttons,
 * dragging and border hits, and the icon and background picture. The fixture installs a
 * fixed-width font in the shared window defaults and builds a root window; most tests add a frame
 * window to that root, act on it and compare rectangles, flags or pixels. Closing takes two steps,
 * a request from the button and then an update of the root that removes the window. Tests that
 * give the root a theme of their own must put the classic one back before they end.
 */
#include "ui/JFrameWindow.h"

#include "themes/ThemeTestSupport.h"

#include "core/input/MouseButton.h"
#include "core/strings/JString.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/proxies/OffsetClippedProxyFrame.h"
#include "ui/controls/JButton.h"
#include "ui/JWindowDefaults.h"
#include "ui/themes/AlphaSkinBorder.h"
#include "ui/themes/JWindowAlphaTheme.h"
#include "ui/themes/JWindowClassicTheme.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// An array compares and prints as a whole, so one failed check shows all four edges.
std::array<int32_t, 4> Corners(const CRect& rect)
{
    return {rect.m_Left, rect.m_Top, rect.m_Right, rect.m_Bottom};
}

// The six-pixel font (a unit of 2) and the classic theme for every window, put back at the end.
class JFrameWindowTest : public SkinResourceTest {
protected:
    JFrameWindowTest() : m_Saved(GetJWindowDefaults())
    {
        CJWindowDefaults& defaults = GetJWindowDefaults();
        defaults.PrepareTextures();
        // Saved a second time, after the textures are prepared and before the font is replaced.
        // What the destructor puts back thus keeps the prepared textures and has the former font;
        // the copy made in the initialiser list would lack the textures.
        m_Saved = defaults;
        defaults.m_DefaultFont = &m_Font;
        // The root was built before the font was installed.
        m_Root.SetFont(&m_Font);
        m_Root.SetRect(CRect{0, 0, 300, 200});
    }
    // The body runs before the members are destroyed, so the shared defaults stop pointing at
    // m_Font while it still exists.
    ~JFrameWindowTest() override { GetJWindowDefaults() = m_Saved; }

    // A frame window of the root, at (10, 20) and 100 by 80.
    CJFrameWindow* AddFrameWindow(const char* title)
    {
        auto* const window = new CJFrameWindow(&m_Root, CJString(title));
        m_Root.AddChild(window, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
        window->SetRect(CRect{10, 20, 110, 100});
        return window;
    }

    CJWindowDefaults m_Saved;
    // Declared before m_Root and so destroyed after it, because the root holds a pointer to this
    // font.
    CSixPixelFont m_Font;
    CJWindow m_Root{nullptr};
};

} // namespace

TEST_F(JFrameWindowTest, StartsAtLeastAsWideAsItsTitleAndNoSmallerThanTenByTen)
{
    CJFrameWindow titled(nullptr, CJString("Shop"));
    // Four letters of 6 pixels and 3 more make 27, which is above the floor of 10. Without a title
    // the floor itself is the minimum width.
    EXPECT_EQ(titled.GetWidth(), 4 * 6 + 3);
    EXPECT_EQ(titled.GetHeight(), 10) << "the capital height";
    EXPECT_EQ(titled.GetMinimumWidth(), 27);
    EXPECT_EQ(titled.GetMinimumHeight(), 10);
    EXPECT_TRUE(titled.IsMovable());
    EXPECT_EQ(titled.GetBevelWidth(), 4);

    CJFrameWindow untitled(nullptr);
    EXPECT_EQ(untitled.GetMinimumWidth(), 10);
    EXPECT_EQ(untitled.GetMinimumHeight(), 10);
}

TEST_F(JFrameWindowTest, ChildrenStartBelowTheTitleBarOfEachTheme)
{
    CJWindowAlphaTheme alpha;
    alpha.m_Options.m_WindowContentsOffsetWhenTitlePresent = 7;
    // The classic bar is 10 for the capitals plus 4 * 2 + 2, 20 in all; the alpha theme takes its
    // inset straight from its option. In both themes an empty title leaves no bar, so children
    // start at 0.
    struct Case {
        CSkinTheme* theme;
        const char* title;
        int32_t inset;
    } const cases[] = {
        {GetClassicTheme(), "Shop", 10 + 4 * 2 + 2},
        {GetClassicTheme(), "", 0},
        {&alpha, "Shop", 7},
        {&alpha, "", 0},
    };
    for (const Case& c : cases) {
        m_Root.SetTheme(c.theme);
        CJFrameWindow* const window = AddFrameWindow(c.title);
        EXPECT_EQ(window->GetTopInset(), c.inset) << c.title;
        auto* const child = new CJWindow(window);
        child->SetSize(20, 10);
        window->AddChild(child, CJWindow::PlaceTopLeft, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
        // A child's rectangle counts from the corner of its parent: the window stands at y = 20 in
        // the root, yet under the alpha theme the child's top is 7.
        EXPECT_EQ(child->GetRect().m_Top, c.inset) << c.title;
        window->Destroy();
    }
    // The alpha theme is a local that dies with this test, while the root lives on in the fixture
    // and must not keep its address.
    m_Root.SetTheme(GetClassicTheme());
}

TEST_F(JFrameWindowTest, TitleButtonsSitInTheTopRightCornerAndFollowTheWidth)
{
    CJFrameWindow* const window = AddFrameWindow("Shop");
    window->CreateCloseButton();
    window->CreateTransparencyButton();
    CJButton* const close = window->GetCloseButton();
    CJButton* const transparency = window->GetTransparencyButton();
    ASSERT_NE(close, nullptr);
    ASSERT_NE(transparency, nullptr);
    // A second call must keep the first button, since the pointer fetched above would otherwise be
    // stale.
    window->CreateCloseButton();
    EXPECT_EQ(window->GetCloseButton(), close) << "built once";
    EXPECT_STREQ(close->GetText().GetText(), "X");
    EXPECT_STREQ(transparency->GetText().GetText(), "T");
    EXPECT_STREQ(close->GetToolTip().GetText(), "Close");
    EXPECT_STREQ(transparency->GetToolTip().GetText(), "Transparent Background Toggle");
    EXPECT_FALSE(close->IsTabStop());
    EXPECT_EQ(window->GetWidth(), 100) << "the buttons do not grow the window";

    struct Case {
        int32_t width;
    } const cases[] = {{100}, {160}};
    for (const Case& c : cases) {
        window->SetWidth(c.width);
        // The buttons are 13 pixels square and stand 4 in from the top and right edges. At a width
        // of 100 the close button spans 83 to 96, and the transparency button, 5 further left,
        // spans 65 to 78. At 160 both have moved right by 60.
        EXPECT_EQ(Corners(close->GetRect()), Corners(CRect{c.width - 4 - 13, 4, c.width - 4, 17})) << c.width;
        EXPECT_EQ(transparency->GetRect().m_Right, close->GetRect().m_Left - 5) << c.width;
        EXPECT_EQ(transparency->GetRect().GetWidth(), 13) << c.width;
    }
}

// A property window of one row: its centred title, a file's name and a class name, stood under its title-bar buttons.
TEST_F(JFrameWindowTest, WidenedToItsTitleTheTitleStandsWholeClearOfItsButtons)
{
    // The 40 pixels are the margin of 4, two buttons of 13 and a gap of 5 to the left of each. The
    // long title needs 210 + 80 = 290, so the window grows from 160; the short one needs 24 + 80 =
    // 104 and fits already.
    struct Case {
        const char* title;
        int32_t width;
    } const cases[] = {
        // 35 characters of 6; the buttons take 40 pixels from the right edge with the gap before them, and the
        // title keeps as much from the left one.
        {"Costume Shop.Playfield : CSceneryAI", 35 * 6 + 2 * 40},
        // A short title leaves the window as it was.
        {"Shop", 160},
    };
    for (const Case& c : cases) {
        CJFrameWindow* const window = AddFrameWindow(c.title);
        window->SetWidth(160);
        window->CreateCloseButton();
        window->CreateTransparencyButton();
        window->WidenToTitle();
        EXPECT_EQ(window->GetWidth(), c.width) << c.title;
        // The title is centred, so it ends half its length right of the middle: 145 + 105 = 250
        // for the long one, 5 short of the transparency button's left edge at 255.
        const int32_t titleRight = window->GetWidth() / 2 + static_cast<int32_t>(std::strlen(c.title)) * 6 / 2;
        EXPECT_LT(titleRight, window->GetTransparencyButton()->GetRect().m_Left) << c.title;
        window->SetWidth(50);
        window->CreateResizeHandle();
        // Asked for again now that the resize handle exists; this is the call the check below
        // judges. The long title must hold the window at 290 or more, while the short one sets no
        // more than its own minimum of 27.
        window->SetWidth(50);
        EXPECT_GE(window->GetWidth(), c.width > 160 ? c.width : 27) << "a hand resize keeps the title whole too";
        window->Destroy();
    }
}

TEST_F(JFrameWindowTest, CloseButtonClosesTheWindowAtTheNextUpdate)
{
    CJFrameWindow* const window = AddFrameWindow("Shop");
    window->CreateCloseButton();
    window->GetCloseButton()->Click();
    EXPECT_TRUE(window->IsCloseRequested());
    // The click merely sets the request, so the window is still there to be asked above. This
    // update removes it, and the pointer must not be used afterwards.
    m_Root.Update(0.0f);
    EXPECT_EQ(m_Root.GetFrontChild(), nullptr);
}

TEST_F(JFrameWindowTest, TransparencyButtonInvertsTransparencyThroughTheTree)
{
    CJFrameWindow* const window = AddFrameWindow("Shop");
    auto* const panel = new CJWindow(window);
    window->AddChild(panel);
    // A grandchild of the window, so the checks below fail if the toggle stops at the direct
    // children.
    auto* const inner = new CJWindow(panel);
    panel->AddChild(inner);
    window->CreateTransparencyButton();
    CJButton* const button = window->GetTransparencyButton();
    EXPECT_EQ(button->IsChecked(), 0);
    for (const bool expected : {true, false}) {
        button->Click();
        EXPECT_EQ(window->IsTransparent(), expected);
        EXPECT_EQ(panel->IsTransparent(), expected);
        EXPECT_EQ(inner->IsTransparent(), expected);
        EXPECT_EQ(button->IsChecked(), expected ? 1 : 0);
        window->SetRect(window->GetRect());
        EXPECT_EQ(button->IsChecked(), expected ? 1 : 0) << "placing again re-checks from the flag";
    }
    EXPECT_FALSE(window->IsCloseRequested());
}

TEST_F(JFrameWindowTest, HitTestBorderFindsEdgesAndWidensCorners)
{
    CJFrameWindow* const window = AddFrameWindow("");
    // A unit of 2: edges within 4 pixels, corners within 12 along an edge.
    struct Case {
        // The result adds up 1 for left, 2 for top, 4 for right and 8 for bottom, with points
        // counted from the window's corner. On a window of 100 by 80, x = 4 and x = 96 still hit
        // an edge while 5 and 95 do not. Along the top, x = 12 gives left and top, 3, but x = 13
        // gives top alone, 2.
        int32_t x, y, edges;
    } const cases[] = {
        {50, 40, 0}, {0, 40, 1},  {4, 40, 1},  {5, 40, 0},   {50, 0, 2},  {96, 40, 4},  {95, 40, 0},
        {50, 76, 8}, {12, 0, 3},  {13, 0, 2},  {0, 12, 3},   {0, 13, 1},  {88, 0, 6},   {99, 70, 12},
        {0, 79, 9},  {3, 3, 3},   {87, 79, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(window->HitTestBorder(CJWindow::CPoint{c.x, c.y}), c.edges) << c.x << ", " << c.y;
}

TEST_F(JFrameWindowTest, LeftDragOfAPressOnTheWindowMovesIt)
{
    CJFrameWindow* const window = AddFrameWindow("Shop");
    int32_t cursor = 0;
    // Here the points are in the root's coordinates, unlike those of the border test: (5, 5) lies
    // outside a window that starts at (10, 20). The drag of (5, -3) moves both corners and keeps
    // the size.
    struct Case {
        CJWindow::CPoint point;
        uint32_t buttons;
        bool movable;
        bool taken;
        CRect after;
    } const cases[] = {
        {{50, 50}, MouseBitLeft, true, true, {15, 17, 115, 97}},
        {{5, 5}, MouseBitLeft, true, false, {10, 20, 110, 100}},    // outside the window
        {{50, 50}, MouseBitRight, true, false, {10, 20, 110, 100}}, // not the left button
        {{50, 50}, MouseBitLeft, false, false, {10, 20, 110, 100}},
    };
    for (const Case& c : cases) {
        // Put back for each case, since the first one moves the window.
        window->SetRect(CRect{10, 20, 110, 100});
        window->SetMovable(c.movable);
        EXPECT_EQ(window->OnMouse(c.point, CJWindow::CPoint{5, -3}, c.buttons, cursor), c.taken) << c.point.m_X;
        EXPECT_EQ(Corners(window->GetRect()), Corners(c.after)) << c.point.m_X;
    }
    window->SetMovable(true);
    // Capture set by hand, so that the drag can be tried from a point that an uncaptured one is
    // refused at.
    window->SetCapturedButtons(MouseBitLeft);
    EXPECT_TRUE(window->OnMouse(CJWindow::CPoint{5, 5}, CJWindow::CPoint{1, 1}, MouseBitLeft, cursor))
        << "a captured drag goes on outside the window";
    window->SetCapturedButtons(0);
    // This point is inside the window whether it stands at (10, 20) or was shifted by (1, 1) in
    // the captured drag.
    EXPECT_TRUE(window->OnMouseDown(MouseButtonLeft, CJWindow::CPoint{12, 22})) << "every press on its rectangle";
    EXPECT_EQ(window->GetCapturedButtons(), MouseBitLeft) << "and holds the button for the move";
    // Releasing the button ends the capture, so the press outside the window that follows is
    // judged by its position alone.
    window->OnMouseUp(MouseButtonLeft, CJWindow::CPoint{12, 22});
    EXPECT_FALSE(window->OnMouseDown(MouseButtonLeft, CJWindow::CPoint{5, 5}));
    bool handled = false;
    EXPECT_TRUE(window->OnDoubleClick(MouseButtonLeft, CJWindow::CPoint{12, 22}, handled))
        << "a double click is a press";
    EXPECT_FALSE(window->OnDoubleClick(MouseButtonLeft, CJWindow::CPoint{5, 5}, handled));
}

TEST_F(JFrameWindowTest, AlphaSkinDrawsTheIconAboveTheWindowAndTheCloseButtonHighlight)
{
    // The pictures are written before the list is opened, and their indexes are looked up after
    // that.
    WriteImage("Corner", {"C"});
    WriteImage("Special", {"J"});
    WriteImage("Icon", {"KK", "KK"});
    OpenImages();
    CJWindowAlphaTheme alpha;
    auto* const border = new CAlphaSkinBorder;
    border->m_TopRightHighlight = ImageIndex("Corner");
    border->m_SpecialTopRightHighlight = ImageIndex("Special");
    alpha.m_Options.m_WindowBorder = border;
    alpha.m_Options.m_FrameWindowIconOffset[0] = -3;
    alpha.m_Options.m_FrameWindowIconOffset[1] = -2;
    m_Root.SetTheme(&alpha);
    auto* const window = new CJFrameWindow(&m_Root);
    m_Root.AddChild(window, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
    window->SetRect(CRect{0, 0, 30, 30});
    window->SetIconFrame("Icon");
    EXPECT_EQ(window->GetIconFrame(), ImageIndex("Icon"));
    window->SetIconFrame("No Such Icon");
    EXPECT_EQ(window->GetIconFrame(), ImageIndex("Icon")) << "an unknown name keeps the icon";

    const auto drawFront = [&](CFrame& canvas) {
        MakeCanvas(canvas, 40, 40);
        COffsetClippedProxyFrame target;
        target.SetTarget(&canvas);
        // The window stands at (5, 5) of the canvas.
        target.SetOffset(-5, -5);
        target.SetClipRect(CRect{0, 0, 30, 30});
        window->DrawFrameFront(&target);
    };
    CFrame canvas;
    drawFront(canvas);
    // The icon's offset of (-3, -2) from the window at (5, 5) puts its first pixel at (2, 3) on
    // the canvas.
    EXPECT_EQ(canvas.GetPixel(2, 3), LetterColor('K')) << "the icon may stand out above and left of the window";
    // The window is 30 wide and starts at x = 5, so x = 34 is its last column and this is its top
    // right pixel. The same pixel changes its letter once there is a close button.
    EXPECT_EQ(canvas.GetPixel(34, 5), LetterColor('C'));
    window->CreateCloseButton();
    drawFront(canvas);
    EXPECT_EQ(canvas.GetPixel(34, 5), LetterColor('J')) << "the special corner for a window with a close button";
    window->Destroy();
    // The root has to let go of the alpha theme, and with it the border, before this local goes
    // out of scope.
    m_Root.SetTheme(GetClassicTheme());
}

TEST_F(JFrameWindowTest, DrawsItsBackgroundPictureCentredOverItsSkin)
{
    WriteImage("Board", {"BBBB", "BBBB"});
    OpenImages();
    CJFrameWindow* const window = AddFrameWindow("");
    window->SetRect(CRect{0, 0, 10, 8});
    // Where each pixel of the window shows the picture.
    const auto boardPixels = [&] {
        // A new canvas for each call, so the result shows the latest drawing alone and nothing
        // left from an earlier state.
        CFrame canvas;
        MakeCanvas(canvas, 10, 8);
        COffsetClippedProxyFrame target;
        target.SetTarget(&canvas);
        target.SetClipRect(CRect{0, 0, 10, 8});
        window->Draw(&target);
        std::string rows;
        for (int32_t y = 0; y < 8; ++y) {
            for (int32_t x = 0; x < 10; ++x)
                rows += canvas.GetPixel(x, y) == LetterColor('B') ? 'B' : '.';
            rows += '\n';
        }
        return rows;
    };
    const std::string none = "..........\n..........\n..........\n..........\n"
                             "..........\n..........\n..........\n..........\n";
    EXPECT_EQ(boardPixels(), none);
    window->SetBackgroundFrame("Board");
    // The picture is 4 by 2 in a window of 10 by 8, so it starts at (10 - 4) / 2 = 3 across and (8
    // - 2) / 2 = 3 down, filling columns 3 to 6 of rows 3 and 4.
    EXPECT_EQ(boardPixels(), "..........\n..........\n..........\n...BBBB...\n"
                             "...BBBB...\n..........\n..........\n..........\n");
    window->SetTransparentRecursive(true);
    EXPECT_EQ(boardPixels(), none) << "a transparent window shows what lies behind it";
    window->SetTransparentRecursive(false);
    window->SetBackgroundFrame("No Such Picture");
    // Unlike SetIconFrame, which keeps the former icon, an unknown name here clears the picture to
    // -1.
    EXPECT_EQ(window->GetBackgroundFrame(), -1);
    EXPECT_EQ(boardPixels(), none) << "a name the list lacks leaves no picture";
    window->Destroy();
}
