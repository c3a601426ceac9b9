/*
 * Checks how a slider turns keys, wheel and mouse into one of its positions, and how it draws its
 * knob and line. AddSlider gives the knob exactly 100 pixels of travel, so that with 11 positions
 * one position is 10 pixels. The tests call the handlers directly, then read the value, the knob's
 * rectangle and the codes recorded by the parent. Wheel input also depends on focus state held by
 * the parent, which has to be set up in order.
 */
#include "ui/controls/JSlider.h"

#include "core/input/MouseButton.h"
#include "core/input/TypedKey.h"
#include "ui/JWindowDefaults.h"
#include "ui/themes/JWindowClassicTheme.h"

#include "../themes/ThemeTestSupport.h"

#include "RecordingParentWindow.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using CPoint = CJWindow::CPoint;

// Points the global defaults at this fixture's font and restores the saved copy in the destructor,
// before the font is destroyed.
class JSliderTest : public testing::Test {
protected:
    JSliderTest() : m_Saved(GetJWindowDefaults())
    {
        GetJWindowDefaults().m_DefaultFont = &m_Font;
        GetJWindowDefaults().m_BevelWidth = -1;
        m_Parent.SetFont(&m_Font);
    }
    ~JSliderTest() override { GetJWindowDefaults() = m_Saved; }

    // A slider at screen x 10 whose knob travels 100 pixels.
    CJSlider* AddSlider(int32_t positions, int32_t keyStep = 0)
    {
        auto* const slider = new CJSlider(&m_Parent, positions, keyStep);
        m_Parent.AddChild(slider, CJWindow::PlaceKeepRect, nullptr, 0, 0,
                          CJWindow::LayoutPixelOffsets | CJWindow::LayoutNoGrowParent);
        // The knob takes up part of the width, so its own width is added to the 100 pixels it is
        // to travel. The height stays the one the slider chose.
        slider->SetRectXYWH(10, 10, 100 + KnobWidth(), slider->GetHeight());
        return slider;
    }
    int32_t KnobWidth() { return m_Font.GetLineHeight() + 1; }

    CJWindowDefaults m_Saved;
    CSixPixelFont m_Font; // unit 2
    CRecordingParentWindow m_Parent{400, 200};
};

} // namespace

TEST_F(JSliderTest, SizesItselfAndPicksAKeyStep)
{
    // A key step of 0 asks the slider to choose: 21 positions give 1 and 101 give 5, a twentieth
    // of the span. A single position still gets 1, and a step that is given, such as 7, is kept.
    struct Case {
        int32_t positions;
        int32_t keyStep;
        int32_t expected;
    } const cases[] = {{21, 0, 1}, {101, 0, 5}, {1, 0, 1}, {101, 7, 7}};
    for (const Case& c : cases) {
        CJSlider slider(&m_Parent, c.positions, c.keyStep);
        EXPECT_EQ(slider.GetKeyStep(), c.expected) << c.positions;
        EXPECT_EQ(slider.GetWidth(), 12 * 6 + 8 + 2);
        EXPECT_EQ(slider.GetHeight(), m_Font.GetLineHeight() + 8 + 2);
        EXPECT_TRUE(slider.IsTabStop());
    }
}

TEST_F(JSliderTest, KeysAndWheelStepWithinThePositions)
{
    CJSlider* const slider = AddSlider(11, 3);
    // The rows build on each other from value 0. With steps of 3 over positions 0 to 10, a step
    // right from 10 stays at 10 and is still taken, while the step left gives 7. An unknown key is
    // refused and changes nothing.
    struct Case {
        int32_t key;
        bool taken;
        int32_t value;
    } const cases[] = {
        {TypedArrowRight, true, 3}, {TypedArrowRight, true, 6}, {TypedEnd, true, 10},      {TypedArrowRight, true, 10},
        {TypedArrowLeft, true, 7},  {TypedHome, true, 0},       {TypedArrowRight, true, 3}, {TypedArrowLeft, true, 0},
        {99, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(slider->OnKey(c.key), c.taken) << c.key;
        EXPECT_EQ(slider->GetValue(), c.value) << c.key;
    }
    // The wheel moves the slider only once the player chose it, the focus still on it, and with the pointer over it.
    const CPoint over{20, 15};
    EXPECT_FALSE(slider->OnMouseWheel(2, over)) << "without the focus";
    // Focus alone is not enough for the wheel; the press noted below must come on top of it.
    m_Parent.SetActive(true);
    EXPECT_FALSE(slider->OnMouseWheel(2, over)) << "focused, but not chosen";
    m_Parent.NoteFocusChosenByPress(over);
    EXPECT_FALSE(slider->OnMouseWheel(2, CPoint{300, 15})) << "with the pointer elsewhere";
    EXPECT_EQ(slider->GetValue(), 0);
    EXPECT_TRUE(slider->OnMouseWheel(2, over));
    // One wheel event moves one key step whatever its count: 2 notches add 3, not 6.
    EXPECT_EQ(slider->GetValue(), 3);
    EXPECT_TRUE(slider->OnMouseWheel(-1, over));
    EXPECT_EQ(slider->GetValue(), 0);
    // Only changes that are not quiet reach the parent.
    m_Parent.m_Codes.clear();
    slider->SetValue(5, true);
    slider->SetValue(5, false);
    slider->SetValue(6, false);
    // One code for three calls: the first is quiet, the second sets the value the slider already
    // has, and only the third is a change to report.
    EXPECT_EQ(m_Parent.m_Codes, std::vector<int32_t>{1});
}

TEST_F(JSliderTest, TheMouseAndTheKnobAgreeOnPositions)
{
    CJSlider* const slider = AddSlider(11);
    // The mouse aims at the knob's middle, so half a knob is added to the slider's left edge at 10
    // to get the x of position 0.
    const int32_t half = KnobWidth() / 2;
    // The nearest position wins: 54 pixels along is 5.4 and gives 5, while 56 is 5.6 and gives 6.
    // The knob then snaps to that position, and an x beyond either end is held at the end.
    struct Case {
        int32_t x; // screen x of the mouse
        int32_t value;
        int32_t knobLeft;
    } const cases[] = {{10 + half, 0, 0}, {10 + half + 50, 5, 50}, {10 + half + 54, 5, 50}, {10 + half + 56, 6, 60},
                       {500, 10, 100},    {-50, 0, 0}};
    for (const Case& c : cases) {
        int32_t cursor = 0;
        EXPECT_TRUE(slider->OnMouse(CPoint{c.x, 15}, CPoint{}, MouseBitLeft, cursor));
        EXPECT_EQ(cursor, 8);
        EXPECT_EQ(slider->GetValue(), c.value) << c.x;
        EXPECT_EQ(slider->GetKnobRect().m_Left, c.knobLeft) << c.x;
    }
    int32_t cursor = 0;
    EXPECT_FALSE(slider->OnMouse(CPoint{60, 15}, CPoint{}, MouseBitRight, cursor));
    const CRect knob = slider->GetKnobRect();
    // The cursor is asked for with points relative to the slider, taken from the knob's rectangle,
    // unlike the screen points given to OnMouse above.
    EXPECT_EQ(slider->GetCursor(CPoint{knob.m_Left + 1, knob.m_Top + 1}), 7);
    EXPECT_EQ(slider->GetCursor(CPoint{knob.m_Right + 5, knob.m_Top + 1}), 2);
    EXPECT_EQ(slider->GetCursor(CPoint{-5, -5}), 0);
}

// With one position there is no span to divide the travel by, so the mouse, the End key and
// SetValue must all leave the value at 0.
TEST_F(JSliderTest, ASinglePositionKeepsTheKnobAtTheLeft)
{
    CJSlider* const slider = AddSlider(1);
    int32_t cursor = 0;
    slider->OnMouse(CPoint{80, 15}, CPoint{}, MouseBitLeft, cursor);
    slider->OnKey(TypedEnd);
    slider->SetValue(3, false);
    EXPECT_EQ(slider->GetValue(), 0);
    EXPECT_EQ(slider->GetKnobRect().m_Left, 0);
}

TEST_F(JSliderTest, ADimmedDrawFadesTheBevelsAndPutsThemBack)
{
    CJSlider* const slider = AddSlider(5);
    GetJWindowDefaults().PrepareTextures();
    // Read after PrepareTextures, so a difference after the dimmed draw can only come from the
    // drawing.
    const uint32_t light = GetJWindowDefaults().m_BevelLight.GetWord();
    CFrame plain;
    CFrame dimmed;
    MakeCanvas(plain, 140, 40);
    MakeCanvas(dimmed, 140, 40);
    slider->Draw(&plain);
    slider->SetDimmed(true);
    slider->Draw(&dimmed);
    EXPECT_EQ(GetJWindowDefaults().m_BevelLight.GetWord(), light);
    // The engraved line runs across the middle in the dark shading colour, fainter when dimmed.
    const int32_t middle = slider->GetHeight() / 2;
    EXPECT_NE(plain.GetPixel(20, middle) >> 24, 0u);
    // The top byte of a pixel is its alpha, so a lower value there means a fainter line.
    EXPECT_LT(dimmed.GetPixel(20, middle) >> 24, plain.GetPixel(20, middle) >> 24);
}
