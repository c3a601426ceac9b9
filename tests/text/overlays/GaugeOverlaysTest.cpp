// Gauges, arrays and nested layouts.
#include "OverlayContent.h"
#include "OverlayTestKinds.h"

#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "text/overlays/OffsetScaledAmountFrameOverlay.h"
#include "text/overlays/ThermometerFrameOverlay.h"
#include "text/overlays/TextSubstitutionList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace {

// The keys must end in a line break, because the brace that closes the overlay's block is appended
// directly after them. The result is a layout holding one overlay, which is why the tests can
// fetch it with GetOverlay(0).
std::string OneOverlay(const std::string& kind, const std::string& keys)
{
    return "CFrameOverlayOptions\n{\nText Overlays=Array\n{\nArray Item=" + kind + "\n{\n" + keys + "}\n}\n}\n";
}

// The percent tokens are plain lookup names here, not formats to be filled in. They have to match,
// character for character, what the layouts write after keys such as Value, Range and Array Index.
void SetValues(CTextSubstitutionList& substitutions, const char* value, const char* range)
{
    substitutions.AddString("%s[Value]", CJString(value), 0);
    substitutions.AddString("%s[Range]", CJString(range), 0);
}

class GaugeOverlaysTest : public OverlayContent {
protected:
    // Returns void because ASSERT_TRUE leaves a function with a plain return. A failed Create
    // therefore skips the drawing and marks the test as failed, but does not end the calling test.
    void DrawLayout(CFrameOverlayOptions& layout, CFrame& canvas, CTextSubstitutionList* substitutions)
    {
        ASSERT_TRUE(canvas.Create(64, 64, 32));
        layout.DrawAt(canvas, substitutions, false, nullptr);
    }
};

} // namespace

TEST_F(GaugeOverlaysTest, ReadsOnlyTheDigitsAndDotOfItsNumbersAndFillsInProportion)
{
    // The layout names the picture Blue, which is known only once the sequence list is open, so
    // this comes before ReadLayout.
    OpenLibraries();
    const std::unique_ptr<CFrameOverlayOptions> layout(ReadLayout(OneOverlay(
        "CThermometerFrameOverlay", "Value=%s[Value]\nRange=%s[Range]\nFill Sequence=Blue\nPositon=10,10\n")));
    ASSERT_TRUE(layout);
    // The cast is unchecked; it holds because the text above puts a single overlay of this class
    // at index 0.
    auto& gauge = static_cast<CThermometerFrameOverlay&>(*layout->GetOverlay(0));
    // Other characters are skipped, the minus sign included, so "-2" of 4 counts as 2 / 4 = 0.5. A
    // second dot ends the number: "1.2.3" is read as 1.2, half of 2.4. A range of 0 gives 0, an
    // empty value counts as 0, and 15 of 10 is held at 1.
    struct Case {
        const char* value;
        const char* range;
        float fraction;
        // Filled columns of the 4-wide bar, which hangs on its middle at (10, 10): columns 8 to 11.
        int32_t filled;
    } const cases[] = {
        {"Hearts: 1", "4", 0.25f, 1}, {"3", "Range 4", 0.75f, 3}, {"7", "0", 0.0f, 0},  {"15", "10", 1.0f, 4},
        {"1.2.3", "2.4", 0.5f, 2},     {"", "4", 0.0f, 0},          {"-2", "4", 0.5f, 2},
    };
    // One layout serves all cases while the substitutions change, so the gauge must look its texts
    // up again at each call and keep nothing from the case before.
    for (const Case& c : cases) {
        CTextSubstitutionList substitutions;
        SetValues(substitutions, c.value, c.range);
        EXPECT_FLOAT_EQ(gauge.GetFraction(&substitutions), c.fraction) << c.value << " / " << c.range;
        CFrame drawn;
        DrawLayout(*layout, drawn, &substitutions);
        // Columns past the fill are checked as well, so a bar that is too long fails just as one
        // that is too short does.
        for (int32_t column = 0; column < 4; ++column)
            EXPECT_EQ(drawn.GetPixel(8 + column, 10) == kBlue, column < c.filled)
                << c.value << " / " << c.range << " column " << column;
    }
}

// The fraction is value / 10, held within Min and Max, and the child moves by that share of
// Offset. A value of 1 gives 0.1, is raised to 0.2 and moves the box 40 * 0.2 = 8 pixels to the
// right.
TEST_F(GaugeOverlaysTest, SlidesItsChildByTheFractionWithinItsLimits)
{
    // The second row swaps the limits to pin down their order: the minimum is applied first and
    // the maximum last. A value of 5 gives 0.5, is raised to 0.8 and then cut to 0.2, so all three
    // values end at 0.2.
    struct Case {
        const char* limits;
        const char* value;
        float fraction;
    } const cases[] = {
        {"Min=0.2\nMax=0.8\n", "1", 0.2f},  {"Min=0.2\nMax=0.8\n", "5", 0.5f},  {"Min=0.2\nMax=0.8\n", "9", 0.8f},
        {"Min=0.8\nMax=0.2\n", "1", 0.2f},  {"Min=0.8\nMax=0.2\n", "5", 0.2f},  {"Min=0.8\nMax=0.2\n", "9", 0.2f},
    };
    for (const Case& c : cases) {
        // The limits are part of the layout text, so each case reads a layout of its own. The
        // child is a plain box that names no picture or font, hence no OpenLibraries here.
        const std::unique_ptr<CFrameOverlayOptions> layout(ReadLayout(OneOverlay(
            "COffsetScaledAmountFrameOverlay",
            std::string("Value=%s[Value]\nRange=%s[Range]\nOffset=40,0\n") + c.limits +
                "Overlayo Offset=CBoxFrameOverlay\n{\nPositon=0,0\nSize=1,1\nFill Color=0,0,255,255\n"
                "Outline Width=0\n}\n")));
        ASSERT_TRUE(layout);
        CTextSubstitutionList substitutions;
        SetValues(substitutions, c.value, "10");
        auto& amount = static_cast<COffsetScaledAmountFrameOverlay&>(*layout->GetOverlay(0));
        EXPECT_FLOAT_EQ(amount.GetFraction(&substitutions), c.fraction) << c.limits << c.value;
        CFrame drawn;
        DrawLayout(*layout, drawn, &substitutions);
        // The box is a single pixel, so the column has to match exactly. Rounding instead of
        // truncating keeps a float product just under a whole number from pointing at the column
        // before.
        EXPECT_EQ(drawn.GetPixel(static_cast<int32_t>(std::lrint(40.0f * c.fraction)), 0), kBlue)
            << c.limits << c.value;
    }
}

// Two kinds of choice are covered. The frames array counts from 1, holds numbers past the end at
// the last entry and blends by the fraction; the overlay chooser further down counts from 0 and
// shows nothing outside its range.
TEST_F(GaugeOverlaysTest, ShowsTheEntryANumberChoosesAndFadesTheNextOneIn)
{
    OpenLibraries();
    const std::unique_ptr<CFrameOverlayOptions> layout(ReadLayout(OneOverlay(
        "CArrayOfFramesFrameOverlayOverlay",
        "Array Index=%s[Value]\nFrames Array=Array\n{\nFrame=Blue\nFrame=Green\nFrame=Red\n}\nPosition=10,10\n")));
    ASSERT_TRUE(layout);
    // For 2.75 the second entry is green and the third red: red gets 0.75 * 255, about 191 (BF),
    // and green the remaining 64 (40). For 0.5 there is no entry below the first, so it fades in
    // over nothing.
    struct Case {
        const char* value;
        // The colour at the picture's place, as red, green, blue; the faded ones to within rounding.
        uint32_t colour;
    } const cases[] = {
        {"0", 0u}, {"-3", 0u}, {"nothing", 0u}, {"1", kBlue}, {"2", kGreen}, {"3", kRed}, {"7", kRed},
        // The third entry at 75 % over the second; the first alone at half strength.
        {"2.75", 0xFFBF4000u}, {"0.5", 0x80000000u},
    };
    for (const Case& c : cases) {
        CTextSubstitutionList substitutions;
        SetValues(substitutions, c.value, "");
        CFrame drawn;
        DrawLayout(*layout, drawn, &substitutions);
        // The 4 x 4 picture hangs on its middle at (10, 10) and covers 8 to 11 both ways, so (9,
        // 9) lies inside it.
        const uint32_t pixel = drawn.GetPixel(9, 9);
        // This value works as a switch and not as an expected colour: it selects the check of the
        // alpha alone.
        if (c.colour == 0x80000000u) {
            // Entry 1 at half strength alone: about half opaque (the transformed blit rounds on its own way).
            EXPECT_NEAR(static_cast<int>(pixel >> 24), 128, 4) << c.value;
            continue;
        }
        for (int shift : {16, 8, 0})
            EXPECT_NEAR(static_cast<int>((pixel >> shift) & 0xFF), static_cast<int>((c.colour >> shift) & 0xFF), 2)
                << c.value << " channel " << shift;
    }

    // The blank second entry still takes up an index, which is why Third answers to 2 and not to
    // 1.
    const std::unique_ptr<CFrameOverlayOptions> chooser(ReadLayout(OneOverlay(
        "CArrayIndexFrameOverlay",
        "ID=Chooser\nString To Use As Index=%s[Value]\nOverlay Array List=Array\n{\n"
        "Overlay Array=CBoxFrameOverlay\n{\nID=First\nPositon=0,0\nSize=1,1\nFill Color=255,0,0,255\nOutline Width=0\n}\n"
        "Overlay Array=\n"
        "Overlay Array=CBoxFrameOverlay\n{\nID=Third\nPositon=0,0\nSize=1,1\nFill Color=0,0,255,255\nOutline Width=0\n}\n"
        "}\n")));
    ASSERT_TRUE(chooser);
    // Where found is "Chooser" no child was chosen, either because the entry is blank (1) or
    // because the index is out of range (3 and -1). The canvas must then stay clear at the corner.
    struct Choice {
        const char* value;
        uint32_t colour;
        const char* found;
    } const choices[] = {{"0", kRed, "First"}, {"1", 0u, "Chooser"}, {"2", kBlue, "Third"}, {"3", 0u, "Chooser"},
                         {"-1", 0u, "Chooser"}};
    for (const Choice& c : choices) {
        CTextSubstitutionList substitutions;
        SetValues(substitutions, c.value, "");
        CFrame drawn;
        DrawLayout(*chooser, drawn, &substitutions);
        EXPECT_EQ(drawn.GetPixel(0, 0), c.colour) << c.value;
        // The chosen child answers first; the chooser answers for its own name when that finds nothing.
        CFrameOverlay* const found = chooser->FindOverlay(c.found, &substitutions, nullptr);
        // Has to be an ASSERT, as the next line reads through the pointer.
        ASSERT_NE(found, nullptr) << c.value;
        EXPECT_STREQ(found->m_ID.GetText(), c.found) << c.value;
    }
}

TEST_F(GaugeOverlaysTest, DrawsANestedLayoutAtItsPlaceAndRefusesOneThatReachesItself)
{
    // Outer holds Middle at (10, 20), which holds Inner at (3, 4), which holds a marker and a way back to Outer.
    WriteLayout("Outer", "CFrameOverlayOptions\n{\nText Font=Test Font\nText Overlays=Array\n{\n"
                         "Array Item=CNestedFooFrameOverlay\n{\nID=ToMiddle\nPositon=10,20\nFoo File=Middle\n}\n"
                         "Array Item=CTestSpotOverlay\n{\nID=After\nPosition=1,1\n}\n}\n}\n");
    WriteLayout("Middle", "CFrameOverlayOptions\n{\nText Font=Small Font\nText Overlays=Array\n{\n"
                          "Array Item=CNestedFooFrameOverlay\n{\nPositon=3,4\nFoo File=Inner\n}\n}\n}\n");
    WriteLayout("Inner", "CFrameOverlayOptions\n{\nText Overlays=Array\n{\n"
                         "Array Item=CFrameOverlayPositionMarker\n{\nID=Spot\nPosition=5,5\n}\n"
                         "Array Item=CTestSpotOverlay\n{\nID=Deep\nPosition=0,0\n}\n"
                         "Array Item=CNestedFooFrameOverlay\n{\nID=Back\nFoo File=Outer\n}\n}\n}\n");
    // The three files are written before the lists are opened over the folder, so each layout can
    // find the one it names.
    OpenLibraries();
    CFrameOverlayOptionsList& layouts = GetFrameOverlayOptionsList();
    // The list owns this layout, unlike those from ReadLayout, so it is held by a plain pointer
    // and goes when the fixture empties the list.
    CFrameOverlayOptions* const outer = layouts.GetAt(layouts.Find("Outer", -1));
    ASSERT_NE(outer, nullptr);

    // The positions of the nested layouts between add up; a name the cycle would reach again is not searched for
    // there, and the refused overlay answers only for its own name.
    CRect::CPoint offset{0, 0};
    // 10 + 3 = 13 across and 20 + 4 = 24 down. The marker's own (5, 5) is not part of the offset.
    ASSERT_NE(outer->FindOverlay("Spot", nullptr, &offset), nullptr);
    EXPECT_EQ(offset.m_X, 13);
    EXPECT_EQ(offset.m_Y, 24);
    // A failed search must take back what it added on the way down, or the caller's offset would
    // be left shifted.
    CRect::CPoint missed{0, 0};
    EXPECT_EQ(outer->FindOverlay("Nowhere", nullptr, &missed), nullptr);
    EXPECT_EQ(missed.m_X, 0);
    EXPECT_EQ(missed.m_Y, 0);
    EXPECT_NE(outer->FindOverlay("Back", nullptr, nullptr), nullptr);

    // Drawn once each: Deep at the two positions added, then After back in the outer layout, with the outer
    // layout as its layout and nothing of the inner ones' transforms.
    CTestSpotOverlay::s_Draws.clear();
    CFrame drawn;
    ASSERT_TRUE(drawn.Create(64, 64, 32));
    outer->DrawAt(drawn, nullptr, false, nullptr);
    ASSERT_EQ(CTestSpotOverlay::s_Draws.size(), 2u);
    EXPECT_EQ(CTestSpotOverlay::s_Draws[0].m_ID, "Deep");
    EXPECT_EQ(CTestSpotOverlay::s_Draws[1].m_ID, "After");
    EXPECT_EQ(CTestSpotOverlay::s_Draws[1].m_Layout, outer);
    // Deep's square has its corner at its position, so (13, 24) is its first pixel and (12, 23)
    // lies just outside. After is drawn at (1, 1), unshifted.
    EXPECT_EQ(drawn.GetPixel(13, 24), 0xFFFFFFFFu);
    EXPECT_EQ(drawn.GetPixel(12, 23), 0u);
    EXPECT_EQ(drawn.GetPixel(1, 1), 0xFFFFFFFFu);
}
