/*
 * Tests the wrapper that opens a font file and renders single glyphs into frames. For the metrics
 * and pixels, the same character is rendered with FreeType directly and the two results are
 * compared, so no expected sizes are written down. Other tests cover limits on oversized faces,
 * the library shared by open faces, and the errors that end the process. A face has to be opened
 * before it renders, and its ascent is zero until the first glyph has been rendered.
 */
#include "text/fonts/FreeTypeFont.h"

#include "FontFixture.h"

#include "core/files/FileNameArray.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"
#include "text/fonts/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using FreeTypeFontTest = FontFixture;

const char* DefaultFamily()
{
    // The fixture's root holds a single font file when the list is filled, so entry 0 is the
    // default face.
    return GetTrueTypeFileList().GetItemName(0);
}

// What FreeType itself says of one character of the default face at a size: the reference the glyph frames are
// checked against.
struct SReferenceGlyph {
    // The top counts upwards from the baseline, as FreeType gives it, while frame rows count
    // downwards. Ascent minus top therefore gives the first visible row.
    int32_t m_Ascent, m_Descent, m_Left, m_Top, m_Width, m_Rows, m_Advance;
    // Row by row, the grey of each pixel.
    std::vector<uint8_t> m_Grey;
};

// `size` in 26.6 points.
SReferenceGlyph MeasureWithFreeType(uint32_t code, int32_t size)
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    SReferenceGlyph reference{};
    // On failure the reference stays all zero, which the glyph test catches by asserting that it
    // has rows.
    if (FT_Init_FreeType(&library) || FT_New_Face(library, DefaultFacePath().c_str(), 0, &face))
        return reference;
    // At 72 dots per inch a point is a pixel, so 20 * 64 = 1280 gives an em of 20 pixels.
    FT_Set_Char_Size(face, size, size, 72, 72);
    FT_Load_Char(face, code, FT_LOAD_NO_BITMAP | FT_LOAD_RENDER);
    // The metrics are in 64ths of a pixel, and the shift by 6 drops the fraction. The descender is
    // negative and is negated first, because shifting a negative value rounds the other way: 300
    // >> 6 is 4, but -300 >> 6 is -5.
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
    // The glyph's bitmap belongs to the face, so the grey values have to be copied before this.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return reference;
}

} // namespace

TEST_F(FreeTypeFontTest, PutsTheGlyphOnTheBaselineAtItsBearingInTheColour)
{
    const SReferenceGlyph expected = MeasureWithFreeType('H', 20 * 64);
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
    // The frame is as tall as the whole line, not just the glyph, so frames of different letters
    // line up when drawn at the same y.
    EXPECT_EQ(frame.GetHeight(), expected.m_Ascent + expected.m_Descent);
    EXPECT_EQ(frame.GetLeft(), expected.m_Left);
    EXPECT_EQ(frame.GetTop(), 0);
    // The capital's stems stand on the baseline: its visible rows are those from ascent - top to the baseline.
    CRect bounds;
    frame.GetContentBounds(bounds);
    // With an ascent of 19 and a top of 14, for example, the visible rows run from 5 up to, but
    // not including, 19.
    EXPECT_EQ(bounds.m_Top, expected.m_Ascent - expected.m_Top);
    EXPECT_EQ(bounds.m_Bottom, expected.m_Ascent);
    // Every pixel is the colour with FreeType's grey as its alpha.
    const int32_t firstRow = expected.m_Ascent - expected.m_Top;
    for (int32_t y = 0; y < expected.m_Rows; ++y)
        for (int32_t x = 0; x < expected.m_Width; ++x) {
            const uint8_t grey = expected.m_Grey[static_cast<size_t>(y * expected.m_Width + x)];
            // 0x0A141E is the colour 10, 20, 30 set above, so a grey of 128 gives 0x800A141E.
            const uint32_t want = uint32_t(grey) << 24 | 0x0A141E;
            ASSERT_EQ(frame.GetPixel(frame.GetLeft() + x, firstRow + y), want) << x << "," << y;
        }
}

TEST_F(FreeTypeFontTest, SetsTheCharacterSizeFromThePointSizeTruncatedToSixtyFourths)
{
    struct Case {
        float m_Points;
        // 12.9 * 64 is 825.6 and becomes 825, where rounding would give 826.
        int32_t m_Size;
    } const cases[] = {{12.0f, 768}, {12.9f, 825}, {30.99f, 1983}};
    for (const Case& c : cases) {
        CFreeTypeFont face;
        face.Open(DefaultFamily(), c.m_Points);
        CFrame frame;
        CFreeTypeGlyphRequest request;
        request.m_pFrame = &frame;
        ASSERT_TRUE(face.RenderGlyph(request, 'x', CColor()));
        const SReferenceGlyph expected = MeasureWithFreeType('x', c.m_Size);
        EXPECT_EQ(face.GetAscent(), expected.m_Ascent) << c.m_Points;
        EXPECT_EQ(frame.GetHeight(), expected.m_Ascent + expected.m_Descent) << c.m_Points;
        EXPECT_EQ(request.m_Advance, expected.m_Advance) << c.m_Points;
    }
}

TEST_F(FreeTypeFontTest, GivesTheBlankATransparentFrameOnePixelWideAndTheLineTall)
{
    const SReferenceGlyph expected = MeasureWithFreeType(' ', 16 * 64);
    CFreeTypeFont face;
    face.Open(DefaultFamily(), 16.0f);
    // Opening a face does not yet fill in the ascent; the first rendered glyph does.
    EXPECT_EQ(face.GetAscent(), 0);
    CFrame frame;
    CFreeTypeGlyphRequest request;
    request.m_pFrame = &frame;
    ASSERT_TRUE(face.RenderGlyph(request, ' ', CColor()));
    EXPECT_EQ(request.m_Advance, expected.m_Advance);
    EXPECT_GT(request.m_Advance, 0);
    // A blank has no pixels of its own, so the frame gets one column to remain a valid frame.
    EXPECT_EQ(frame.GetWidth(), 1);
    EXPECT_EQ(frame.GetHeight(), expected.m_Ascent + expected.m_Descent);
    EXPECT_FALSE(frame.HasVisiblePixels());
}

TEST_F(FreeTypeFontTest, RefusesGlyphsAndLinesOfAFaceThatClaimsMoreThanEightEms)
{
    // The same three glyphs and line metrics at 1000 units to the em, and at 16, where "A" stands some 44 ems tall
    // and the line is 62 ems: those would be frames of megabytes at 40 points, of gigabytes at larger sizes.
    struct Case {
        const char* m_Seed;
        float m_Points;
        bool m_Renders;
    } const cases[] = {{"three_glyphs.ttf", 40.0f, true}, {"three_glyphs.ttf", 400.0f, true},
                       {"giant_glyphs.ttf", 1.0f, false}, {"giant_glyphs.ttf", 40.0f, false}};
    for (const Case& c : cases) {
        CFreeTypeFont face;
        face.Open(SourcePath(std::string("tests/fuzz/corpus/true_type_font/") + c.m_Seed).c_str(), c.m_Points);
        for (const uint32_t code : {'A', 'B', 'C'}) {
            CFrame frame;
            CFreeTypeGlyphRequest request;
            request.m_pFrame = &frame;
            EXPECT_EQ(face.RenderGlyph(request, code, CColor()), c.m_Renders) << c.m_Seed << " " << c.m_Points;
            // At 40 points this allows 8 * 42 = 336 pixels. It must hold for refused glyphs as
            // well, so a refusal may not leave a huge frame behind.
            EXPECT_LE(frame.GetWidth(), 8 * (c.m_Points + 2));
            EXPECT_LE(frame.GetHeight(), 8 * (c.m_Points + 2));
        }
    }
}

TEST_F(FreeTypeFontTest, SharesOneLibraryWhileAnyFaceIsOpen)
{
    // The counts are shared by the whole process, so this also requires that earlier tests left no
    // face open.
    ASSERT_FALSE(IsFreeTypeLibraryOpen());
    {
        CFreeTypeFont first;
        CFreeTypeFont second;
        first.Open(DefaultFamily(), 10.0f);
        second.Open(DefaultFamily(), 20.0f);
        EXPECT_EQ(GetOpenFreeTypeFaceCount(), 2);
        // Closing one face leaves the library open for the other. The destructor of the closed
        // face must not count it a second time, or the total below would not be 0.
        first.Close();
        EXPECT_TRUE(IsFreeTypeLibraryOpen());
    }
    EXPECT_EQ(GetOpenFreeTypeFaceCount(), 0);
    EXPECT_FALSE(IsFreeTypeLibraryOpen());
    // After the last face has closed the library, another Open has to start it again.
    CFreeTypeFont third;
    third.Open(DefaultFamily(), 10.0f);
    EXPECT_TRUE(IsFreeTypeLibraryOpen());
}

TEST_F(FreeTypeFontTest, EndsTheProgramForAMissingFileOrOneThatIsNoFont)
{
    // This file exists but holds plain text, while the second path has no file; both must end with
    // the same message.
    m_Folder.Write("Resources/Fonts/Notes.ttf", "these are not the glyphs you are looking for");
    for (const char* path : {"Resources/Fonts/Notes.ttf", "Resources/Fonts/Missing.ttf"}) {
        const std::string message = std::string(path) + " is not a font file or could not be opened";
        EXPECT_EXIT(CFreeTypeFont().Open(path, 12.0f), testing::ExitedWithCode(255), message) << path;
    }
}

TEST(ShowFreeTypeError, ShowsTheTextAndTheCodeCutTo255Characters)
{
    // The code is printed as four hexadecimal digits, so 0x26 appears as 0x0026.
    EXPECT_EXIT(ShowFreeTypeError("Invalid charmap.\n", 0x26), testing::ExitedWithCode(255),
                "FATAL ERROR: Invalid charmap.\n\n  error = 0x0026\n");
    // The limit applies to the text and code together, after the prefix. 300 characters fill all
    // 255 places, so the code line is cut off entirely.
    const std::string longText(300, 'x');
    EXPECT_EXIT(ShowFreeTypeError(longText.c_str(), 1), testing::ExitedWithCode(255),
                "FATAL ERROR: x{255}\n");
}
