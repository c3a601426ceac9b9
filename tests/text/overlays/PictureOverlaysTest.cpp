// Images, sequences, markers, boxes and conditions, drawn on 32-bit canvases.
#include "OverlayContent.h"
#include "OverlayTestKinds.h"

#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/cache/TransformedFrameCache.h"
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "text/overlays/ConditionalFrameOverlay.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/TextSubstitutionList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

// The keys must end in a line break, as the closing brace follows them directly.
std::string OnePictureOverlay(const std::string& kind, const std::string& keys)
{
    return "CFrameOverlayOptions\n{\nText Overlays=Array\n{\nArray Item=" + kind + "\n{\n" + keys + "}\n}\n}\n";
}

class PictureOverlaysTest : public OverlayContent {
protected:
    // The extra picture has to be written before OpenLibraries, so that the sequence list finds it
    // along with the others.
    PictureOverlaysTest()
    {
        // A row of three pixels, the middle one clear.
        std::string faint(18, '\0');
        faint[2] = 2;
        faint[12] = 3;
        faint[14] = 1;
        faint[16] = 32;
        faint[17] = 0x28;
        // The length is given because the text contains zero bytes; without it the string would
        // end after the first pixel.
        faint += std::string("\xFF\xFF\xFF\xFF\x00\x00\x00\x00\xFF\xFF\xFF\xFF", 12);
        m_Folder.Write("Resources/-Faint.TGA", faint);
        OpenLibraries();
    }

    // Draws the layout on a fresh 64 x 64 canvas with the record; answers the record's tool tip.
    CJString Draw(const std::string& layoutText, CFrame& canvas, CFrameOverlayDrawParams params = {})
    {
        EXPECT_TRUE(canvas.Create(64, 64, 32));
        const std::unique_ptr<CFrameOverlayOptions> layout(ReadLayout(layoutText));
        EXPECT_TRUE(layout);
        if (!layout)
            return CJString();
        // Set here because the canvas is created in this function; a target the caller had put in
        // the record is replaced.
        params.m_pTarget = &canvas;
        layout->Draw(params);
        return params.m_ToolTip;
    }
};

} // namespace

// Compares the overlay with a direct blit of the same picture, pixel by pixel, so the two must
// round alike. An overlay that sent a mere fade through a transform could differ in its edges or
// its rounding.
TEST_F(PictureOverlaysTest, DrawsAnImageOnItsHotSpotAndFadesItWithoutTransformingIt)
{
    CFrame* const blue = GetFirstFrameOfSequence(SequenceIndex("Blue"));
    ASSERT_NE(blue, nullptr);
    struct Case {
        const char* name;
        const char* keys;
        float opacity;
    } const cases[] = {{"plain", "", 1.0f}, {"own opacity", "Opacity=0.5\n", 0.5f}};
    for (const Case& c : cases) {
        CFrame drawn;
        Draw(OnePictureOverlay("CFrameOverlayFrameOverlay", std::string("Image=Blue\nPosition=10,10\n") + c.keys),
             drawn);
        // The same picture blitted plainly at that opacity: a fade alone is no transform.
        CFrame reference;
        EXPECT_TRUE(reference.Create(64, 64, 32));
        CBlitTrans& mask = GetBlitTrans();
        // GetBlitTrans gives a shared mask, so the opacity is put back to 1 after the reference is
        // drawn, or the next drawing that uses it would be faded too.
        mask.SetOpacity(c.opacity);
        reference.BlitAt(*blue, 10, 10, mask);
        mask.SetOpacity(1.0f);
        EXPECT_EQ(CountDifferences(drawn, reference), 0) << c.name;
        // The 4 x 4 picture centred on (10, 10) covers 8 to 11, so there must be ink there and
        // none from (12, 12) on. This also rules out two empty canvases passing as equal.
        EXPECT_TRUE(AnyInk(drawn, 8, 8, 12, 12)) << c.name;
        EXPECT_FALSE(AnyInk(drawn, 12, 12, 64, 64)) << c.name;
    }
}

// Counts the copies in the picture's own cache before and after a draw. A scale of 1.005 is off by
// 0.005 and is drawn plainly, while 1.02 is off by 0.02 and leaves one transformed copy; the
// rotations of 0.005 and 45 show the same split.
TEST_F(PictureOverlaysTest, TransformsASequenceThroughAKeptCopyOnlyBeyondAHundredthOfScale)
{
    CFrame* const green = GetFirstFrameOfSequence(SequenceIndex("Green"));
    ASSERT_NE(green, nullptr);
    struct Case {
        const char* keys;
        int32_t copies;
    } const cases[] = {{"Scale=1.005\n", 0}, {"Rotate=0.005\n", 0}, {"Scale=1.02\n", 1}, {"Rotate=45\n", 1}};
    for (const Case& c : cases) {
        // A budget of zero leaves no room for copies from earlier cases, and restoring the default
        // lets this case keep its own.
        if (CTransformedFrameCache* const cache = CTransformedFrameCache::GetCache(*green))
            cache->SetMemoryBudget(0), cache->SetMemoryBudget(CTransformedFrameCache::kDefaultMemoryBudget);
        const int32_t before = CTransformedFrameCache::GetCache(*green)->GetCount();
        CFrame drawn;
        Draw(OnePictureOverlay("CFrameOverlaySequenceOverlay",
                               std::string("Sequence=Green\nPosition=20,20\n") + c.keys),
             drawn);
        EXPECT_EQ(CTransformedFrameCache::GetCache(*green)->GetCount() - before, c.copies) << c.keys;
        // Turned by 45 degrees, a 4 x 4 square reaches about 2.8 pixels from its centre, so the
        // rectangle goes 3 to each side of (20, 20).
        EXPECT_TRUE(AnyInk(drawn, 17, 17, 23, 23)) << c.keys;
    }
}

// A tip appears only if the mouse is on the overlay, and its tokens are replaced on the way: "Buy
// %s[Item]" becomes "Buy Top Hat". Markers go by their rectangle, pictures by whether the pixel
// under the mouse is opaque.
TEST_F(PictureOverlaysTest, GivesTheToolTipOfWhatLiesUnderTheMouse)
{
    CTextSubstitutionList substitutions;
    substitutions.AddString("%s[Item]", CJString("Top Hat"), 0);
    // Only whether tip is null matters, since all cases share one Tool Tip key; a null tip means
    // the result must be empty.
    struct Case {
        const char* name;
        std::string kind, keys;
        CRect::CPoint mouse;
        const char* tip;
    } const cases[] = {
        // A marker at (10, 10) of 20 x 20 owns its rectangle, right and bottom exclusive.
        {"marker corner", "CFrameOverlayPositionMarker", "Position=10,10\nSize=20,20\n", {10, 10}, "Buy %s[Item]"},
        {"marker far corner", "CFrameOverlayPositionMarker", "Position=10,10\nSize=20,20\n", {29, 29}, "Top Hat"},
        {"beside the marker", "CFrameOverlayPositionMarker", "Position=10,10\nSize=20,20\n", {30, 10}, nullptr},
        {"no mouse", "CFrameOverlayPositionMarker", "Position=10,10\nSize=20,20\n", {-1, -1}, nullptr},
        // The row hangs on its middle at (40, 40): (39, 40) and (41, 40) are opaque, (40, 40) clear.
        {"clear pixel", "CFrameOverlaySequenceOverlay", "Sequence=Faint\nPosition=40,40\n", {40, 40}, nullptr},
        {"opaque pixel", "CFrameOverlaySequenceOverlay", "Sequence=Faint\nPosition=40,40\n", {41, 40}, "Top Hat"},
    };
    for (const Case& c : cases) {
        CFrameOverlayDrawParams params;
        params.m_pSubstitutions = &substitutions;
        params.m_MousePoint = c.mouse;
        CFrame drawn;
        const CJString tip = Draw(OnePictureOverlay(c.kind, c.keys + "Tool Tip=Buy %s[Item]\n"), drawn, params);
        // Compared in full, so a tip whose token was left unreplaced fails too.
        const std::string expected = c.tip ? "Buy Top Hat" : "";
        EXPECT_EQ(std::string(tip.GetEightBitForm().GetText()), expected) << c.name;
        // Markers draw nothing outside the editor.
        if (c.kind == "CFrameOverlayPositionMarker") {
            EXPECT_FALSE(AnyInk(drawn, 0, 0, 64, 64)) << c.name;
        }
    }
}

// Each outline takes one pixel from every side and the fill gets the rest. A 6-wide box with one
// outline shows red, four blue, red.
TEST_F(PictureOverlaysTest, OutlinesABoxOnePixelAtATimeInsideItselfAndFillsWhatIsLeft)
{
    // The clear outline still takes up its pixel, so a 4-wide box keeps only two blue ones. That
    // case gives no width, which shows that the default is one outline.
    struct Case {
        const char* name;
        const char* keys;
        // Colours from the box's left edge inwards along its middle row, and one past its right edge.
        std::vector<uint32_t> row;
    } const cases[] = {
        {"one outline", "Size=6,6\nOutline Width=1\n", {kRed, kBlue, kBlue, kBlue, kBlue, kRed, 0}},
        // 10 x 10 with 6 outlines: 10, 8, 6, 4 and 2 wide, and no fill is left.
        {"outlines only", "Size=10,10\nOutline Width=6\n", {kRed, kRed, kRed, kRed, kRed, kRed, kRed, kRed, kRed, kRed, 0}},
        {"no outline", "Size=4,4\nOutline Width=0\n", {kBlue, kBlue, kBlue, kBlue, 0}},
        {"clear outline", "Size=4,4\nOutline Color=0,0,0,0\n", {0, kBlue, kBlue, 0, 0}},
    };
    for (const Case& c : cases) {
        CFrame drawn;
        // The case's keys come last, so the clear Outline Color overrides the red one set before
        // it.
        Draw(OnePictureOverlay("CBoxFrameOverlay", std::string("Positon=10,10\nFill Color=0,0,255,255\n"
                                                        "Outline Color=255,0,0,255\n") + c.keys),
             drawn);
        // The row has one entry more than the box is wide, so size - 1 is the side of the square
        // box: for 6 the middle is 10 + 3 = 13, away from the top and bottom outlines.
        const int32_t middle = 10 + static_cast<int32_t>(c.row.size() - 1) / 2;
        for (size_t i = 0; i < c.row.size(); ++i)
            EXPECT_EQ(drawn.GetPixel(10 + static_cast<int32_t>(i), middle), c.row[i]) << c.name << " at " << i;
    }
}

// The test is on the text and not on a number: "00" and " 0" both count as not empty, though each
// would read as zero.
TEST_F(PictureOverlaysTest, ChoosesTheChildForEmptyOnlyForAnEmptyTextOrExactly0)
{
    const std::string layoutText = OnePictureOverlay(
        "CConditionalFrameOverlay",
        "ID=Badge\nString To Check=%s[Count]\n"
        "Overlay To Draw When String Is Not Empty=CBoxFrameOverlay\n{\nID=Shown\nPositon=0,0\nSize=2,2\n"
        "Fill Color=0,255,0,255\nOutline Width=0\n}\n"
        "Overlay To Draw When String Is Empty=CBoxFrameOverlay\n{\nID=Hidden\nPositon=0,0\nSize=2,2\n"
        "Fill Color=255,0,0,255\nOutline Width=0\n}\n");
    // Read once for all cases, so the choice has to be made anew from the substitutions at each
    // draw and each search.
    const std::unique_ptr<CFrameOverlayOptions> layout(ReadLayout(layoutText));
    ASSERT_TRUE(layout);
    struct Case {
        const char* count;
        bool empty;
    } const cases[] = {{"", true}, {"0", true}, {"00", false}, {" 0", false}, {"false", false}, {"3", false}};
    for (const Case& c : cases) {
        CTextSubstitutionList substitutions;
        substitutions.AddString("%s[Count]", CJString(c.count), 0);
        CFrame drawn;
        EXPECT_TRUE(drawn.Create(4, 4, 32));
        layout->DrawAt(drawn, &substitutions, false, nullptr);
        EXPECT_EQ(drawn.GetPixel(0, 0), c.empty ? kRed : kGreen) << "'" << c.count << "'";
        // A search goes to the chosen child only, whose answer stands even when it finds nothing.
        CFrameOverlay* const shown = layout->FindOverlay("Shown", &substitutions, nullptr);
        // With an empty count the child Hidden is chosen, so Shown cannot be found although the
        // layout contains it.
        EXPECT_EQ(shown != nullptr, !c.empty) << "'" << c.count << "'";
        // Unlike the array chooser, which falls back to its own name, this kind does not answer
        // for its ID while it has a chosen child.
        EXPECT_EQ(layout->FindOverlay("Badge", &substitutions, nullptr), nullptr) << "'" << c.count << "'";
    }
}
