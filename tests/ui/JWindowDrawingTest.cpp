/*
 * Checks how windows draw: the order and clipping of children, opacity, first-draw notices, focus
 * frames, outlines and captions, and also the fallback of the cursor table. Windows that fill
 * themselves with a letter's colour are drawn on a small canvas, which is then read back as rows
 * of letters or as a mask of touched pixels. The fixture changes the window defaults, which are
 * shared by the whole program, and puts them back after each test.
 */
#include "ui/JWindow.h"

#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/proxies/OpacityProxyFrame.h"
#include "graphics/frames/sequences/Sequence.h"
#include "ui/CursorTable.h"
#include "ui/JWindowDefaults.h"

#include "themes/ThemeTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CColor LetterCColor(char letter)
{
    const uint32_t word = LetterColor(letter);
    CColor color;
    color.Set((word >> 16) & 0xFF, (word >> 8) & 0xFF, word & 0xFF, 255);
    return color;
}

// Fills its whole content with its letter and records the codes it is sent.
class CPaintWindow : public CJWindow {
public:
    CPaintWindow(char letter, int32_t x, int32_t y, int32_t w, int32_t h) : CJWindow(nullptr), m_Letter(letter)
    {
        SetRectXYWH(x, y, w, h);
    }
    void Draw(CFrameInterface* frame) override
    {
        frame->FillRect(CRect{0, 0, GetWidth(), GetHeight()}, LetterCColor(m_Letter));
        // The base class draws after the fill, so that the children land on top of this window's
        // colour instead of under it.
        CJWindow::Draw(frame);
    }
    int32_t OnChildCommand(CJWindow* child, int32_t code) override
    {
        // The code is recorded before the base class handles it, so the list shows what arrived
        // here whatever the base class then does with it.
        m_Codes.push_back(code);
        return CJWindow::OnChildCommand(child, code);
    }

    char m_Letter;
    std::vector<int32_t> m_Codes;
};

// Used with PlaceKeepRect, so that a child stays at the rectangle it was given and one that hangs
// over the edge does not enlarge its parent.
constexpr uint32_t kKeepSizes = CJWindow::LayoutPixelOffsets | CJWindow::LayoutNoGrowParent;

// Every test gets the six-pixel font, a 2-unit bevel of 4 pixels and no focus frames; the defaults come back after.
class JWindowDrawingTest : public testing::Test {
protected:
    JWindowDrawingTest() : m_Saved(GetJWindowDefaults())
    {
        CJWindowDefaults& defaults = GetJWindowDefaults();
        defaults.m_DefaultFont = &m_Font;
        defaults.m_BevelWidth = -1;
        defaults.m_ShowFocusFrames = false;
    }
    // The body runs before the members are destroyed, so the defaults stop pointing at m_Font
    // while it still exists.
    ~JWindowDrawingTest() override { GetJWindowDefaults() = m_Saved; }

    CJWindowDefaults m_Saved;
    CSixPixelFont m_Font;
};

// '#' where something was drawn, '.' where nothing was.
std::string Mask(const CFrame& frame, const CRect& area)
{
    // The right and bottom edges of the area are exclusive. Rows are parted by a line break with
    // none after the last, and a pixel counts as drawn when its alpha byte is not zero, whatever
    // its colour.
    std::string mask;
    for (int32_t y = area.m_Top; y < area.m_Bottom; ++y) {
        if (y != area.m_Top)
            mask += '\n';
        for (int32_t x = area.m_Left; x < area.m_Right; ++x)
            mask += (frame.GetPixel(x, y) >> 24) ? '#' : '.';
    }
    return mask;
}

} // namespace

TEST_F(JWindowDrawingTest, ChildrenDrawBackToFrontInTheirOwnCoordinatesAndClip)
{
    CPaintWindow root('A', 0, 0, 10, 8);
    // B covers x 1 to 4 and y 1 to 3, C covers x 3 to 6 and y 2 to 4. B is added first and so
    // stays in front, which gives it the shared pixels at x 3 to 4, y 2 to 3.
    CPaintWindow* const front = new CPaintWindow('B', 1, 1, 4, 3);
    CPaintWindow* const back = new CPaintWindow('C', 3, 2, 4, 3);
    // D would reach x 13 and y 10, but the root ends at x 9 and y 7, so just two columns and three
    // rows of it show. The canvas is larger than the root to reveal paint that escapes the clip.
    CPaintWindow* const overhanging = new CPaintWindow('D', 8, 5, 6, 6);
    root.AddChild(front, CJWindow::PlaceKeepRect, nullptr, 0, 0, kKeepSizes);
    root.AddChild(back, CJWindow::PlaceKeepRect, nullptr, 0, 0, kKeepSizes);
    root.AddChild(overhanging, CJWindow::PlaceKeepRect, nullptr, 0, 0, kKeepSizes);
    // A grandchild, placed in the front child's coordinates.
    front->AddChild(new CPaintWindow('E', 2, 1, 1, 1), CJWindow::PlaceKeepRect, nullptr, 0, 0, kKeepSizes);
    // A pass-1 window is drawn after every pass-0 window, even the front one.
    CPaintWindow* const late = new CPaintWindow('F', 0, 0, 2, 2);
    // F is added last and would otherwise lie behind its siblings. The second pass lets it cover B
    // at (1, 1).
    late->SetDrawPass(1);
    root.AddChild(late, CJWindow::PlaceKeepRect, nullptr, 0, 0, kKeepSizes);

    CFrame canvas;
    MakeCanvas(canvas, 12, 9);
    root.Draw(&canvas);
    EXPECT_EQ(LetterPicture(canvas), JoinRows({
                                         "FFAAAAAAAA..",
                                         "FFBBBAAAAA..",
                                         "ABBEBCCAAA..",
                                         "ABBBBCCAAA..",
                                         "AAACCCCAAA..",
                                         "AAAAAAAADD..",
                                         "AAAAAAAADD..",
                                         "AAAAAAAADD..",
                                         "............",
                                     }));
}

TEST_F(JWindowDrawingTest, ATranslucentChildFadesItselfAndItsDescendants)
{
    CPaintWindow root('A', 0, 0, 6, 1);
    CPaintWindow* const faded = new CPaintWindow('B', 0, 0, 4, 1);
    faded->SetOpacity(0.5f);
    root.AddChild(faded, CJWindow::PlaceKeepRect, nullptr, 0, 0, kKeepSizes);
    // C begins at x 2 of the faded window, so canvas pixel 0 shows B alone over A, and pixel 2
    // shows C over B over A.
    faded->AddChild(new CPaintWindow('C', 2, 0, 2, 1), CJWindow::PlaceKeepRect, nullptr, 0, 0, kKeepSizes);
    root.AddChild(new CPaintWindow('D', 4, 0, 2, 1), CJWindow::PlaceKeepRect, nullptr, 0, 0, kKeepSizes);
    CFrame canvas;
    MakeCanvas(canvas, 6, 1);
    root.Draw(&canvas);

    // The same fills made by hand, each through one half-opacity proxy.
    CFrame expected;
    MakeCanvas(expected, 2, 1);
    expected.FillRect(CRect{0, 0, 2, 1}, LetterCColor('A'));
    COpacityProxyFrame half(&expected, 0.5f);
    half.FillRect(CRect{0, 0, 2, 1}, LetterCColor('B'));
    // Only the second pixel gets this fill. It has then been blended twice, B at half over A and C
    // at half over that result, so the window and its child fade fill by fill and not as one
    // finished picture.
    half.FillRect(CRect{1, 0, 2, 1}, LetterCColor('C'));
    EXPECT_EQ(canvas.GetPixel(0, 0), expected.GetPixel(0, 0));
    EXPECT_EQ(canvas.GetPixel(2, 0), expected.GetPixel(1, 0)) << "a descendant fades with the translucent window";
    EXPECT_EQ(canvas.GetPixel(4, 0), LetterColor('D')) << "a sibling keeps its full opacity";
}

TEST_F(JWindowDrawingTest, AWindowOutOfSightIsNeitherDrawnNorToldOfItsFirstDraw)
{
    CPaintWindow root('A', 0, 0, 8, 8);
    CPaintWindow* const seen = new CPaintWindow('B', 0, 0, 2, 2);
    // It spans x -4 to -1, so its right edge just touches the root's left edge and no pixel of it
    // is in view.
    CPaintWindow* const offLeft = new CPaintWindow('C', -4, 0, 4, 2);
    CPaintWindow* const hidden = new CPaintWindow('D', 4, 4, 2, 2);
    for (CPaintWindow* child : {seen, offLeft, hidden})
        root.AddChild(child, CJWindow::PlaceKeepRect, nullptr, 0, 0, kKeepSizes);
    hidden->Show(false, false);

    CFrame canvas;
    MakeCanvas(canvas, 8, 8);
    // Drawing the children directly skips the root's own fill, so the pixel under the hidden
    // window can be expected to stay blank. The second call would add another code to the list if
    // the notice were repeated.
    root.DrawChildren(&canvas, 0);
    root.DrawChildren(&canvas, 0);
    EXPECT_EQ(seen->m_Codes, std::vector<int32_t>{CJWindow::kFirstDrawCode}) << "the first draw is reported once";
    EXPECT_TRUE(offLeft->m_Codes.empty());
    EXPECT_TRUE(hidden->m_Codes.empty());
    EXPECT_EQ(canvas.GetPixel(4, 4), 0u);
    EXPECT_TRUE(root.m_Codes.empty()) << "the first-draw code does not travel to the parent";
}

TEST_F(JWindowDrawingTest, FocusFramesShowOnlyWhileTheFlagIsSetAndOutlinesAlways)
{
    CJWindow root(nullptr);
    root.SetRectXYWH(0, 0, 12, 6);
    // The root has to be active for its front child to count as active, and the focus frame is
    // expected round that child.
    root.SetActive(true);
    CJWindow* const focused = new CJWindow(nullptr);
    focused->SetRectXYWH(1, 1, 3, 3);
    focused->SetTabStop(true);
    CJWindow* const outlined = new CJWindow(nullptr);
    outlined->SetRectXYWH(7, 1, 3, 3);
    outlined->SetOutlined(true);
    outlined->SetOutlineRGB(9, 9, 9);
    root.AddChild(outlined, CJWindow::PlaceKeepRect, nullptr, 0, 0, kKeepSizes);
    root.AddChildOnTop(focused, CJWindow::PlaceKeepRect, nullptr, 0, 0, kKeepSizes);
    ASSERT_TRUE(focused->IsActive());

    // Both frames lie one pixel outside their window: the 3 by 3 window at (7, 1) gets a 5 by 5
    // ring from (6, 0) to (10, 4).
    const std::string outlineOnly = JoinRows({
        "......#####.",
        "......#...#.",
        "......#...#.",
        "......#...#.",
        "......#####.",
    });
    const std::string both = JoinRows({
        "#####.#####.",
        "#...#.#...#.",
        "#...#.#...#.",
        "#...#.#...#.",
        "#####.#####.",
    });
    for (const bool show : {false, true}) {
        // The flag is read from the shared defaults at drawing time, so the same windows serve
        // both passes. Each pass has its own canvas, as the first ring would otherwise still be
        // there.
        GetJWindowDefaults().m_ShowFocusFrames = show;
        CFrame canvas;
        MakeCanvas(canvas, 12, 6);
        root.Draw(&canvas);
        EXPECT_EQ(Mask(canvas, CRect{0, 0, 12, 5}), show ? both : outlineOnly) << "focus frames shown: " << show;
    }
}

TEST_F(JWindowDrawingTest, ACaptionUnderlinesItsHotKeyUnlessDimmed)
{
    CJWindow window(nullptr, CJString("O&k"));
    window.SetRectXYWH(0, 0, 20, 14);
    ASSERT_EQ(window.GetBevelWidth(), 4);
    CFrame reference;
    MakeCanvas(reference, 1, 1);
    // A single pixel filled with the highlight colour gives the value to compare with, in the form
    // the frame stores it.
    reference.FillRect(CRect{0, 0, 1, 1}, window.GetHighlightColor());

    CFrame canvas;
    MakeCanvas(canvas, 20, 14);
    // The caption starts at x 2, so the second letter takes x 8 to 13 and its underline, shortened
    // at both ends, runs from 9 to 12. The ampersand takes no width.
    window.DrawCaption(&canvas, 2, 0, JustifyLeft);
    // Below the line (10) by half the bevel, under the second 6-pixel letter, one pixel short at each end.
    EXPECT_EQ(Mask(canvas, CRect{0, 12, 20, 13}), ".........####.......");
    EXPECT_EQ(canvas.GetPixel(9, 12), reference.GetPixel(0, 0));
    // The test font leaves no marks of its own, so the underline is the only thing the mask can
    // find.
    EXPECT_EQ(Mask(canvas, CRect{0, 0, 20, 12}).find('#'), std::string::npos);

    window.SetEnabled(false);
    // The canvas is made anew because the underline from the enabled draw would otherwise still be
    // counted.
    MakeCanvas(canvas, 20, 14);
    window.DrawCaption(&canvas, 2, 0, JustifyLeft);
    EXPECT_EQ(Mask(canvas, CRect{0, 0, 20, 14}).find('#'), std::string::npos);
    EXPECT_EQ(GetBlitTrans().GetOpacity(), 1.0f) << "dimming puts the shared opacities back";
    EXPECT_EQ(GetBlitTransBlendMultColor().GetOpacity(), 1.0f);
}

TEST_F(JWindowDrawingTest, TheArrowCaptionsDrawTheirGlyphs)
{
    struct Case {
        const char* text;
        std::string picture;
    } const cases[] = {
        {"/\\", JoinRows({"..#..", ".###.", "..#..", "..#..", "....."})},
        {"\\/", JoinRows({"..#..", "..#..", ".###.", "..#..", "....."})},
    };
    for (const Case& c : cases) {
        CJWindow window(nullptr, CJString(c.text));
        CFrame canvas;
        MakeCanvas(canvas, 5, 5);
        // The point (2, 2) is the middle of the glyph, not its corner: both arrows reach one pixel
        // to each side, two up and one down. They differ in the row of the wide part, which is 1
        // for the up arrow and 2 for the down arrow.
        window.DrawCaption(&canvas, 2, 2, JustifyLeft);
        EXPECT_EQ(Mask(canvas, CRect{0, 0, 5, 5}), c.picture) << c.text;
    }
}

class CursorTableTest : public SkinResourceTest {};

TEST_F(CursorTableTest, AnEmptyEntryAnswersTheMouseCursor)
{
    WriteImage("Mouse Cursor", {"A"});
    WriteImage("Text Cursor", {"B"});
    OpenImages();
    // The images must be open before the table is filled from them. Just two cursor images exist
    // here, so the other entries asked for below have to fall back to the first.
    LoadCursorFrames();
    CSequence* const arrow = GetCursorFrame(0);
    ASSERT_NE(arrow, nullptr);
    EXPECT_NE(GetCursorFrame(1), arrow);
    EXPECT_EQ(GetCursorFrame(15), arrow) << "15 has no image of its own";
    EXPECT_EQ(GetCursorFrame(16), arrow) << "a name the list lacks leaves the entry empty";
    EXPECT_EQ(GetCursorFrame(99), arrow);
    // The table is reached through free functions and not through the fixture, so its entries are
    // set again here before the test's images go away.
    for (int32_t i = 0; i < kCursorCount; ++i)
        LoadCursorFrame(i, "");
}
