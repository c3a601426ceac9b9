#pragma once

#include <cstdint>
#include <memory>

class CColor;
class CFrame;
class CFreeTypeFontFile;

// What a glyph request fills: the caller's empty frame, and the pen advance.
struct CFreeTypeGlyphRequest {
    CFrame* m_pFrame = nullptr;
    int32_t m_Advance = 0;
};

// The TrueType face a font renders its glyphs with. The file is read through the engine's file layer, so faces in
// mounted archives work; all open faces share one FreeType library, created with the first and freed with the last.
class CFreeTypeFont {
public:
    CFreeTypeFont();
    ~CFreeTypeFont();
    CFreeTypeFont(const CFreeTypeFont&) = delete;
    CFreeTypeFont& operator=(const CFreeTypeFont&) = delete;

    // The face of the file at the size (one point is one pixel); a file that is missing or no font is fatal.
    void Open(const char* path, float pointSize);
    // Renders the character (taken as 16 bits, so 8-bit text renders as Latin-1) in the colour into the request's
    // frame: 32 bits, as wide as the glyph's bitmap and as tall as ascent + descent, with the baseline on row
    // `ascent`, its hot spot the pen at the top of the line. False when the face cannot render it, or when the
    // glyph or the face's line would be more than eight ems across (a damaged or hostile face).
    bool RenderGlyph(CFreeTypeGlyphRequest& request, uint32_t code, const CColor& color);
    // The ascent taken at the first rendered glyph; 0 before.
    int32_t GetAscent() const;
    // Closes the face and the file.
    void Close();

    bool IsOpen() const { return m_File != nullptr; }

private:
    std::unique_ptr<CFreeTypeFontFile> m_File;
};

// Faces open now (over every font), and whether the shared library exists.
int32_t GetOpenFreeTypeFaceCount();
bool IsFreeTypeLibraryOpen();

// The fatal box of a FreeType failure: the text and the error code, under "FATAL ERROR". Never returns.
[[noreturn]] void ShowFreeTypeError(const char* text, int32_t error);
