#include "text/fonts/FreeTypeFont.h"

#include "FontFixture.h"

#include "core/FileNameArray.h"
#include "graphics/frames/Color.h"
#include "graphics/frames/Frame.h"
#include "graphics/frames/Rect.h"
#include "text/fonts/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using FreeTypeFontTest = FontFixture;

const char* DefaultFamily()
{
    return GetTrueTypeFileList().GetItemName(0);
}

// What FreeType itself says of one character of the default face at a size: the reference the glyph frames are
// checked against.
struct SReferenceGlyph {
    int32_t m_Ascent, m_Descent, m_Left, m_Top, m_Width, m_Rows, m_Advance;
    // Row by row, the grey of each pixel.
    std::vector<uint8_t> m_Grey;
};

SReferenceGlyph MeasureWithFreeType(uint32_t code, int32_t pixels)
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    SReferenceGlyph reference{};
    if (FT_Init_FreeType(&library) || FT_New_Face(library, DefaultFacePath().c_str(), 0, &face))
        return reference;
    FT_Set_Char_Size(face, pixels * 64, pixels * 64, 72, 72);
    FT_Load_Char(face, code, FT_LOAD_NO_BITMAP | FT_LOAD_RENDER);
    reference = {static_cast<int32_t>(face->size->metrics.ascender >> 6),
                 static_cast<int32_t>((-face->size->metrics.descender) >> 6),
                 face->glyph->bitmap_left,
                 face->glyph->bitmap_top,
                 static_cast<int32_t>(face->glyph->bitmap.width),
                 static_cast<int32_t>(face->glyph->bitmap.rows),
                 static_cast<int32_t>(face->glyph->advance.x >> 6),
                 {}};
    for (int32_t y = 0; y < reference.m_Rows; ++y)
        for (int32_t x = 0; x < reference.m_Width; ++x)
            reference.m_Grey.push_back(face->glyph->bitmap.buffer[y * face->glyph->bitmap.pitch + x]);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return reference;
}

} // namespace

TEST_F(FreeTypeFontTest, PutsTheGlyphOnTheBaselineAtItsBearingInTheColour)
{
    const SReferenceGlyph expected = MeasureWithFreeType('H', 20);
    ASSERT_GT(expected.m_Rows, 0);
    CFreeTypeFont face;
    face.Open(DefaultFamily(), 20.0f);
    CFrame frame;
    CFreeTypeGlyphRequest request;
    request.m_pFrame = &frame;
    CColor color;
    color.SetRGBA(10, 20, 30, 255);
    ASSERT_TRUE(face.RenderGlyph(request, 'H', color));

    EXPECT_EQ(request.m_Advance, expected.m_Advance);
    EXPECT_EQ(face.GetAscent(), expected.m_Ascent);
    EXPECT_EQ(frame.GetBitDepth(), 32);
    EXPECT_EQ(frame.GetWidth(), expected.m_Width);
    EXPECT_EQ(frame.GetHeight(), expected.m_Ascent + expected.m_Descent);
    EXPECT_EQ(frame.GetLeft(), expected.m_Left);
    EXPECT_EQ(frame.GetTop(), 0);
    // The capital's stems stand on the baseline: its visible rows are those from ascent - top to the baseline.
    CRect bounds;
    frame.GetContentBounds(bounds);
    EXPECT_EQ(bounds.m_Top, expected.m_Ascent - expected.m_Top);
    EXPECT_EQ(bounds.m_Bottom, expected.m_Ascent);
    // Every pixel is the colour with FreeType's grey as its alpha.
    const int32_t firstRow = expected.m_Ascent - expected.m_Top;
    for (int32_t y = 0; y < expected.m_Rows; ++y)
        for (int32_t x = 0; x < expected.m_Width; ++x) {
            const uint8_t grey = expected.m_Grey[static_cast<size_t>(y * expected.m_Width + x)];
            const uint32_t want = uint32_t(grey) << 24 | 0x0A141E;
            ASSERT_EQ(frame.GetPixel(frame.GetLeft() + x, firstRow + y), want) << x << "," << y;
        }
}
