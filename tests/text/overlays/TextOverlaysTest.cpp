#include "text/overlays/FrameOverlayTextOverlay.h"

#include "OverlayContent.h"
#include "OverlayTestKinds.h"

#include "text/fonts/Font.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/TextSubstitutionList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kLongText = "Seams and sequins, buttons and bows, hats for the gala and capes for the shows: the "
                              "shop stays open till the last customer goes.";

// A layout of one text overlay at (10, 20), 200 wide, with the given extra keys.
std::string TextLayout(const std::string& layoutKeys, const std::string& overlayKeys)
{
    return "CFrameOverlayOptions\n{\n" + layoutKeys + "Text Overlays=Array\n{\nArray Item=CFrameOverlayTextOverlay\n{\n"
           "Text Bounds Left=10,20\nText Bounds Width=200\n" + overlayKeys + "}\n}\n}\n";
}

class TextOverlaysTest : public OverlayContent {
protected:
    TextOverlaysTest() { OpenLibraries(); }

    // The layout drawn on a fresh 300 x 200 canvas.
    void Draw(const std::string& layoutText, CFrame& canvas, CTextSubstitutionList* substitutions = nullptr,
              bool editor = false)
    {
        EXPECT_TRUE(canvas.Create(300, 200, 32));
        const std::unique_ptr<CFrameOverlayOptions> layout(ReadLayout(layoutText));
        ASSERT_TRUE(layout);
        layout->DrawAt(canvas, substitutions, editor, nullptr);
    }
    // What the font draws of the text as a block at (10, top), 200 wide, with the overlay's default layout values.
    static void DrawReference(const char* fontName, const char* text, CFrame& canvas, int32_t width = 200,
                              int32_t top = 20)
    {
        EXPECT_TRUE(canvas.Create(300, 200, 32));
        FindFont(fontName).DrawTextBlock(canvas, 10, top, CJString(text), width, 2, JustifyLeft, 0, 0, JustifyLeft, 0,
                                         0, 0);
    }
};

} // namespace

TEST_F(TextOverlaysTest, DrawsTheSubstitutedTextInTheLayoutsFontUnlessItHasItsOwn)
{
    CTextSubstitutionList substitutions;
    substitutions.AddString("%s[Revenue]", CJString("1200"), 0);
    struct Case {
        const char* name;
        std::string layoutKeys, overlayKeys;
        const char* referenceFont;
    } const cases[] = {
        {"layout's font", "Text Font=Test Font\n", "", "Test Font"},
        {"own font", "Text Font=Test Font\n", "Text Font=Small Font\n", "Small Font"},
        {"only its own", "", "Text Font=Small Font\n", "Small Font"},
        {"no font", "", "", nullptr},
    };
    for (const Case& c : cases) {
        CFrame drawn;
        Draw(TextLayout(c.layoutKeys, c.overlayKeys + "Text String=Revenue: %s[Revenue]\n"), drawn, &substitutions);
        CFrame reference;
        if (c.referenceFont)
            DrawReference(c.referenceFont, "Revenue: 1200", reference);
        else
            EXPECT_TRUE(reference.Create(300, 200, 32));
        EXPECT_EQ(CountDifferences(drawn, reference), 0) << c.name;
        EXPECT_EQ(AnyInk(drawn, 0, 0, 300, 200), c.referenceFont != nullptr) << c.name;
    }
}

TEST_F(TextOverlaysTest, CutsATooTallTextAtTheBoxBottomOnlyOrScalesItIntoTheBox)
{
    const int32_t fullHeight = FindFont("Test Font").GetTextBlockHeight(CJString(kLongText), 200, 2, 0, 0, 0, 0, 0,
                                                                        0, 0);
    ASSERT_GT(fullHeight, 40) << "the text must take several lines";
    CFrame reference;
    DrawReference("Test Font", kLongText, reference);

    // Cut: what lies above the box's bottom is the whole text's drawing, nothing below it; nothing is cut above
    // the box or at its sides.
    CFrame cut;
    Draw(TextLayout("Text Font=Test Font\n", std::string("Text Bounds Height=40\nText String=") + kLongText + "\n"),
         cut);
    for (int32_t y = 0; y < 200; ++y)
        for (int32_t x = 0; x < 300; x += 3)
            ASSERT_EQ(cut.GetPixel(x, y), y < 60 ? reference.GetPixel(x, y) : 0u) << x << "," << y;

    // A text that fits its box is drawn as it is, fit flag or not.
    CFrame fitting;
    Draw(TextLayout("Text Font=Test Font\n", "Text Bounds Height=100\nScale Text To Fit Box=1\nText String=Hats\n"),
         fitting);
    CFrame hats;
    DrawReference("Test Font", "Hats", hats);
    EXPECT_EQ(CountDifferences(fitting, hats), 0);

    // Scaled: the whole text shrinks into the box.
    CFrame scaled;
    Draw(TextLayout("Text Font=Test Font\n",
                    std::string("Text Bounds Height=40\nScale Text To Fit Box=1\nText String=") + kLongText + "\n"),
         scaled);
    EXPECT_TRUE(AnyInk(scaled, 10, 20, 210, 60));
    EXPECT_FALSE(AnyInk(scaled, 0, 61, 300, 200));
    EXPECT_FALSE(AnyInk(scaled, 0, 0, 300, 19));
}

// A centred text stands on the middle of its box while it fits. One too tall to centre starts at the box's top and is
// cut at its bottom, as a text that is not centred is: never cut in the middle of the box, never run out over its top.
TEST_F(TextOverlaysTest, CentresATextInItsBoxUntilItIsTooTallThenStartsItAtTheTop)
{
    const std::string centred = "Text Bounds Height=40\nCenter Vertically=1\nText String=";
    CFrame cut;
    Draw(TextLayout("Text Font=Test Font\n", centred + kLongText + "\n"), cut);
    CFrame reference;
    DrawReference("Test Font", kLongText, reference);
    for (int32_t y = 0; y < 200; ++y)
        for (int32_t x = 0; x < 300; x += 3)
            ASSERT_EQ(cut.GetPixel(x, y), y >= 20 && y < 60 ? reference.GetPixel(x, y) : 0u) << x << "," << y;

    const int32_t lineHeight = FindFont("Test Font").GetTextBlockHeight(CJString("Hats"), 200, 2, 0, 0, 0, 0, 0, 0, 0);
    CFrame fitting;
    Draw(TextLayout("Text Font=Test Font\n", centred + "Hats\n"), fitting);
    CFrame middle;
    DrawReference("Test Font", "Hats", middle, 200, static_cast<int32_t>(std::lrint(40.0f - lineHeight / 2.0f)));
    EXPECT_EQ(CountDifferences(fitting, middle), 0);
}

TEST_F(TextOverlaysTest, FindsTheLargestTestedScaleAtWhichTheRewrappedTextFits)
{
    const std::unique_ptr<CFrameOverlayOptions> layout(ReadLayout(TextLayout(
        "", std::string("Text Font=Test Font\nText Bounds Height=40\nScale Text To Fit Box=1\nText String=") +
                kLongText + "\n")));
    ASSERT_TRUE(layout);
    auto& overlay = static_cast<CFrameOverlayTextOverlay&>(*layout->GetOverlay(0));
    CFont& font = FindFont("Test Font");
    const CJString text(kLongText);
    const float scale = overlay.FindFitScale(text, font);
    // The bisection tests scales on a grid of 1/64 of its range; the answer fits, the next one up does not.
    const float step = 0.9999f / 64.0f;
    const float steps = (scale - 0.0001f) / step;
    EXPECT_NEAR(steps, std::round(steps), 1e-3f);
    const auto fits = [&](float s) {
        const int32_t wrap = static_cast<int32_t>(std::lrint(200.0f / s));
        return static_cast<float>(font.GetTextBlockHeight(text, wrap, 2, 0, 0, 0, 0, 0, 0, 0)) * s <= 40.0f;
    };
    EXPECT_TRUE(fits(scale));
    EXPECT_FALSE(fits(scale + step));
}

TEST_F(TextOverlaysTest, DrawsItsBoxGuidesInTheEditor)
{
    struct Case {
        const char* keys;
        int32_t x, y;
        uint32_t colour;
    } const cases[] = {
        {"Text Bounds Height=50\n", 10, 20, 0xFFFF0000u},      // the box's corner
        {"Text Bounds Height=50\n", 209, 69, 0xFFFF0000u},     // its far corner, exclusive edges
        {"", 10, 20, 0xFFFF0000u},                              // the hot spot of a box without height
        {"", 210, 25, 0xFFFF0000u},                             // the wrapping width's line
        {"Text Bounds Height=50\nCenter Vertically=1\n", 100, 45, 0xFF00FF00u},
    };
    for (const Case& c : cases) {
        CFrame drawn;
        Draw(TextLayout("Text Font=Test Font\n", std::string(c.keys) + "Text String=\n"), drawn, nullptr, true);
        EXPECT_EQ(drawn.GetPixel(c.x, c.y), c.colour) << c.keys << c.x << "," << c.y;
    }
}

TEST_F(TextOverlaysTest, SpellsCapitalsWithTheLetterPictures)
{
    struct Case {
        const char* name;
        const char* text;
        const char* keys;
        // Red channel at x = 10, 13, 16 and so on (row 21), 0 where nothing is drawn. The pictures hang on their
        // middles: a letter at pen x covers x - 2 to x + 1.
        std::vector<int> columns;
    } const cases[] = {
        // Q takes the U after it; each letter advances 4 + 2.
        {"queen", "QUEEN", "", {170, 0, 50, 0, 50, 0, 140}},
        {"lower case and blanks", "a b", "", {10, 0, 0, 0, 20}},
        // Too wide for 20 pixels: spacing shrinks by one six times (letter width plus spacing), to -4, so the
        // letters stand on one another and the last one shows; right justified by the width left over.
        {"shrunk", "ABC", "Text Bounds Width=1\n", {30}},
        {"centred", "AB", "Text Bounds Width=20\nJustification=Justify Center\n", {0, 10, 10, 20, 20}},
    };
    for (const Case& c : cases) {
        CFrame drawn;
        Draw("CFrameOverlayOptions\n{\nText Overlays=Array\n{\nArray Item=CFrameOverlayTextMadeOfImagesOverlay\n{\n"
             "Picture Of An A=Letter A\nText Bounds Left=10,20\n" + std::string(c.keys) + "Text String=" + c.text +
                 "\n}\n}\n}\n",
             drawn);
        for (size_t i = 0; i < c.columns.size(); ++i) {
            const uint32_t pixel = drawn.GetPixel(10 + 3 * static_cast<int32_t>(i), 21);
            EXPECT_EQ(static_cast<int>((pixel >> 16) & 0xFF), c.columns[i]) << c.name << " sample " << i;
        }
    }
}
