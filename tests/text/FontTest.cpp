/*
 * Tests how a CFont measures, wraps and draws text with the default face. Expected positions are
 * mostly built from the font's own advances and glyph frames, then compared with the bounds of the
 * visible pixels in a target frame, so the checks do not depend on the pixel sizes of one face.
 * The font opens its face and makes glyphs on demand, and a change of size or family drops them
 * again. Fitting, wrapping, paragraph and block tests build on each other's rule that a line must
 * stay strictly below the given width, which is why many widths are a measured width plus one.
 */
#include "text/fonts/Font.h"

#include "FontFixture.h"

#include "core/strings/JString.h"
#include "graphics/blit/BlitNormal.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"
#include "text/fonts/FreeTypeFont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// The default face at 16 points, white.
class FontTest : public FontFixture {
protected:
    FontTest() { m_Font.SetPointSize(16.0f); }

    // A count of -1 measures the whole text.
    int32_t Width(const char* text) { return m_Font.GetStringWidth(CJString(text), -1); }

    // A cleared 32-bit target with its hot spot at its corner.
    static void MakeTarget(CFrame& target, int32_t width = 240, int32_t height = 120)
    {
        EXPECT_TRUE(target.Create(width, height, 32));
    }

    static CRect Drawn(const CFrame& target)
    {
        // For a frame whose hot spot is not at its corner, these bounds still count from the
        // corner; GlyphAt corrects for that.
        CRect bounds;
        target.GetContentBounds(bounds);
        return bounds;
    }

    // Where the visible pixels of the glyph land when its pen stands at (x, y).
    CRect GlyphAt(uint32_t code, int32_t x, int32_t y)
    {
        // The frame's left and top place its corner relative to the pen. A pen at 20, a left of 1
        // and visible pixels from column 0 give a left edge of 21.
        const CFrame& frame = *m_Font.GetGlyphFrame(code);
        CRect bounds = Drawn(frame);
        bounds.Offset(x + frame.GetLeft(), y + frame.GetTop());
        return bounds;
    }

    // Walks the size of the first frame from (0, 0), so both frames must have equal sizes and
    // their hot spots at the corner, as MakeTarget leaves them.
    static bool SamePixels(const CFrame& a, const CFrame& b)
    {
        for (int32_t y = 0; y < a.GetHeight(); ++y)
            for (int32_t x = 0; x < a.GetWidth(); ++x)
                if (a.GetPixel(x, y) != b.GetPixel(x, y))
                    return false;
        return true;
    }

    CFont m_Font;
};

CJString Wide(const std::u16string& text)
{
    // The cast relies on char16_t and unsigned short both being 16 bits wide; the terminator from
    // c_str() ends the text.
    return CJString(reinterpret_cast<const unsigned short*>(text.c_str()));
}

// The red, green and blue of the first fully opaque pixel, 0xRRGGBB.
uint32_t OpaqueColour(const CFrame& frame)
{
    // GetPixel counts from the hot spot, so the loops start at the frame's left and top instead of
    // at 0.
    for (int32_t y = frame.GetTop(); y < frame.GetTop() + frame.GetHeight(); ++y)
        for (int32_t x = frame.GetLeft(); x < frame.GetLeft() + frame.GetWidth(); ++x)
            if (frame.GetPixel(x, y) >> 24 == 0xFF)
                return frame.GetPixel(x, y) & 0xFFFFFF;
    // One above the largest 24-bit colour, so a frame without an opaque pixel cannot match an
    // expected colour.
    return 0x1000000;
}

void ExpectRect(const CRect& actual, const CRect& expected, const char* what)
{
    EXPECT_EQ(actual.m_Left, expected.m_Left) << what;
    EXPECT_EQ(actual.m_Top, expected.m_Top) << what;
    EXPECT_EQ(actual.m_Right, expected.m_Right) << what;
    EXPECT_EQ(actual.m_Bottom, expected.m_Bottom) << what;
}

} // namespace

TEST_F(FontTest, DrawsEachGlyphAtThePenWithItsBaselineAtTheCapitalHeight)
{
    CFrame target;
    MakeTarget(target);
    // The pen's y is the top of the line, not the baseline. 'H' has no descender, so its visible
    // bottom falls at 10 plus the ascent.
    m_Font.DrawText(target, 20, 10, "HH");
    const int32_t ascent = m_Font.GetFace()->GetAscent();
    EXPECT_EQ(m_Font.GetCapitalHeight(), ascent);
    EXPECT_EQ(m_Font.GetLineHeight(), ascent);
    const CRect h = GlyphAt('H', 20, 10);
    const CRect i = GlyphAt('H', 20 + m_Font.GetCharAdvance('H'), 10);
    EXPECT_EQ(h.m_Bottom, 10 + ascent);
    // The box around both letters takes its left edge from the first 'H' and its right edge from
    // the second, one advance further on.
    ExpectRect(Drawn(target), CRect{h.m_Left, h.m_Top, i.m_Right, h.m_Bottom}, "HH");
}

TEST_F(FontTest, JustifiesByTheWholeLineOrCentresEachCharacterInACell)
{
    const int32_t advance = m_Font.GetCharAdvance('H');
    const int32_t cell = m_Font.GetCharAdvance('W');
    // Centres the glyph's frame, not its advance, in the cell: a cell of 16 and a frame 10 wide
    // leave 3 pixels on the left.
    const int32_t inCell = (cell - m_Font.GetGlyphFrame('H')->GetWidth()) / 2;
    ASSERT_GT(cell, advance);
    // Two letters span two steps, so centring moves the pen back by one step and right
    // justification by two. With a cell of 16 and an inset of 3, the right-justified first pen
    // stands at 100 - 32 + 3 = 71. The unknown justification 7 behaves like left.
    struct Case {
        int32_t m_Justification;
        uint32_t m_Reference;
        int32_t m_FirstPen; // of "HH" drawn at x = 100
        int32_t m_Step;
    } const cases[] = {
        {JustifyLeft, 0, 100, advance},
        {JustifyCenter, 0, 100 - advance, advance},
        {JustifyRight, 0, 100 - 2 * advance, advance},
        {7, 0, 100, advance},
        {JustifyLeft, 'W', 100 + inCell, cell},
        {JustifyCenter, 'W', 100 - cell + inCell, cell},
        {JustifyRight, 'W', 100 - 2 * cell + inCell, cell},
        // A reference below 20 is no cell.
        {JustifyRight, '\t', 100 - 2 * advance, advance},
    };
    for (const Case& c : cases) {
        CFrame target;
        MakeTarget(target);
        m_Font.DrawText(target, 100, 30, "HH", c.m_Justification, c.m_Reference);
        const CRect first = GlyphAt('H', c.m_FirstPen, 30);
        const CRect second = GlyphAt('H', c.m_FirstPen + c.m_Step, 30);
        const std::string what = std::to_string(c.m_Justification) + "/" + std::to_string(c.m_Reference);
        ExpectRect(Drawn(target), CRect{first.m_Left, first.m_Top, second.m_Right, second.m_Bottom}, what.c_str());
    }
}

TEST_F(FontTest, GivesControlCodesNoWidthAndDrawsNothingForThem)
{
    EXPECT_EQ(Width("H\tH\x01"), Width("HH"));
    EXPECT_EQ(m_Font.GetCharAdvance('\t'), 0);
    // Code 19 is the last one below the limit of 20, and it has no frame at all, so callers must
    // expect null.
    EXPECT_EQ(m_Font.GetGlyphFrame(19), nullptr);
    CFrame withTab;
    CFrame without;
    MakeTarget(withTab);
    MakeTarget(without);
    m_Font.DrawText(withTab, 10, 10, "H\tH");
    m_Font.DrawText(without, 10, 10, "HH");
    EXPECT_TRUE(SamePixels(withTab, without));
    // Latin-1 codes of 8-bit text are unsigned, and a wide text measures like its narrow twin.
    EXPECT_GT(Width("\xE9"), 0);
    // 'H' is no hexadecimal digit, so the escape in the narrow string ends at E9 and both texts
    // hold two characters.
    EXPECT_EQ(m_Font.GetStringWidth(Wide(u"\u00E9H"), -1), Width("\xE9H"));
}

TEST_F(FontTest, GrowsTheGlyphTableToExactlyTheHighestCodeAsked)
{
    EXPECT_EQ(m_Font.GetGlyphCount(), 256u);
    m_Font.GetGlyph(300);
    // Code 300 needs the entries 0 to 300, which makes 301. The lower code asked for next must not
    // shrink the table.
    EXPECT_EQ(m_Font.GetGlyphCount(), 301u);
    m_Font.GetGlyph(100);
    EXPECT_EQ(m_Font.GetGlyphCount(), 301u);
    // Faces know 16-bit codes only; a larger code must not size the table by itself.
    m_Font.GetGlyph(0x7FFFFFFFu);
    EXPECT_EQ(m_Font.GetGlyphCount(), 0x10000u);
}

TEST_F(FontTest, GeneratesAllCapsFromTheCapitalsLeavingOtherCodes)
{
    m_Font.SetGenerateAllCaps(true);
    // The cases sit on the edges of the mapped ranges: 'a' (97) uses 'A' (65) and 254 uses 222,
    // while '`' (96) and '{' (123) lie just outside. Code 255 stays itself because 223 is not its
    // capital.
    struct Case {
        uint32_t m_Code;
        bool m_Mapped; // drawn with the glyph of code - 32
    } const cases[] = {{'a', true}, {'z', true}, {224, true}, {254, true}, {255, false}, {'{', false}, {'`', false}};
    for (const Case& c : cases)
        EXPECT_EQ(&m_Font.GetGlyph(c.m_Code) == &m_Font.GetGlyph(c.m_Code - 32), c.m_Mapped) << c.m_Code;
}

TEST_F(FontTest, ForgetsItsGlyphsWhenTheFaceSettingsChangeButNotTheColourOrBlitType)
{
    const int32_t small = m_Font.GetCharAdvance('W');
    CColor red;
    red.SetRGBA(255, 0, 0, 255);
    m_Font.SetGeneratedColor(red);
    m_Font.SetBlitTypeIndex(4);
    EXPECT_EQ(&m_Font.GetBlitType(), &GetBlitNormal());
    EXPECT_EQ(m_Font.GetCharAdvance('W'), small);
    // The glyph made before the colour change is still white; red shows up once the new size
    // forces it to be made again.
    EXPECT_EQ(OpaqueColour(*m_Font.GetGlyphFrame('W')), 0xFFFFFFu);
    m_Font.SetPointSize(32.0f);
    // Setting the size merely drops the face. The next request for an advance opens it again at 32
    // points, so the family change below has an open face to drop.
    EXPECT_EQ(m_Font.GetFace(), nullptr);
    EXPECT_GT(m_Font.GetCharAdvance('W'), small);
    EXPECT_EQ(OpaqueColour(*m_Font.GetGlyphFrame('W')), 0xFF0000u);
    m_Font.SetFontFamily(0);
    EXPECT_EQ(m_Font.GetFace(), nullptr);
}

TEST_F(FontTest, MeasuresSizesLinesAndPrintableCharacters)
{
    // A fractional point size is rounded up, so 12.1 reports 13.
    struct SizeCase {
        float m_Points;
        int32_t m_Size;
    } const sizes[] = {{12.0f, 12}, {12.1f, 13}, {3.0f, 3}};
    for (const SizeCase& c : sizes) {
        m_Font.SetPointSize(c.m_Points);
        EXPECT_EQ(m_Font.GetSize(), c.m_Size) << c.m_Points;
    }
    m_Font.SetPointSize(16.0f);
    const int32_t line = m_Font.GetLineHeight();
    // The final newline opens a third, empty line, and the spacing is added after each line, the
    // last included.
    EXPECT_EQ(m_Font.GetMultilineHeight(CJString("ab\ncd\n"), 3), 3 * (line + 3));
    EXPECT_EQ(m_Font.GetMaxLineWidth(CJString("ab\nWWW\nc\n")), Width("WWW"));
    EXPECT_EQ(m_Font.GetMaxLineWidth(CJString("")), 0);
    // 'a', the blank, 'b' and 0xFF count; the tab and 0x1F do not.
    EXPECT_EQ(CFont::CountPrintable(CJString("a b\t\x1F\xFF")), 4);
    EXPECT_EQ(m_Font.GetTextWidth("WWW", 2), Width("WW"));
}

TEST_F(FontTest, FitsTheWordsThatStayStrictlyBelowTheWidth)
{
    const int32_t one = Width("one");
    const int32_t oneTwoThree = Width("one two three");
    // The count tells how many characters the line uses up, including the blank or newline that
    // ends it, while the line text leaves that one out. "one two three" at exactly its own width
    // drops the last word: 8 characters are used and "one two" is returned.
    struct Case {
        const char* m_Text;
        int32_t m_Width;
        bool m_BreakWords;
        int32_t m_Count;
        const char* m_Line;
    } const cases[] = {
        {"one two", one, false, 0, ""},
        {"one two", one + 1, false, 4, "one"},
        {"one two three", oneTwoThree, false, 8, "one two"},
        {"one two three", oneTwoThree + 1, false, 13, "one two three"},
        {"ab\ncd", 1000, false, 3, "ab"},
        {"  ab cd", 1000, false, 7, "  ab cd"},
        {"", 1000, true, 0, ""},
        // Negative widths compare unsigned: everything fits.
        {"one two", -1, false, 7, "one two"},
    };
    for (const Case& c : cases) {
        // The old content shows that the output is overwritten even when nothing fits.
        CJString line("junk");
        EXPECT_EQ(m_Font.FitLine(CJString(c.m_Text), c.m_Width, &line, c.m_BreakWords), c.m_Count) << c.m_Text;
        EXPECT_STREQ(line.GetText(), c.m_Line) << c.m_Text;
    }
    // Breaking a word takes the characters whose advances, the next one included, stay below the width.
    CJString line;
    const int32_t n = m_Font.FitLine(CJString("one two"), one, &line, true);
    // The width equals that of "one", so the third letter would reach the limit and two are taken.
    // By the same rule the width of "on" takes one letter, and the line pointer may be null.
    EXPECT_EQ(n, 2);
    EXPECT_STREQ(line.GetText(), "on");
    EXPECT_EQ(m_Font.FitLine(CJString("one two"), Width("on"), nullptr, true), 1);
}

TEST_F(FontTest, WrapsWithOrWithoutKeepingEveryCharacter)
{
    // One more than the word, because a line as wide as the limit does not fit.
    const int32_t oneWord = Width("aaa") + 1;
    // When blanks are kept, each inserted break adds one character: "aaa bbb" goes from 7 to 8,
    // and the newline of "aa\nbb" lives on as a blank after the break. Without keeping, the blank
    // at a break is swallowed. A word wider than the line is split in both the wrapped text and
    // the count.
    struct Case {
        const char* m_Text;
        bool m_KeepBlanks;
        const char* m_Wrapped;
    } const cases[] = {
        {"aaa bbb", false, "aaa\nbbb"},
        {"aaa bbb", true, "aaa \nbbb"},
        {"aa\nbb", false, "aa\nbb"},
        {"aa\nbb", true, "aa\n bb"},
        {"aaaaaa", false, "aaa\naaa"},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        CJString wrapped("junk");
        EXPECT_STREQ(m_Font.WrapText(wrapped, CJString(c.m_Text), oneWord, c.m_KeepBlanks).GetText(), c.m_Wrapped)
            << c.m_Text << " " << c.m_KeepBlanks;
    }
    EXPECT_EQ(m_Font.CountWrappedLines("aaa bbb ccc", oneWord), 3);
    EXPECT_EQ(m_Font.CountWrappedLines("aaa\n\nbbb", 1000), 3);
    EXPECT_EQ(m_Font.CountWrappedLines("", oneWord), 0);
    // A width of zero still ends, with one line.
    EXPECT_EQ(m_Font.CountWrappedLines("aaa", 0), 1);
}

TEST_F(FontTest, DrawsLinesAndWrappedTextOneLineHeightApart)
{
    const int32_t step = m_Font.GetLineHeight() + 4;
    CFrame target;
    MakeTarget(target);
    int32_t endY = 0;
    EXPECT_EQ(m_Font.DrawLines(target, 5, 2, CJString("H\n\nH"), 4, JustifyLeft, &endY), 3);
    // The end position lies one full step below the last line, so another block can continue
    // there. The empty middle line takes a step too, and an empty text leaves the position at its
    // start.
    EXPECT_EQ(endY, 2 + 3 * step);
    const CRect top = GlyphAt('H', 5, 2);
    const CRect bottom = GlyphAt('H', 5, 2 + 2 * step);
    ExpectRect(Drawn(target), CRect{top.m_Left, top.m_Top, top.m_Right, bottom.m_Bottom}, "lines");
    EXPECT_EQ(m_Font.DrawLines(target, 5, 2, CJString(""), 4, JustifyLeft, &endY), 0);
    EXPECT_EQ(endY, 2);

    CFrame wrapped;
    MakeTarget(wrapped);
    // The leading blanks are dropped, so the first 'H' stands at x = 5 as in the lines above. The
    // return value is a height, not a line count.
    EXPECT_EQ(m_Font.DrawWrappedText(&wrapped, 5, 2, CJString("  H H"), Width("H") + 1, 4), 2 * step);
    ExpectRect(Drawn(wrapped), CRect{top.m_Left, top.m_Top, top.m_Right, GlyphAt('H', 5, 2 + step).m_Bottom},
               "wrapped");
    // Without a target the text is only measured, and the same height rule applies.
    EXPECT_EQ(m_Font.DrawWrappedText(nullptr, 0, 0, CJString("H H H"), Width("H") + 1, 4), 3 * step);
}

TEST_F(FontTest, LaysOutParagraphsWithFoldedAndBulletMargins)
{
    const CJString paragraph = Wide(u"  \u2022aaaa bbb");
    const int32_t first = m_Font.GetStringWidth(Wide(u"\u2022aaaa"), -1);
    const int32_t width = m_Font.GetStringWidth(Wide(u"\u2022aaaa bbb"), -1);
    // Makes sure that "bbb" fits on the folded line beside the margin, so the paragraph has
    // exactly two lines.
    ASSERT_LT(Width("bbb"), width - 20);
    // Initial: left, margins 0; folded: right-justified at margin 10; bullet margin 20.
    int32_t widest = 0;
    EXPECT_EQ(m_Font.MeasureParagraph(paragraph, width, 0, JustifyLeft, 0, 0, JustifyRight, 10, 0, &widest, 20), 2);
    // The leading blanks are not part of the first line. The folded line is right-justified, so it
    // ends at the full width whatever its text measures.
    EXPECT_EQ(widest, std::max(first, (width - 20) + 20));
    widest = 0;
    // This text has no bullet, so its folded line starts at margin 10 and the bullet margin of 20
    // is ignored.
    EXPECT_EQ(m_Font.MeasureParagraph(CJString("aaaa bbb"), Width("aaaa bbb"), 0, JustifyLeft, 0, 0, JustifyLeft, 10,
                                      0, &widest, 20),
              2);
    EXPECT_EQ(widest, std::max(Width("aaaa"), Width("bbb") + 10));

    // A word too wide for a narrower first line moves down whole instead of being split.
    widest = 0;
    EXPECT_EQ(m_Font.MeasureParagraph(CJString("aaaa"), Width("aaaa") + 1, 0, JustifyLeft, 0, 5, JustifyLeft, 0, 0,
                                      &widest, 0),
              2);
    EXPECT_EQ(widest, Width("aaaa"));

    CFrame target;
    MakeTarget(target);
    int32_t y = 3;
    EXPECT_EQ(m_Font.DrawParagraph(&target, 5, y, "H H", Width("H") + 1, 2, JustifyLeft, 0, 0, JustifyCenter, 0, 0, 0),
              2);
    // The position is passed by reference and moves one line height plus spacing for each line
    // drawn.
    EXPECT_EQ(y, 3 + 2 * (m_Font.GetLineHeight() + 2));
    // Centres the folded line: the pen starts at the middle of the available width, less half the
    // width of "H".
    const CRect second = GlyphAt('H', 5 + (Width("H") + 1) / 2 - Width("H") / 2, 3 + m_Font.GetLineHeight() + 2);
    EXPECT_EQ(Drawn(target).m_Right, second.m_Right);
}

TEST_F(FontTest, PutsLinesAtTheLeftMarginWhenTheMarginsLeaveNoRoom)
{
    // Width 10 with margins 4 and 20: the lines are justified at the left margin, drawn and measured alike.
    const int32_t hh = Width("HH");
    // The room is 10 - 4 - 20 = -14, so each line is placed around the point 4. Its right edge is
    // then a whole width, half a width or nothing beyond that point.
    struct Case {
        int32_t m_Justification;
        int32_t m_Right; // of the measured line
    } const cases[] = {
        {JustifyLeft, hh + 4},
        {JustifyCenter, hh / 2 + 4},
        {JustifyRight, 4},
    };
    for (const Case& c : cases) {
        CFrame target;
        CFrame expected;
        MakeTarget(target);
        MakeTarget(expected);
        int32_t y = 10;
        EXPECT_EQ(m_Font.DrawParagraph(&target, 50, y, "HH", 10, 0, c.m_Justification, 4, 20, c.m_Justification, 4,
                                       20, 0),
                  1);
        // The paragraph starts at 50, so the left margin of 4 puts the reference pen at 54.
        m_Font.DrawText(expected, 54, 10, "HH", c.m_Justification);
        EXPECT_TRUE(SamePixels(target, expected)) << c.m_Justification;
        int32_t widest = 0;
        m_Font.MeasureParagraph(CJString("HH"), 10, 0, c.m_Justification, 4, 20, c.m_Justification, 4, 20, &widest,
                                0);
        EXPECT_EQ(widest, c.m_Right) << c.m_Justification;
    }
}

TEST_F(FontTest, MeasuresTextBlocksByParagraphs)
{
    const int32_t line = m_Font.GetLineHeight();
    // A trailing newline adds no line here, unlike in GetMultilineHeight, and spacing stands only
    // between lines. Three lines with a spacing of 5 are three line heights plus 10.
    struct Case {
        const char* m_Text;
        int32_t m_Lines;
    } const cases[] = {{"A\n\nB", 3}, {"A\n", 1}, {"\n", 1}, {"A B", 2}, {"", 0}};
    for (const Case& c : cases) {
        const CJString text(c.m_Text);
        const int32_t height = m_Font.GetTextBlockHeight(text, Width("A") + 1, 5, 0, 0, 0, 0, 0, 0, 0);
        // An empty block has no height (not minus one spacing).
        EXPECT_EQ(height, c.m_Lines ? c.m_Lines * line + (c.m_Lines - 1) * 5 : 0) << c.m_Text;
        CFrame target;
        MakeTarget(target);
        EXPECT_EQ(m_Font.DrawTextBlock(target, 0, 0, text, Width("A") + 1, 5, 0, 0, 0, 0, 0, 0, 0), c.m_Lines)
            << c.m_Text;
    }
    EXPECT_EQ(m_Font.GetTextBlockWidth(CJString("AA\nWWW"), 1000, 0, 0, 0, 0, 0, 0, 0, 0), Width("WWW"));
}

TEST_F(FontTest, AnswersTextBlocksFromTheCacheOnlyForTheSameStringWithTheSameText)
{
    CJString text("W");
    const int32_t small = m_Font.GetTextBlockWidth(text, 1000, 0, 0, 0, 0, 0, 0, 0, 0);
    // The glyphs grow, but the cache answers for the same object with the same text and layout.
    m_Font.SetPointSize(40.0f);
    EXPECT_EQ(m_Font.GetTextBlockWidth(text, 1000, 0, 0, 0, 0, 0, 0, 0, 0), small);
    // Equal text in another object misses the cache, so this call measures at the new size.
    const CJString twin("W");
    const int32_t large = m_Font.GetTextBlockWidth(twin, 1000, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_GT(large, small);
    // The changed last argument also forces a new measurement of the first object.
    EXPECT_EQ(m_Font.GetTextBlockWidth(text, 1000, 0, 0, 0, 0, 0, 0, 0, 1), large);
    text = "WW";
    // The object and the layout match the previous call, but the text has changed, so the cached
    // width must not be returned.
    EXPECT_EQ(m_Font.GetTextBlockWidth(text, 1000, 0, 0, 0, 0, 0, 0, 0, 1), Width("WW"));
}
