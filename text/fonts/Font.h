#pragma once

#include "core/strings/JString.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "graphics/frames/colours/Color.h"
#include "text/fonts/Justification.h"

#include <cstdint>
#include <memory>
#include <vector>

class CBlitType;
class CFrame;
class CFrameEffect;
class CFrameInterface;
class CFreeTypeFont;
class CProperty;

// One entry of a font's glyph table, indexed by character code.
struct CFontGlyph {
    CFontGlyph();
    ~CFontGlyph();
    CFontGlyph(CFontGlyph&&) noexcept;
    CFontGlyph& operator=(CFontGlyph&&) noexcept;

    // Null until the glyph is generated. Its hot spot is the pen position at the top of the text line.
    std::unique_ptr<CFrame> m_pFrame;
    // Horizontal pen advance in pixels.
    int32_t m_Advance = 0;
    // The last row holding a visible pixel, plus one; 0 for a blank frame.
    int32_t m_VisibleBottom = 0;
};

// The engine's text renderer: a persistent object naming a TrueType face, a point size, a colour and a blit type.
// Each character is rendered once into a small frame on first use; text is measured from the glyphs' advances and
// drawn by blitting their frames. Codes below 20 are control codes: no width, never drawn.
//
// Measuring changes the glyph table and the text-block cache, so a font is used by one thread only.
class CFont : public CObject {
    TATTERLY_DECLARE_CLASS(CFont)

public:
    CFont();
    ~CFont() override;

    // Closes the face so that it is opened again with the settings the editor changes.
    void AddCustomEditors(CObjectEditor* editor) override;
    // Generates the glyph of '1', so that the face is open before the game draws.
    void Preload() override;

    // Closes the face and forgets every glyph and the capital height; the table keeps its size.
    virtual void FreeGlyphs();
    CFontGlyph& GetGlyphNarrow(uint32_t code) { return GetGlyph(code & 0xFF); }
    CFontGlyph& GetGlyphWide(uint32_t code) { return GetGlyph(code & 0xFFFF); }
    // The record of the code, its glyph generated on first use. A glyph the face cannot render stays empty and is
    // tried again at the next request.
    virtual CFontGlyph& GetGlyph(uint32_t code);

    // Metrics.
    int32_t GetCharAdvance(uint32_t code);
    // Null for control codes and for glyphs that could not be rendered.
    CFrame* GetGlyphFrame(uint32_t code);
    // The point size rounded up to a whole number.
    int32_t GetSize() const;
    // Distance from the top of a line to its baseline.
    int32_t GetCapitalHeight();
    int32_t GetLineHeight();
    // The advances of the first `count` characters (-1: up to the terminator).
    int32_t GetTextWidth(const char* text, int32_t count = -1);
    int32_t GetTextWidth(const unsigned short* text, int32_t count = -1);
    int32_t GetStringWidth(const CJString& text, int32_t count = -1);
    // The widest of the newline-separated lines.
    int32_t GetMaxLineWidth(const CJString& text);
    // (newlines + 1) x (spacing + line height).
    int32_t GetMultilineHeight(const CJString& text, int32_t spacing);
    // Characters with a code of 32 or above.
    static int32_t CountPrintable(const CJString& text);

    // Drawing; (x, y) is the pen at the top of the line.
    // With a reference character of 20 or above, every character is centred in a cell as wide as its advance.
    void DrawText(CFrameInterface& target, int32_t x, int32_t y, const CJString& text,
                  int32_t justification = JustifyLeft, uint32_t referenceChar = 0);
    void DrawText(CFrameInterface& target, int32_t x, int32_t y, const char* text, int32_t justification = JustifyLeft,
                  uint32_t referenceChar = 0);
    void DrawNumber(CFrameInterface& target, int32_t x, int32_t y, int32_t number,
                    int32_t justification = JustifyLeft);
    // One line under another; answers the number of lines and, when asked, the y below the last one.
    int32_t DrawLines(CFrameInterface& target, int32_t x, int32_t y, const CJString& text, int32_t spacing,
                      int32_t justification = JustifyLeft, int32_t* endY = nullptr);

    // Wrapping. A line fits while its width stays strictly below `width`.
    // The number of characters of the text's first line, the blank or newline that ends it included; `line` (may be
    // null) receives them without trailing white space.
    int32_t FitLine(const CJString& text, int32_t width, CJString* line, bool breakWords);
    // The text with line breaks inserted; answers `out`. With `keepBlanks` every character stays and each break adds
    // exactly one character, so positions map across by counting the breaks before them.
    CJString& WrapText(CJString& out, const CJString& text, int32_t width, bool keepBlanks = false);
    int32_t CountWrappedLines(const char* text, int32_t width);
    // Draws when `target` is not null; answers the height used, the spacing after the last line included.
    int32_t DrawWrappedText(CFrameInterface* target, int32_t x, int32_t y, const CJString& text, int32_t width,
                            int32_t spacing, int32_t justification = JustifyLeft);

    // Text blocks: paragraphs separated by newlines. The first line of a paragraph takes the initial justification
    // and margins, the lines folded after it the folded ones; a paragraph that begins with a bullet (U+2022) folds to
    // the bullet margin. Answer the number of lines.
    int32_t DrawParagraph(CFrameInterface* target, int32_t x, int32_t& y, const CJString& paragraph, int32_t width,
                          int32_t spacing, int32_t initialJustification, int32_t initialLeftMargin,
                          int32_t initialRightMargin, int32_t foldedJustification, int32_t foldedLeftMargin,
                          int32_t foldedRightMargin, int32_t bulletMargin);
    int32_t DrawParagraph(CFrameInterface* target, int32_t x, int32_t& y, const char* paragraph, int32_t width,
                          int32_t spacing, int32_t initialJustification, int32_t initialLeftMargin,
                          int32_t initialRightMargin, int32_t foldedJustification, int32_t foldedLeftMargin,
                          int32_t foldedRightMargin, int32_t bulletMargin);
    // `widest` (may be null) grows to the right edge of the widest line.
    int32_t MeasureParagraph(const CJString& paragraph, int32_t width, int32_t spacing, int32_t initialJustification,
                             int32_t initialLeftMargin, int32_t initialRightMargin, int32_t foldedJustification,
                             int32_t foldedLeftMargin, int32_t foldedRightMargin, int32_t* widest,
                             int32_t bulletMargin);
    int32_t DrawTextBlock(CFrameInterface& target, int32_t x, int32_t y, const CJString& text, int32_t width,
                          int32_t spacing, int32_t initialJustification, int32_t initialLeftMargin,
                          int32_t initialRightMargin, int32_t foldedJustification, int32_t foldedLeftMargin,
                          int32_t foldedRightMargin, int32_t bulletMargin);
    // Height and widest line of a block, answered from a one-entry cache keyed by the string object, its content
    // and the layout values; text overlays ask both on every draw.
    int32_t GetTextBlockHeight(const CJString& text, int32_t width, int32_t spacing, int32_t initialJustification,
                               int32_t initialLeftMargin, int32_t initialRightMargin, int32_t foldedJustification,
                               int32_t foldedLeftMargin, int32_t foldedRightMargin, int32_t bulletMargin);
    int32_t GetTextBlockWidth(const CJString& text, int32_t width, int32_t spacing, int32_t initialJustification,
                              int32_t initialLeftMargin, int32_t initialRightMargin, int32_t foldedJustification,
                              int32_t foldedLeftMargin, int32_t foldedRightMargin, int32_t bulletMargin);

    // Settings, as the properties change them.
    // The blit type glyphs are drawn with; callers that need another opacity set it, draw and set 1.0 again.
    CBlitType& GetBlitType() const { return *m_pBlitType; }
    int32_t GetBlitTypeIndex() const { return m_BlitTypeIndex; }
    void SetBlitTypeIndex(int32_t index);
    float GetPointSize() const { return m_PointSize; }
    void SetPointSize(float size);
    int32_t GetFontFamily() const { return m_FontFamily; }
    void SetFontFamily(int32_t index);
    bool GetGenerateAllCaps() const { return m_GenerateAllCaps; }
    void SetGenerateAllCaps(bool on);
    // Glyphs made earlier keep their colour.
    const CColor& GetGeneratedColor() const { return m_GeneratedColor; }
    void SetGeneratedColor(const CColor& color) { m_GeneratedColor = color; }
    CFrameEffect* GetFrameEffect() const { return m_pFrameEffect; }

    // The record of the code as it stands, nothing generated; the table grows to hold it.
    CFontGlyph& GetRecord(uint32_t code);
    uint32_t GetGlyphCount() const { return static_cast<uint32_t>(m_Glyphs.size()); }
    // Null while no glyph needed it.
    CFreeTypeFont* GetFace() const { return m_pFace.get(); }

protected:
    void CloseFace();
    // Puts the frame (null: none) into the code's record: measures its visible bottom, runs the frame effect and
    // converts it to the default frame depth.
    void StoreGlyph(std::unique_ptr<CFrame> frame, int32_t advance, uint32_t code);

    // 0 while not known. Bitmap fonts store it as "Height Without Decenders".
    int32_t m_CapitalHeight = 0;

private:
    friend void RegisterFontProperties(CClassInfo* classInfo);

    void OpenFace();
    // FitLine on the text from `start`.
    int32_t FitLineAt(const CJString& text, int32_t start, int32_t width, CJString* line, bool breakWords);
    // The shared walk of DrawParagraph and MeasureParagraph: draws when `target` is set, measures when `widest` is.
    int32_t LayOutParagraph(CFrameInterface* target, int32_t x, int32_t& y, const CJString& paragraph, int32_t width,
                            int32_t spacing, int32_t initialJustification, int32_t initialLeftMargin,
                            int32_t initialRightMargin, int32_t foldedJustification, int32_t foldedLeftMargin,
                            int32_t foldedRightMargin, int32_t* widest, int32_t bulletMargin);
    void LayoutTextBlock(const CJString& text);
    // Updates the cache for the request (laying the block out on a miss).
    void LookUpTextBlock(const CJString& text, const int32_t (&layout)[9]);

    std::unique_ptr<CFreeTypeFont> m_pFace;
    std::vector<CFontGlyph> m_Glyphs;
    // Not owned: an entry of the blit-type list.
    CBlitType* m_pBlitType;

    // Property members.
    int32_t m_BlitTypeIndex = 0;
    float m_PointSize = 12.0f;
    int32_t m_FontFamily = 0;
    bool m_GenerateAllCaps = false;
    CColor m_GeneratedColor;
    CFrameEffect* m_pFrameEffect = nullptr;

    // The last block measured. The string pointer only identifies the caller's object: it is compared, never read.
    struct STextBlockCache {
        const CJString* m_pText = nullptr;
        CJString m_Copy;
        int32_t m_Layout[9] = {};
        int32_t m_Height = 0;
        int32_t m_Widest = 0;
    };
    STextBlockCache m_Cache;
};

// "OriginalPointSize", saved and edited with a font as a dynamic value; nothing reads it. Registered on first call.
const CProperty& GetOriginalPointSizeProperty();
