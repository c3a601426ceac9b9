/*
 * Checks the bitmap font for status text in three stages: the glyph table, the measuring of text
 * and the rendering of a line. The stages lean on each other. The table test holds glyph boxes to
 * their cells, the width test adds up advances from that table, and the render test redraws a line
 * from the same glyphs and compares it pixel by pixel. Bytes are cast to unsigned char before a
 * lookup, because a plain char above 127 may be negative.
 */
#include "core/system/StatusFont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

TEST(StatusFont, KeepsEveryGlyphInsideItsCell)
{
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // never end.
    for (int code = 0; code < 256; ++code) {
        const CStatusGlyph& glyph = CStatusFont::GetGlyph(static_cast<unsigned char>(code));
        EXPECT_GT(glyph.m_Advance, 0) << "byte " << code;
        EXPECT_LE(glyph.m_Left + glyph.m_Width, glyph.m_Advance) << "byte " << code;
        EXPECT_LE(glyph.m_Top + glyph.m_Height, CStatusFont::kLineHeight) << "byte " << code;
        EXPECT_NE(glyph.m_Coverage, nullptr) << "byte " << code;
        // The boxes are tight: a box's first and last rows and columns each hold some coverage.
        if (glyph.m_Width == 0 || glyph.m_Height == 0)
            continue;
        // Coverage is stored row by row with no padding, so the stride is the glyph's own width:
        // column 2 of row 3 in a glyph 5 wide is entry 3 * 5 + 2 = 17.
        const auto at = [&](int column, int row) { return glyph.m_Coverage[row * glyph.m_Width + column]; };
        int top = 0, bottom = 0, left = 0, right = 0;
        for (int column = 0; column < glyph.m_Width; ++column) {
            top += at(column, 0);
            bottom += at(column, glyph.m_Height - 1);
        }
        for (int row = 0; row < glyph.m_Height; ++row) {
            left += at(0, row);
            right += at(glyph.m_Width - 1, row);
        }
        EXPECT_TRUE(top > 0 && bottom > 0 && left > 0 && right > 0) << "byte " << code;
    }
}

TEST(StatusFont, GivesEachCharacterItsOwnShape)
{
    const auto& glyph = CStatusFont::GetGlyph;
    // Proportional: narrow and wide letters differ.
    EXPECT_LT(glyph('i').m_Advance, glyph('m').m_Advance);
    EXPECT_LT(glyph('l').m_Advance, glyph('W').m_Advance);
    // Each sits where its shape says: the underscore at the bottom, the caret high, the comma low, a blank blank.
    EXPECT_GT(glyph('_').m_Top, glyph('a').m_Top);
    EXPECT_LT(glyph('^').m_Top + glyph('^').m_Height, glyph('a').m_Top + glyph('a').m_Height);
    EXPECT_GT(glyph(',').m_Top, glyph('A').m_Top);
    // The product is 0 when either side of the box is 0, so a blank may keep a width or a height
    // but not both.
    EXPECT_EQ(glyph(' ').m_Width * glyph(' ').m_Height, 0);
    // Letters with and without accents differ; both are there.
    EXPECT_LT(glyph(0xC9).m_Top, glyph('E').m_Top) << "the acute of E-acute";
    EXPECT_GT(glyph(0xE9).m_Height, glyph('e').m_Height);

    // Bytes with no character show the question mark.
    const CStatusGlyph& question = glyph('?');
    // Control codes, 127 and the five values that code page 1252 leaves unassigned all fall back.
    // The pointer comparison below means they share the question mark's coverage data, not merely
    // a lookalike.
    for (const int code : {0, 9, 10, 31, 127, 0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        EXPECT_EQ(glyph(static_cast<unsigned char>(code)).m_Coverage, question.m_Coverage) << "byte " << code;
        EXPECT_EQ(glyph(static_cast<unsigned char>(code)).m_Advance, question.m_Advance) << "byte " << code;
    }
    // The letters are written as int{...} because the braced list needs one element type to be
    // deduced, and the hex values are ints.
    for (const int code : {int{'A'}, int{'a'}, int{'0'}, 0x80, 0x99, 0xA1, 0xE9, 0xFF})
        EXPECT_NE(glyph(static_cast<unsigned char>(code)).m_Coverage, question.m_Coverage) << "byte " << code;
}

TEST(StatusFont, MeasuresTextAsTheSumOfItsAdvances)
{
    EXPECT_EQ(CStatusFont::GetTextWidth(nullptr), 0);
    EXPECT_EQ(CStatusFont::GetTextWidth(""), 0);
    // The last byte, 0x7F, has no character of its own, so it adds the question mark's advance to
    // the sum.
    const std::string text = "Mounting \"Data\" \xe9t\xe9 \x7f";
    int sum = 0;
    for (const char c : text)
        sum += CStatusFont::GetGlyph(static_cast<unsigned char>(c)).m_Advance;
    EXPECT_EQ(CStatusFont::GetTextWidth(text.c_str()), sum);
}

TEST(StatusFont, RendersTextAsGreyCoverageOverBlackCharacterByCharacter)
{
    const std::string text = "Wij_g, \xc5!";
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    CStatusFont::RenderText(text.c_str(), pixels, width, height);
    EXPECT_EQ(width, CStatusFont::GetTextWidth(text.c_str()));
    EXPECT_EQ(height, CStatusFont::kLineHeight);
    // This has to stop the test on failure: the loops below write into a buffer of this size using
    // width as the stride.
    ASSERT_EQ(pixels.size(), static_cast<size_t>(width * height));

    // The whole line is each character's coverage placed in its cell, in grey, on opaque black.
    std::vector<uint32_t> expected(pixels.size(), 0xFF000000u);
    int penX = 0;
    for (const char c : text) {
        const CStatusGlyph& glyph = CStatusFont::GetGlyph(static_cast<unsigned char>(c));
        for (int row = 0; row < glyph.m_Height; ++row) {
            for (int column = 0; column < glyph.m_Width; ++column) {
                const uint32_t grey = glyph.m_Coverage[row * glyph.m_Width + column];
                // Multiplying by 0x010101 copies the grey value into the three colour bytes, so
                // 0x80 becomes 0xFF808080 once the opaque alpha is added.
                expected[(glyph.m_Top + row) * width + penX + glyph.m_Left + column] =
                    0xFF000000u | grey * 0x010101u;
            }
        }
        penX += glyph.m_Advance;
    }
    EXPECT_EQ(pixels, expected);
    EXPECT_NE(std::find(pixels.begin(), pixels.end(), 0xFFFFFFFFu), pixels.end()) << "stems are solid white";

    // The vector still holds the previous line here, which shows that empty text clears it.
    CStatusFont::RenderText("", pixels, width, height);
    EXPECT_EQ(width, 0);
    EXPECT_TRUE(pixels.empty());
}
