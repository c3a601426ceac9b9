#include "FuzzTargets.h"

#include "FuzzScratchFolder.h"

#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"
#include "text/fonts/FreeTypeFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>
#include <string>

namespace {

// Whether the face opens as the game opens its faces. A face FreeType refuses and one without a Unicode character
// map end the game with a fatal report by design.
bool OpensAsAFace(const uint8_t* data, size_t size)
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library))
        std::abort();
    FT_Face face = nullptr;
    bool opens = FT_New_Memory_Face(library, data, static_cast<FT_Long>(size), 0, &face) == 0;
    if (opens) {
        opens = FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0;
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return opens;
}

// Letters, Latin-1, a bullet, a CJK character, and the codes FreeType maps to no glyph.
constexpr uint32_t kCodes[] = {'A', 'B', 'C', 'g', ' ', '1', 0xE9, 0x2022, 0x4E2D, 0, 0xFFFF};

} // namespace

int FuzzTrueTypeFont(const uint8_t* data, size_t size)
{
    if (size > kTrueTypeFontLargestInput || !OpensAsAFace(data, size))
        return 0;
    const std::string path = WriteFuzzScratchFile("Face.ttf", data, size);
    CColor colour;
    colour.SetRGBA(200, 100, 50, 255);
    for (const float points : {12.0f, 40.0f}) {
        CFreeTypeFont font;
        font.Open(path.c_str(), points);
        for (const uint32_t code : kCodes) {
            CFrame glyph;
            CFreeTypeGlyphRequest request;
            request.m_pFrame = &glyph;
            if (font.RenderGlyph(request, code, colour) && (glyph.GetWidth() < 1 || glyph.GetHeight() < 1))
                std::abort();
        }
    }
    return 0;
}
