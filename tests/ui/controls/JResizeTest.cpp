/*
 * Checks that a frame window resizes both by its corner grip and by its own edges, and which
 * cursor goes with each place. The fixture window covers 100 to 300 across and 100 to 250 down.
 * Mouse events take screen points, while the cursor queries and the grip's rectangle count from
 * the window's own corner.
 */
#include "ui/controls/JResize.h"

#include "core/input/MouseButton.h"
#include "core/input/MouseState.h"
#include "ui/JFrameWindow.h"
#include "ui/JWindowDefaults.h"
#include "ui/themes/JWindowClassicTheme.h"

#include "../themes/ThemeTestSupport.h"

#include <gtest/gtest.h>

namespace {

using CPoint = CJWindow::CPoint;

class JResizeTest : public testing::Test {
protected:
    JResizeTest() : m_Saved(GetJWindowDefaults())
    {
        // The window member is already constructed when this body runs, so it is also given the
        // font directly below.
        GetJWindowDefaults().m_DefaultFont = &m_Font;
        GetJWindowDefaults().m_BevelWidth = -1;
        m_Window.SetFont(&m_Font);
        m_Window.SetRectXYWH(100, 100, 200, 150);
        m_Window.SetMinimumSize(80, 60);
        m_Window.CreateResizeHandle();
    }
    // Runs before the members are destroyed, so the global defaults stop pointing at m_Font while
    // the font still exists.
    ~JResizeTest() override { GetJWindowDefaults() = m_Saved; }

    // A press at the screen point, then a drag by the delta with the left button captured.
    bool Drag(CJWindow& window, const CPoint& at, const CPoint& delta, int32_t& cursor)
    {
        // Without a captured button the first call counts as a new press, which settles what is
        // being dragged. The second call carries the whole delta at the same point, and only its
        // result is returned. Clearing the capture afterwards lets the next case start with a new
        // press.
        window.SetCapturedButtons(0);
        window.OnMouse(at, CPoint{}, MouseBitLeft, cursor);
        window.SetCapturedButtons(MouseBitLeft);
        const bool taken = window.OnMouse(at, delta, MouseBitLeft, cursor);
        window.SetCapturedButtons(0);
        return taken;
    }

    CJWindowDefaults m_Saved;
    CSixPixelFont m_Font; // unit 2; the grip character is 6 wide
    CJFrameWindow m_Window{nullptr};
};

} // namespace

TEST_F(JResizeTest, TheGripSitsInTheCornerAndMovesTheRightAndBottomEdges)
{
    CJResize& grip = *m_Window.GetResizeHandle();
    EXPECT_EQ(grip.GetWidth(), 6);
    EXPECT_EQ(grip.GetHeight(), 6);
    EXPECT_EQ(grip.GetRect().m_Left, 200 - 6 - 2);
    EXPECT_EQ(grip.GetRect().m_Top, 150 - 6);
    EXPECT_EQ(grip.GetCursor(CPoint{1, 1}), 11);

    // A press on the grip is the grip's: it holds the button, so the drag that follows resizes rather than moves.
    const CPoint onGrip{100 + 193, 100 + 146};
    // Screen point (293, 246) is (193, 146) in the window, inside the grip that starts at (192,
    // 144). The press goes through the window, which has to pass it to the grip and keep no
    // capture itself.
    EXPECT_TRUE(m_Window.OnMouseDown(MouseButtonLeft, onGrip));
    EXPECT_EQ(grip.GetCapturedButtons(), MouseBitLeft);
    EXPECT_EQ(m_Window.GetCapturedButtons(), 0u);
    int32_t cursor = 0;
    EXPECT_TRUE(m_Window.OnMouseMove(CPoint{onGrip.m_X + 10, onGrip.m_Y + 5}, CPoint{10, 5}, cursor));
    EXPECT_EQ(cursor, 12);
    EXPECT_EQ(m_Window.GetRect().m_Left, 100) << "the window does not move";
    EXPECT_EQ(m_Window.GetWidth(), 210);
    EXPECT_EQ(m_Window.GetHeight(), 155);
    // The grip follows the corner: with the window now 210 by 155 it sits at (202, 149).
    EXPECT_EQ(grip.GetRect().m_Left, 210 - 6 - 2);
    EXPECT_EQ(grip.GetRect().m_Top, 155 - 6);
}

TEST_F(JResizeTest, TheFrameWindowResizesByTheEdgesPressed)
{
    // Each press lies one pixel inside an edge or corner, and only the edges pressed may move. The
    // result is left, top, right, bottom on the screen; mouseMove is how far the pointer itself is
    // pushed back.
    struct Case {
        CPoint press; // screen
        CPoint delta;
        CRect result;
        int32_t cursor;
        CPoint mouseMove;
    } const cases[] = {
        {{101, 175}, {-20, 0}, {80, 100, 300, 250}, 8, {0, 0}},
        {{200, 249}, {0, 30}, {100, 100, 300, 280}, 10, {0, 0}},
        {{299, 249}, {10, 10}, {100, 100, 310, 260}, 12, {0, 0}},
        {{101, 101}, {5, 5}, {105, 105, 300, 250}, 12, {0, 0}},
        // Below the minimum width the right edge stays and the pointer goes back onto the left edge.
        {{101, 175}, {150, 0}, {220, 100, 300, 250}, 8, {-30, 0}},
        {{200, 249}, {0, -120}, {100, 100, 300, 160}, 10, {0, 30}},
    };
    for (const Case& c : cases) {
        m_Window.SetRectXYWH(100, 100, 200, 150);
        // Any known position will do, since only the shift from it is checked. In the fifth case
        // the left edge may go no further than 300 - 80 = 220, which is 120 of the 150 asked for,
        // so the pointer moves back by 30. In the sixth the bottom stops at 100 + 60 = 160 instead
        // of 130, and the pointer moves down by 30.
        GetMouseState().SetPosition(500, 500);
        int32_t cursor = 0;
        EXPECT_TRUE(Drag(m_Window, c.press, c.delta, cursor));
        const CRect& r = m_Window.GetRect();
        EXPECT_EQ(r.m_Left, c.result.m_Left) << c.press.m_X << "," << c.press.m_Y;
        EXPECT_EQ(r.m_Top, c.result.m_Top) << c.press.m_X << "," << c.press.m_Y;
        EXPECT_EQ(r.m_Right, c.result.m_Right) << c.press.m_X << "," << c.press.m_Y;
        EXPECT_EQ(r.m_Bottom, c.result.m_Bottom) << c.press.m_X << "," << c.press.m_Y;
        EXPECT_EQ(cursor, c.cursor);
        int32_t x = 0;
        int32_t y = 0;
        GetMouseState().GetPosition(x, y);
        EXPECT_EQ(x, 500 + c.mouseMove.m_X) << c.press.m_X << "," << c.press.m_Y;
        EXPECT_EQ(y, 500 + c.mouseMove.m_Y) << c.press.m_X << "," << c.press.m_Y;
    }
    // A press inside still moves the window.
    m_Window.SetRectXYWH(100, 100, 200, 150);
    int32_t cursor = 0;
    EXPECT_TRUE(Drag(m_Window, CPoint{200, 175}, CPoint{7, 3}, cursor));
    EXPECT_EQ(m_Window.GetRect().m_Left, 107);
    EXPECT_EQ(m_Window.GetWidth(), 200);
}

TEST_F(JResizeTest, AResizableWindowShowsTheCursorOfTheEdgeUnderTheMouse)
{
    // Opposite edges share a cursor, and so do diagonally opposite corners; the middle gives 0.
    // Hovering gives 7, 9 and 11 where the drags above give 8, 10 and 12.
    struct Case {
        CPoint point;
        int32_t cursor;
    } const cases[] = {{{1, 75}, 7}, {{199, 75}, 7}, {{100, 1}, 9}, {{100, 149}, 9}, {{1, 1}, 11},
                       {{199, 149}, 11}, {{199, 1}, 13}, {{1, 149}, 13}, {{100, 75}, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(m_Window.GetCursor(c.point), c.cursor) << c.point.m_X << "," << c.point.m_Y;
}
