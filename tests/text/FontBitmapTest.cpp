/*
 * Tests how CFontBitmap cuts a strip picture into glyphs: by the markers of a proportional strip,
 * by equal cells in a fixed-width one, and within the limits of the code range. Most tests paint a
 * strip in memory, call CutGlyphs and compare the glyph records and font metrics with numbers
 * worked out by hand. The last one writes the strip and its font to disk and reaches them through
 * the sequence and font lists instead.
 */
#include "text/fonts/FontBitmap.h"

#include "FontFixture.h"

#include "core/strings/JString.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "text/fonts/FontList.h"

#include "support/LibraryEntriesScope.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

CColor Opaque(uint8_t red, uint8_t green, uint8_t blue)
{
    CColor color;
    color.SetRGBA(red, green, blue, 255);
    return color;
}

// A proportional strip of three glyphs, 30 x 8: column 0 marks the top of the letters at row `topMark` (none when
// negative) and the baseline at row 5; the bottom row marks the glyphs starting at columns 10 and 18. Each glyph is
// one solid colour over rows 0 to 6.
void MakeProportionalStrip(CFrame& strip, int32_t topMark)
{
    ASSERT_TRUE(strip.Create(30, 8, 32));
    const CColor colours[] = {Opaque(255, 0, 0), Opaque(0, 255, 0), Opaque(0, 0, 255)};
    // Column 0 and row 7 stay unpainted for the marks. Red fills columns 1 to 9, green 10 to 17
    // and blue 18 to 29, which gives the widths 9, 8 and 12 the tests expect.
    for (int32_t x = 1; x < 30; ++x)
        for (int32_t y = 0; y < 7; ++y)
            strip.SetPixel(x, y, colours[x < 10 ? 0 : x < 18 ? 1 : 2]);
    if (topMark >= 0)
        strip.SetPixel(0, topMark, Opaque(1, 1, 1));
    strip.SetPixel(0, 5, Opaque(1, 1, 1));
    strip.SetPixel(10, 7, Opaque(1, 1, 1));
    strip.SetPixel(18, 7, Opaque(1, 1, 1));
}

// The frame as an uncompressed 32-bit TGA stored top row first.
std::string ToTga(const CFrame& frame)
{
    // A TGA header is 18 bytes; the fields left at zero mean no ID text, no colour map and an
    // origin of 0, 0.
    std::string bytes(18, '\0');
    bytes[2] = 2;
    bytes[12] = static_cast<char>(frame.GetWidth());
    bytes[13] = static_cast<char>(frame.GetWidth() >> 8);
    // Only the low byte of the height is written, which is enough for a picture of up to 255 rows.
    bytes[14] = static_cast<char>(frame.GetHeight());
    bytes[16] = 32;
    // Bit 5 puts the first row at the top, and the low four bits announce 8 bits of alpha.
    bytes[17] = 0x28;
    for (int32_t y = 0; y < frame.GetHeight(); ++y)
        for (int32_t x = 0; x < frame.GetWidth(); ++x) {
            const uint32_t pixel = frame.GetPixel(x, y);
            // The lowest byte goes first, which gives TGA's order of blue, green, red, alpha: red,
            // 0xFFFF0000, is written as 00 00 FF FF.
            for (int b = 0; b < 4; ++b)
                bytes += static_cast<char>(pixel >> (8 * b));
        }
    return bytes;
}

class FontBitmapTest : public FontFixture {
protected:
    // Three codes for the three glyphs of the proportional strip.
    FontBitmapTest() { m_Font.SetCodeRange('A', 'C'); }

    CFontBitmap m_Font;
};

} // namespace

TEST_F(FontBitmapTest, CutsAProportionalStripAtTheBottomRowMarkers)
{
    CFrame strip;
    MakeProportionalStrip(strip, 1);
    ASSERT_TRUE(m_Font.CutGlyphs(strip));
    struct Case {
        uint32_t m_Code;
        int32_t m_Advance;
        uint32_t m_Colour;
    } const cases[] = {{'A', 9, 0xFFFF0000}, {'B', 8, 0xFF00FF00}, {'C', 12, 0xFF0000FF}};
    for (const Case& c : cases) {
        const CFontGlyph& glyph = m_Font.GetRecord(c.m_Code);
        ASSERT_NE(glyph.m_pFrame, nullptr) << c.m_Code;
        const CFrame& frame = *glyph.m_pFrame;
        EXPECT_EQ(glyph.m_Advance, c.m_Advance) << c.m_Code;
        EXPECT_EQ(frame.GetWidth(), c.m_Advance) << c.m_Code;
        // The strip has 8 rows, but the bottom one holds only markers and is not part of a glyph.
        EXPECT_EQ(frame.GetHeight(), 7) << c.m_Code;
        EXPECT_EQ(glyph.m_VisibleBottom, 7) << c.m_Code;
        // The top mark's row sits at the pen's y.
        EXPECT_EQ(frame.GetTop(), -1) << c.m_Code;
        EXPECT_EQ(frame.GetPixel(0, 0), c.m_Colour) << c.m_Code;
        // The glyph's last column must still have its own colour; a cut one column too far right
        // would show the next glyph's here.
        EXPECT_EQ(frame.GetPixel(c.m_Advance - 1, 5), c.m_Colour) << c.m_Code;
    }
    // The expected 5 is the baseline mark's row, and the 4 below is its distance from the top mark
    // at row 1.
    EXPECT_EQ(m_Font.GetCapitalHeight(), 5);
    EXPECT_EQ(m_Font.GetLineHeight(), 4);
}

TEST_F(FontBitmapTest, TakesTheTopFromTheStripTopWithoutAMarkAboveTheMiddle)
{
    // Only the rows above the middle are searched for the top mark; the row where the search stops still counts.
    struct Case {
        // The middle of the 8 rows is row 4. A mark at row 3 is still a top mark and moves the
        // frame up by 3. One at row 4 leaves the top at 0, and the expected capital height becomes
        // 4, that mark's row, instead of the baseline mark's 5.
        int32_t m_TopMark;
        int32_t m_Top;
        int32_t m_CapitalHeight;
    } const cases[] = {{-1, 0, 5}, {3, -3, 5}, {4, 0, 4}};
    for (const Case& c : cases) {
        const int32_t topMark = c.m_TopMark;
        CFontBitmap font;
        font.SetCodeRange('A', 'C');
        CFrame strip;
        MakeProportionalStrip(strip, topMark);
        font.CutGlyphs(strip);
        EXPECT_EQ(font.GetRecord('A').m_pFrame->GetTop(), c.m_Top) << topMark;
        EXPECT_EQ(font.GetCapitalHeight(), c.m_CapitalHeight) << topMark;
    }
}

TEST_F(FontBitmapTest, CutsFixedWidthCellsAndBlankCellsPastTheStripsEnd)
{
    struct Case {
        // The numbers fit 94 cells for the codes 32 to 125. A strip of 940 columns gives 10 to
        // each. One of 50 columns would give less than one, so the width is held at 1: code 80
        // takes column 48, still inside the strip, while code 125 would take column 93 and gets a
        // blank frame.
        int32_t m_Width;
        uint32_t m_Code;
        int32_t m_Advance;
        bool m_Visible;
    } const cases[] = {{940, 32, 10, true}, {940, 125, 10, true}, {50, 80, 1, true}, {50, 125, 1, false}};
    for (const Case& c : cases) {
        CFontBitmap font;
        font.SetFixedWidth(true);
        CFrame strip;
        EXPECT_TRUE(strip.Create(c.m_Width, 12, 32));
        strip.Fill(Opaque(9, 9, 9));
        font.CutGlyphs(strip);
        const CFontGlyph& glyph = font.GetRecord(c.m_Code);
        ASSERT_NE(glyph.m_pFrame, nullptr);
        EXPECT_EQ(glyph.m_Advance, c.m_Advance) << c.m_Width << " " << c.m_Code;
        EXPECT_EQ(glyph.m_pFrame->GetHeight(), 12);
        EXPECT_EQ(glyph.m_pFrame->HasVisiblePixels(), c.m_Visible) << c.m_Width << " " << c.m_Code;
        EXPECT_EQ(font.GetCapitalHeight(), 12);
        EXPECT_EQ(font.GetLineHeight(), 12);
    }
    // A range whose first code lies above its last is no failure: CutGlyphs answers true and code
    // 85, between the two, gets no frame.
    CFontBitmap reversed;
    reversed.SetCodeRange(90, 80);
    CFrame strip;
    EXPECT_TRUE(strip.Create(10, 10, 32));
    EXPECT_TRUE(reversed.CutGlyphs(strip));
    EXPECT_EQ(reversed.GetRecord(85).m_pFrame, nullptr);
}

// A range from the binary form or SetCodeRange is not clamped on the way in: the cutter keeps it within the table.
TEST_F(FontBitmapTest, CutsNoCodePast255WhateverRangeItIsGiven)
{
    struct Case {
        // Each range is cut off at 255 before the 512 columns are shared out: 0 to 255 is 256
        // cells of 2, 200 to 255 is 56 cells of 9 with the remainder dropped, and 300 to 400
        // shrinks to the single code 255 with all 512.
        uint32_t m_First, m_Last;
        uint32_t m_FirstCut;
        int32_t m_Advance;
    } const cases[] = {{0, 0xFFFFFFFFu, 0, 2}, {200, 0x80000000u, 200, 9}, {300, 400, 255, 512}};
    for (const Case& c : cases) {
        CFontBitmap font;
        font.SetFixedWidth(true);
        font.SetCodeRange(c.m_First, c.m_Last);
        CFrame strip;
        EXPECT_TRUE(strip.Create(512, 4, 32));
        strip.Fill(Opaque(9, 9, 9));
        ASSERT_TRUE(font.CutGlyphs(strip)) << c.m_First << "-" << c.m_Last;
        EXPECT_EQ(font.GetGlyphCount(), 256u) << c.m_First << "-" << c.m_Last;
        ASSERT_NE(font.GetRecord(255).m_pFrame, nullptr) << c.m_First << "-" << c.m_Last;
        EXPECT_EQ(font.GetRecord(c.m_FirstCut).m_Advance, c.m_Advance) << c.m_First << "-" << c.m_Last;
        // Code 0 has none before it, and the unsigned subtraction would wrap.
        if (c.m_FirstCut > 0) {
            EXPECT_EQ(font.GetRecord(c.m_FirstCut - 1).m_pFrame, nullptr) << c.m_First << "-" << c.m_Last;
        }
    }
}

TEST_F(FontBitmapTest, DrawsCutGlyphsLikeTrueTypeOnesAndKeepsThemWhenTheSizeChanges)
{
    CFrame strip;
    MakeProportionalStrip(strip, 1);
    m_Font.CutGlyphs(strip);
    CFrame target;
    ASSERT_TRUE(target.Create(100, 40, 32));
    m_Font.DrawText(target, 10, 20, "ABA");
    CRect drawn;
    target.GetContentBounds(drawn);
    // The top mark at row 1 lifts the glyphs one row above the pen, from 20 to 19, and their 7
    // rows end before row 26. The width is the sum of the advances, with no gaps between glyphs.
    EXPECT_EQ(drawn.m_Left, 10);
    EXPECT_EQ(drawn.m_Top, 19);
    EXPECT_EQ(drawn.m_Right, 10 + 9 + 8 + 9);
    EXPECT_EQ(drawn.m_Bottom, 26);
    EXPECT_EQ(target.GetPixel(10 + 9, 19), 0xFF00FF00u);
    EXPECT_EQ(m_Font.GetStringWidth(CJString("ABC"), -1), 29);

    const CFrame* const cut = m_Font.GetGlyphFrame('A');
    // W lies outside the cut range A to C. It has to be measured before the size changes and X
    // only after: W then shows that a glyph already made keeps its old advance, X that a new one
    // is made at the new size.
    const int32_t small = m_Font.GetCharAdvance('W');
    m_Font.SetPointSize(40.0f);
    // Comparing the pointers shows that the cut frame is the same object, not an equal copy made
    // again.
    EXPECT_EQ(m_Font.GetGlyphFrame('A'), cut);
    CFont trueType;
    trueType.SetPointSize(40.0f);
    EXPECT_EQ(m_Font.GetCharAdvance('X'), trueType.GetCharAdvance('X'));
    EXPECT_EQ(m_Font.GetCharAdvance('W'), small);
}

TEST_F(FontBitmapTest, CutsTheStripNamedLikeItsFontFileAtTheFirstGlyph)
{
    CFrame strip;
    MakeProportionalStrip(strip, 1);
    m_Folder.Write("Resources/-Tiny/Properties.txt",
                   "CSequence\r\n{\r\n\tCrop Color 0=0\r\n}\r\n");
    m_Folder.Write("Resources/-Tiny/Tiny0000.TGA", ToTga(strip));
    // Codes 65 to 67 are A to C, so the strip's three glyphs get the same letters as in the tests
    // above.
    m_Folder.Write("Resources/Fonts/Tiny.FONT.TXT",
                   "CFontBitmap\r\n{\r\n\tFirst ASCII=65\r\n\tLast ASCII=67\r\n\tPoint Size=20\r\n}\r\n");
    const LibraryEntriesScope sequences(GetSequenceList());
    const LibraryEntriesScope fonts(GetFontList());
    GetSequenceList().Open(nullptr, "Resources", 0);
    GetFontList().Open("Fonts", "Resources|Fonts", 0);
    auto* const font = static_cast<CFontBitmap*>(GetFontList().GetAt(GetFontList().Find("Tiny", -1)));
    ASSERT_TRUE(font->IsKindOf(CFontBitmap::SGetClassInfo()));
    // Must be checked before a glyph is asked for, as GetCharAdvance below sets off the cutting.
    // Its answer of 8 is the width of the green glyph, columns 10 to 17, so the markers came
    // through the TGA file.
    EXPECT_FALSE(font->IsCut());
    EXPECT_EQ(font->GetCharAdvance('B'), 8);
    EXPECT_TRUE(font->IsCut());
    EXPECT_EQ(font->GetLineHeight(), 4);
}
