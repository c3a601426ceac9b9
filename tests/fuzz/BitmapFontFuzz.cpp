/*
 * Builds a font strip from the input's bytes, cuts it into glyphs, then measures and draws text
 * with them. It aborts when a glyph in the code range has no frame or its advance differs from the
 * frame's width.
 */
#include "FuzzTargets.h"

#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"
#include "text/fonts/FontBitmap.h"

#include <cstdlib>
#include <string>

namespace {

// First code, last code, options (bit 0: fixed width; bits 1-2: the strip's hot spot), the width in two bytes.
constexpr size_t kHeaderSize = 5;

} // namespace

int FuzzBitmapFont(const uint8_t* data, size_t size)
{
    if (size < kHeaderSize || size > kBitmapFontLargestInput)
        return 0;
    const uint32_t first = data[0];
    const uint32_t last = data[1];
    const bool fixedWidth = (data[2] & 1) != 0;
    const int32_t width = data[3] | (data[4] << 8);
    const size_t pixels = size - kHeaderSize;
    // Rules out a division by zero below and ensures at least one full row. Bytes after the last
    // full row go unused: 10 pixels at width 4 make 2 rows.
    if (width == 0 || pixels < static_cast<size_t>(width))
        return 0;
    const int32_t height = static_cast<int32_t>(pixels / static_cast<size_t>(width));
    CFrame strip;
    if (strip.Create(width, height, 32) == 0)
        return 0;
    strip.SetCornerOffset(-((data[2] >> 1) & 1) * width / 2, -((data[2] >> 2) & 1) * height / 2);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const uint8_t byte = data[kHeaderSize + static_cast<size_t>(y) * width + x];
            CColor colour;
            colour.SetRGBA(byte, byte, byte, byte);
            // The corner offset shifts the frame's coordinates, so pixels are addressed from its
            // left and top, not from zero.
            strip.SetPixel(strip.GetLeft() + x, strip.GetTop() + y, colour);
        }

    CFontBitmap font;
    font.SetCodeRange(first, last);
    font.SetFixedWidth(fixedWidth);
    font.CutGlyphs(strip);
    // Codes outside the range would come from the TrueType face, which the fuzz process lacks.
    std::string text;
    // When first is above last the loop does not run and the text stays empty.
    for (uint32_t code = first; code <= last; ++code) {
        const CFontGlyph& glyph = font.GetRecord(code);
        if (!glyph.m_pFrame || glyph.m_Advance != glyph.m_pFrame->GetWidth())
            std::abort();
        // This also keeps out code 0, which would end the C string early.
        if (code >= 32)
            text += static_cast<char>(code);
    }
    CFrame target;
    if (target.Create(96, 32, 32) == 0)
        std::abort();
    font.DrawText(target, 2, 2, text.c_str());
    font.GetTextWidth(text.c_str());
    return 0;
}
