// Renders the engine's built-in status font (core/system/StatusFontGlyphs.inc) from DejaVu Sans with FreeType: one glyph
// for every byte of the Windows Latin-1 code page, as 8-bit coverage in a cell 12 pixels high, the cell height a
// Windows font of height 12 has. The output is committed, so a checkout builds without this program.
//
// Build and run from the source root (Debian: libfreetype-dev fonts-dejavu-core):
//   c++ -std=c++20 -O2 tools/make_status_font.cpp $(pkg-config --cflags --libs freetype2) -o /tmp/make_status_font
//   /tmp/make_status_font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf core/system/StatusFontGlyphs.inc

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Turns each byte from 32 to 255 into a Unicode character, rasterises it into a fixed-height cell
// and prints the results as C++ arrays. CodePoint chooses the character and Render trims
// FreeType's bitmap to the pixels that carry ink, filling one Glyph per byte. The main function
// then packs the coverage of those glyphs into one byte array and writes a table whose rows point
// into it. Vectors indexed by byte minus kFirstCode tie the stages together, and packing has to
// finish before the table is built, because the rows need the final offsets.
constexpr int kLineHeight = 12;
constexpr int kFirstCode = 32;
constexpr int kCodeCount = 256 - kFirstCode;

// Unicode of the bytes 0x80..0x9F in the Windows Latin-1 code page; 0 where the code page has no character.
constexpr uint32_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Returns 0 for a byte that has no character, which main takes as a signal to skip it. Only 0x80
// to 0x9F need the lookup: 0x80 reads entry 0 and gives 0x20AC, while 0x81 gives 0. The other
// bytes from 32 up, apart from 127, equal their Unicode values.
uint32_t CodePoint(int code)
{
    if (code == 127)
        return 0;
    if (code >= 0x80 && code < 0xA0)
        return kHighControls[code - 0x80];
    return static_cast<uint32_t>(code);
}

// The box of inked pixels within the cell: left and top count from the cell's top left corner, and
// coverage holds width * height bytes, row by row. A blank such as the space keeps its advance but
// has a zero box and empty coverage.
struct Glyph {
    int advance = 0;
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<uint8_t> coverage;
};

// Works in two passes: the first finds the box around the covered pixels that fit the cell, the
// second copies that box. On false, neither glyph nor lostCoverage has been touched.
bool Render(FT_Face face, uint32_t codePoint, int baseline, Glyph& glyph, int& lostCoverage)
{
    const FT_UInt index = FT_Get_Char_Index(face, codePoint);
    // Index 0 is the font's missing-character glyph, so it is refused here rather than drawn as a
    // box.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return false;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // FreeType gives advances in 1/64 pixel; adding 32 before the shift rounds to the nearest
    // pixel, so 416 (6.5 pixels) becomes 7.
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);

    // The covered pixels, placed in the cell and kept inside it, so text never draws outside the box measured for it.
    int minX = glyph.advance, minY = kLineHeight, maxX = -1, maxY = -1;
    lostCoverage = 0;
    // The pitch is a signed byte distance between rows and may exceed the width; the cast keeps
    // the product signed.
    const auto at = [&](unsigned row, unsigned column) {
        return bitmap.buffer[static_cast<std::ptrdiff_t>(row) * bitmap.pitch + column];
    };
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        for (unsigned column = 0; column < bitmap.width; ++column) {
            if (at(row, column) == 0)
                continue;
            const int x = slot->bitmap_left + static_cast<int>(column);
            // bitmap_top counts upwards from the baseline while y counts down from the cell's top.
            // With a baseline of 9 and a bitmap_top of 7, row 0 lands at y = 2.
            const int y = baseline - slot->bitmap_top + static_cast<int>(row);
            if (x < 0 || x >= glyph.advance || y < 0 || y >= kLineHeight) {
                // Sums coverage values, not pixels: one fully covered pixel adds 255.
                lostCoverage += at(row, column);
                continue;
            }
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    // maxX is still -1 when no pixel was kept, whether the bitmap had no ink or all of it fell
    // outside the cell.
    if (maxX < 0)
        return true;   // a blank
    glyph.left = minX;
    glyph.top = minY;
    glyph.width = maxX - minX + 1;
    glyph.height = maxY - minY + 1;
    glyph.coverage.assign(static_cast<size_t>(glyph.width * glyph.height), 0);
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) {
            // The first pass's mapping solved for the bitmap's row and column.
            const int row = y - baseline + slot->bitmap_top;
            const int column = x - slot->bitmap_left;
            if (row >= 0 && row < static_cast<int>(bitmap.rows) && column >= 0 &&
                column < static_cast<int>(bitmap.width))
                glyph.coverage[static_cast<size_t>((y - minY) * glyph.width + (x - minX))] =
                    at(static_cast<unsigned>(row), static_cast<unsigned>(column));
        }
    }
    return true;
}

// The slashes belong to the string, so the notice arrives in the generated file already commented
// out.
const char* const kLicence = R"(// The glyphs are rendered from the DejaVu Sans typeface, under this notice:
//
// Copyright (c) 2003 by Bitstream, Inc. All Rights Reserved. Bitstream Vera is a trademark of Bitstream, Inc.
// DejaVu changes are in public domain.
//
// Permission is hereby granted, free of charge, to any person obtaining a copy of the fonts accompanying this
// license ("Fonts") and associated documentation files (the "Font Software"), to reproduce and distribute the Font
// Software, including without limitation the rights to use, copy, merge, publish, distribute, and/or sell copies of
// the Font Software, and to permit persons to whom the Font Software is furnished to do so, subject to the
// following conditions:
//
// The above copyright and trademark notices and this permission notice shall be included in all copies of one or
// more of the Font Software typefaces.
//
// The Font Software may be modified, altered, or added to, and in particular the designs of glyphs or characters in
// the Fonts may be modified and additional glyphs or characters may be added to the Fonts, only if the fonts are
// renamed to names not containing either the words "Bitstream" or the word "Vera".
//
// This License becomes null and void to the extent applicable to Fonts or Font Software that has been modified and
// is distributed under the "Bitstream Vera" names.
//
// The Font Software may be sold as part of a larger software package but no copy of one or more of the Font
// Software typefaces may be sold by itself.
//
// THE FONT SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT
// LIMITED TO ANY WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT OF COPYRIGHT,
// PATENT, TRADEMARK, OR OTHER RIGHT. IN NO EVENT SHALL BITSTREAM OR THE GNOME FOUNDATION BE LIABLE FOR ANY CLAIM,
// DAMAGES OR OTHER LIABILITY, INCLUDING ANY GENERAL, SPECIAL, INDIRECT, INCIDENTAL, OR CONSEQUENTIAL DAMAGES,
// WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF THE USE OR INABILITY TO USE THE FONT
// SOFTWARE OR FROM OTHER DEALINGS IN THE FONT SOFTWARE.
//
// Except as contained in this notice, the names of Gnome, the Gnome Foundation, and Bitstream Inc., shall not be
// used in advertising or otherwise to promote the sale, use or other dealings in this Font Software without prior
// written authorization from the Gnome Foundation or Bitstream Inc., respectively. For further information,
// contact: fonts at gnome dot org.
)";

// A uint8_t sent straight to a stream would print as a character; this gives 7 as 0x07.
std::string Hex(uint8_t value)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value);
    return text;
}

} // namespace

// Returns 2 for wrong arguments and 1 when the font or the output fails; a character that can't be
// rendered is only reported. The output is opened after all rendering, so a font error leaves an
// existing file as it was.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: make_status_font DejaVuSans.ttf StatusFontGlyphs.inc\n";
        return 2;
    }
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, argv[1], 0, &face) != 0) {
        std::cerr << "cannot open the font " << argv[1] << "\n";
        return 1;
    }
    // A Windows font's height is its cell (ascent plus descent), not its em: ask FreeType for the same measure.
    FT_Size_RequestRec request = {};
    request.type = FT_SIZE_REQUEST_TYPE_CELL;
    // The request is in 1/64 pixel, hence 12 * 64 = 768. The width left at 0 follows the height's
    // scale.
    request.height = kLineHeight * 64;
    if (FT_Request_Size(face, &request) != 0) {
        std::cerr << "cannot size the font\n";
        return 1;
    }
    // Rows from the top of the cell down to the baseline, rounded like the advance.
    const int baseline = static_cast<int>((face->size->metrics.ascender + 32) >> 6);

    std::vector<Glyph> glyphs(kCodeCount);
    // Kept apart from the glyphs because empty coverage can't mark a missing character: a space
    // has none either.
    std::vector<bool> present(kCodeCount, false);
    for (int code = kFirstCode; code < 256; ++code) {
        const uint32_t codePoint = CodePoint(code);
        int lost = 0;
        if (codePoint == 0)
            continue;
        if (!Render(face, codePoint, baseline, glyphs[static_cast<size_t>(code - kFirstCode)], lost)) {
            std::cerr << "the font has no character U+" << std::hex << codePoint << std::dec << "\n";
            continue;
        }
        present[static_cast<size_t>(code - kFirstCode)] = true;
        if (lost > 0)
            std::cerr << "byte " << code << ": coverage " << lost << " falls outside the cell\n";
    }
    const size_t question = static_cast<size_t>('?' - kFirstCode);

    std::ostringstream coverage;
    std::ostringstream table;
    size_t offset = 0;
    std::vector<size_t> offsets(kCodeCount, 0);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (!present[i])
            continue;
        // Recorded before the blank test, so a blank gets a valid offset too but adds no bytes. If
        // the first inked glyph is 1 by 8, the next one starts at 8.
        offsets[i] = offset;
        const Glyph& glyph = glyphs[i];
        if (glyph.coverage.empty())
            continue;
        coverage << "    // " << (i + kFirstCode) << "\n";
        for (int row = 0; row < glyph.height; ++row) {
            coverage << "   ";
            for (int column = 0; column < glyph.width; ++column)
                coverage << " " << Hex(glyph.coverage[static_cast<size_t>(row * glyph.width + column)]) << ",";
            coverage << "\n";
        }
        offset += glyph.coverage.size();
    }
    // A second loop, since a missing byte may come before the question mark, whose offset must be
    // known by then. Byte 129 takes source 31 and shares those coverage bytes instead of repeating
    // them, though its trailing comment still says 129.
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const size_t source = present[i] ? i : question;
        const Glyph& glyph = glyphs[source];
        // The order of these values must match the members of CStatusGlyph, which the including
        // code has to declare.
        table << "    {" << glyph.advance << ", " << glyph.left << ", " << glyph.top << ", " << glyph.width << ", "
              << glyph.height << ", kStatusCoverage + " << offsets[source] << "},   // " << (i + kFirstCode) << "\n";
    }

    // Binary mode keeps the line ends as plain \n on every platform, so the output does not vary
    // with the system.
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << "// Made by tools/make_status_font.cpp; not edited by hand.\n"
        << "//\n"
        << kLicence << "\n"
        << "// " << face->family_name << " " << face->style_name << ", cell " << kLineHeight << " pixels, baseline "
        << baseline << ".\n\n"
        << "constexpr int kStatusFirstCode = " << kFirstCode << ";\n\n"
        << "const uint8_t kStatusCoverage[" << std::max<size_t>(offset, 1) << "] = {\n"
        << coverage.str() << "};\n\n"
        << "// Bytes " << kFirstCode << " to 255; bytes without a character have the question mark's.\n"
        << "const CStatusGlyph kStatusGlyphs[" << kCodeCount << "] = {\n"
        << table.str() << "};\n";
    // Closing flushes the buffer, so the test of out below also catches a late write error, as
    // well as a failed open. The face is released only now because its family and style names went
    // into the header.
    out.close();
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    if (!out) {
        std::cerr << "cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
