#include "text/fonts/TextCut.h"

#include "FontFixture.h"

#include "core/strings/JString.h"
#include "text/fonts/Font.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// The default face at 16 points.
class TextCutTest : public FontFixture {
protected:
    TextCutTest() { m_Font.SetPointSize(16.0f); }

    int32_t WidthOf(const CJString& text) { return m_Font.GetStringWidth(text, -1); }

    CFont m_Font;
};

} // namespace

TEST_F(TextCutTest, KeepsATextThatFitsAndCutsOneThatDoesNotToTheLongestStartThatFitsWithTheEnding)
{
    const CJString name("Wilhelmina Rosalind");
    const int32_t whole = WidthOf(name);
    EXPECT_STREQ(FitTextToWidth(m_Font, name, "...", whole).GetText(), name.GetText());
    for (const int32_t room : {whole - 1, whole / 2, WidthOf(CJString("Wil...")), WidthOf(CJString("Wil...")) - 1}) {
        const CJString cut = FitTextToWidth(m_Font, name, "...", room);
        const std::string shown = cut.GetText();
        ASSERT_GE(shown.size(), 4u) << "room " << room;
        const std::string kept = shown.substr(0, shown.size() - 3);
        EXPECT_EQ(shown.substr(shown.size() - 3), "...") << "room " << room;
        EXPECT_EQ(std::string(name.GetText()).rfind(kept, 0), 0u) << "room " << room << ": " << shown;
        EXPECT_LE(WidthOf(cut), room) << shown;
        // One character more would not have fitted.
        const CJString longer((std::string(name.GetText()).substr(0, kept.size() + 1) + "...").c_str());
        EXPECT_GT(WidthOf(longer), room) << shown;
    }
}

// A room too small for even a character and the ending still shows the first character, so the text is never
// left out altogether.
TEST_F(TextCutTest, KeepsTheFirstCharacterWhenNothingFits)
{
    EXPECT_STREQ(FitTextToWidth(m_Font, CJString("Wilhelmina"), "...", 0).GetText(), "W...");
    EXPECT_STREQ(FitTextToWidth(m_Font, CJString("Wilhelmina"), "...", -40).GetText(), "W...");
}

// A name a players' file may hold runs to the 64 KiB its reader allows: it is cut to what its start alone would
// give, and in one pass.
TEST_F(TextCutTest, CutsATextOf64KiBAsItsStartAloneIsCut)
{
    const std::string start = "Wilhelmina Rosalind Augusta";
    std::string longest;
    while (longest.size() < 65536)
        longest += start;
    const int32_t room = WidthOf(CJString("Wilhelmina Ros"));
    const CJString expected = FitTextToWidth(m_Font, CJString(start.c_str()), "...", room);
    EXPECT_STREQ(FitTextToWidth(m_Font, CJString(longest.c_str()), "...", room).GetText(), expected.GetText());
    EXPECT_STREQ(expected.GetText(), "Wilhelmina R...");
}

TEST_F(TextCutTest, CutsTextOfCharactersAbove255AndKeepsThem)
{
    const std::u16string name = u"\u0141ucja \u017Bywiecka-\u015Awi\u0105tek";
    const CJString wide(reinterpret_cast<const unsigned short*>(name.c_str()));
    const CJString cut = FitTextToWidth(m_Font, wide, "...", WidthOf(wide) / 2);
    ASSERT_TRUE(cut.IsWide());
    EXPECT_EQ(cut.GetAt(0), 0x141);
    EXPECT_LE(WidthOf(cut), WidthOf(wide) / 2);
    EXPECT_EQ(cut.GetAt(cut.GetLength() - 1), '.');
}
