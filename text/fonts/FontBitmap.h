#pragma once

#include "text/fonts/Font.h"

#include <cstdint>

class CFrame;

// A font whose glyphs an artist drew: one strip image holds the characters of a code range side by side, and the
// font cuts it into glyph frames at the first glyph request. Codes outside the range come from the TrueType family
// as in any font. The strip is the default frame list's entry named like the font's file without ".FONT.TXT".
//
// A proportional strip's bottom row marks the first column of every glyph but the first; its column 0 holds two
// marks, the top of the letters and, below it, the baseline. A fixed-width strip is cut into equal cells.
class CFontBitmap : public CFont {
    TATTERLY_DECLARE_CLASS(CFontBitmap)

public:
    CFontBitmap();
    ~CFontBitmap() override;

    // The cut glyphs survive changes of the face settings; only the face closes, so that codes outside the range
    // are rendered at the current size.
    void FreeGlyphs() override;
    CFontGlyph& GetGlyph(uint32_t code) override;

    // Cuts and stores the glyphs of the code range from the strip. Always true.
    bool CutGlyphs(const CFrame& strip);

    uint32_t GetFirstAscii() const { return m_FirstAscii; }
    uint32_t GetLastAscii() const { return m_LastAscii; }
    void SetCodeRange(uint32_t first, uint32_t last)
    {
        m_FirstAscii = first;
        m_LastAscii = last;
    }
    bool IsFixedWidth() const { return m_FixedWidth; }
    void SetFixedWidth(bool on) { m_FixedWidth = on; }
    bool IsCut() const { return m_Cut; }

private:
    friend void RegisterFontBitmapProperties(CClassInfo* classInfo);

    void CutStripOfFontFile();

    uint32_t m_FirstAscii = 32;
    uint32_t m_LastAscii = 125;
    bool m_FixedWidth = false;
    bool m_Cut = false;
};
