#pragma once

#include <cstdint>
#include <vector>

// One character of the status font: how far the pen moves, and the box of its coverage inside its cell (the cell is
// the advance wide and the line high, its top at the line's top).
struct CStatusGlyph {
    uint8_t m_Advance;
    uint8_t m_Left;
    uint8_t m_Top;
    uint8_t m_Width;
    uint8_t m_Height;
    const uint8_t* m_Coverage;   // m_Width x m_Height bytes, rows top to bottom, 255 fully covered
};

// The small proportional font built into the engine for the start-up status lines, which are drawn before any of
// the game's own fonts can be loaded. Text is single bytes in the Windows Latin-1 code page, as the engine's texts
// are; a byte the font has no character for shows as "?".
class CStatusFont {
public:
    static constexpr int kLineHeight = 12;

    static const CStatusGlyph& GetGlyph(unsigned char code);
    // The width of a line of text, in pixels: the sum of its advances.
    static int GetTextWidth(const char* text);
    // The text as light coverage over black, 0xAARRGGBB and opaque, in a box of its width and the line height.
    static void RenderText(const char* text, std::vector<uint32_t>& pixels, int& width, int& height);
};
