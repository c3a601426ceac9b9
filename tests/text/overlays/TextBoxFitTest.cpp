#include "text/overlays/TextBoxFit.h"

#include "OverlayContent.h"
#include "OverlayTestKinds.h"

#include "text/fonts/Font.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/TextSubstitutionList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

// A layout in "Test Font" whose text overlay "Line" (at 10, 20, 200 wide) reads the text, with the given extra keys;
// a box on its left answers to "Box".
std::string LayoutWithALine(const std::string& text, const std::string& overlayKeys = "")
{
    return "CFrameOverlayOptions\n{\nText Font=Test Font\nText Overlays=Array\n{\n"
           "Array Item=CBoxFrameOverlay\n{\nID=Box\nPositon=0,0\nSize=4,4\n}\n"
           "Array Item=CFrameOverlayTextOverlay\n{\nID=Line\nText Bounds Left=10,20\nText Bounds Width=200\n"
           "Text String=" + text + "\n" + overlayKeys + "}\n}\n}\n";
}

class TextBoxFitTest : public OverlayContent {
protected:
    TextBoxFitTest() { OpenLibraries(); }

    // The value as the layout's line fits it, with the other substitutions (the fixture's unless given).
    CJString Fit(const std::string& layoutText, const char* value, const char* id = "Line",
                 const CTextSubstitutionList* others = nullptr)
    {
        const std::unique_ptr<CFrameOverlayOptions> layout(ReadLayout(layoutText));
        EXPECT_TRUE(layout);
        return layout ? FitValueToTextBox(*layout, id, "%s[Name]", CJString(value), others ? *others : m_Others)
                      : CJString();
    }

    // The width of the line with the name put in and the other substitutions applied.
    int32_t LineWidth(const std::string& text, const CJString& name)
    {
        CTextSubstitutionList substitutions;
        substitutions.AddString("%s[Name]", name, 0);
        return FindFont("Test Font").GetStringWidth(m_Others.Apply(substitutions.Apply(CJString(text.c_str()))));
    }

    CTextSubstitutionList m_Others;
};

const char* const kLongName = "WilhelminaWilhelminaWilhelminaWilhelminaWilhelminaWilhelminaWilhelmina";

} // namespace

// The value goes in whole while the line holds it, and is otherwise shortened to the longest start that keeps the
// line, the rest of its text and every place it stands included, narrower than the box's first line: the margins of
// that line, the other substitutions and a token of any letter case count.
TEST_F(TextBoxFitTest, ShortensTheValueJustEnoughForItsLineToStayOneLineOfTheBox)
{
    m_Others.AddString("%s[Greeting]", CJString("Welcome back"), 0);
    struct Case {
        const char* name;
        std::string text, keys;
        const char* value;
        int32_t line;
    } const cases[] = {
        {"short", "Hello, %s[Name]!", "", "Pim", 200},
        {"long", "Hello, %s[Name]!", "", kLongName, 200},
        {"margins", "Hello, %s[Name]!", "Initial Left Margin=30\n"
                                        "Initial Right Margin=20\n", kLongName, 150},
        {"other substitutions", "%s[Greeting], %s[Name]!", "", kLongName, 200},
        {"twice", "%s[Name], oh %S[NAME]!", "", kLongName, 200},
    };
    for (const Case& c : cases) {
        const CJString fitted = Fit(LayoutWithALine(c.text, c.keys), c.value);
        const std::string shown = fitted.GetText();
        EXPECT_LT(LineWidth(c.text, fitted), c.line) << c.name << ": " << shown;
        if (LineWidth(c.text, CJString(c.value)) < c.line) {
            EXPECT_EQ(shown, c.value) << c.name;
            continue;
        }
        ASSERT_GT(shown.size(), 3u) << c.name;
        EXPECT_EQ(shown.substr(shown.size() - 3), "...") << c.name;
        const std::string kept = shown.substr(0, shown.size() - 3);
        EXPECT_EQ(std::string(c.value).rfind(kept, 0), 0u) << c.name << ": " << shown;
        const std::string longer = std::string(c.value).substr(0, kept.size() + 1) + "...";
        EXPECT_GE(LineWidth(c.text, CJString(longer.c_str())), c.line) << c.name << ": one letter more would have fitted";
    }
}

TEST_F(TextBoxFitTest, KeepsTheValueWholeWhereTheLayoutHasNoTextOfThatNameOrTheTextNoToken)
{
    const std::string layout = LayoutWithALine("Hello!");
    EXPECT_STREQ(Fit(layout, kLongName).GetText(), kLongName);
    EXPECT_STREQ(Fit(layout, kLongName, "Missing").GetText(), kLongName);
    EXPECT_STREQ(Fit(layout, kLongName, "Box").GetText(), kLongName);
}

// The line that counts is the one the substitutions choose, as a layout's conditions choose what it draws.
TEST_F(TextBoxFitTest, FitsTheLineTheSubstitutionsChoose)
{
    const std::string layout =
        "CFrameOverlayOptions\n{\nText Font=Test Font\nText Overlays=Array\n{\n"
        "Array Item=CConditionalFrameOverlay\n{\nString To Check=%s[Played]\n"
        "Overlay To Draw When String Is Not Empty=CFrameOverlayTextOverlay\n{\nID=Line\n"
        "Text Bounds Left=10,20\nText Bounds Width=400\nText String=Back, %s[Name]\n}\n"
        "Overlay To Draw When String Is Empty=CFrameOverlayTextOverlay\n{\nID=Line\n"
        "Text Bounds Left=10,20\nText Bounds Width=200\nText String=Welcome, %s[Name]\n}\n}\n}\n}\n";
    for (const bool played : {false, true}) {
        CTextSubstitutionList others;
        others.AddBool("%s[Played]", played);
        const CJString fitted = Fit(layout, kLongName, "Line", &others);
        const int32_t line = played ? 400 : 200;
        const int32_t width = LineWidth(played ? "Back, %s[Name]" : "Welcome, %s[Name]", fitted);
        EXPECT_LT(width, line) << "played " << played << ": " << fitted.GetText();
        EXPECT_GT(width, line - 20) << "played " << played << ": " << fitted.GetText();
    }
}
