#include "core/system/StatusFont.h"

#include <cstddef>

namespace {

#include "core/system/StatusFontGlyphs.inc"

constexpr uint32_t kOpaque = 0xFF000000u;

} // namespace

const CStatusGlyph& CStatusFont::GetGlyph(unsigned char code)
{
    // Control bytes draw as the question mark too, as do the bytes the code page leaves unassigned (the table
    // repeats the question mark for those).
    const int index = code < kStatusFirstCode ? '?' - kStatusFirstCode : code - kStatusFirstCode;
    return kStatusGlyphs[index];
}

int CStatusFont::GetTextWidth(const char* text)
{
    int width = 0;
    for (const char* c = text; c && *c; ++c)
        width += GetGlyph(static_cast<unsigned char>(*c)).m_Advance;
    return width;
}

void CStatusFont::RenderText(const char* text, std::vector<uint32_t>& pixels, int& width, int& height)
{
    width = GetTextWidth(text);
    height = kLineHeight;
    const size_t rowLength = static_cast<size_t>(width);
    pixels.assign(rowLength * static_cast<size_t>(height), kOpaque);
    size_t penX = 0;
    for (const char* c = text; c && *c; ++c) {
        const CStatusGlyph& glyph = GetGlyph(static_cast<unsigned char>(*c));
        const uint8_t* coverage = glyph.m_Coverage;
        for (size_t row = 0; row < glyph.m_Height; ++row) {
            uint32_t* out = pixels.data() + (glyph.m_Top + row) * rowLength + penX + glyph.m_Left;
            for (size_t column = 0; column < glyph.m_Width; ++column) {
                // White over black at the glyph's coverage is the coverage as grey.
                const uint32_t grey = *coverage++;
                out[column] = kOpaque | grey << 16 | grey << 8 | grey;
            }
        }
        penX += glyph.m_Advance;
    }
}
