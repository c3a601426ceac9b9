/*
 * Turns TrueType faces into glyph pictures and uses them to measure, break, wrap and draw text.
 * GetGlyph renders a character on first use, opening the face if needed, and StoreGlyph keeps the
 * result in a table indexed by 16-bit code; widths and drawing both go through that table.
 * FitLineAt decides where a line ends for the wrapping functions. LayOutParagraph both draws and
 * measures, so the two agree on line breaks. Changing family, size or capitals empties the table,
 * and the layout of the last measured text block is cached.
 */
#include "text/fonts/Font.h"

#include "core/files/FileNameArray.h"
#include "object/classes/ClassInfo.h"
#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "object/services/CustomEditorsService.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitType.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/colours/ColorProperty.h"
#include "graphics/frames/effects/FrameEffect.h"
#include "graphics/frames/filters/FrameFilter.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"
#include "text/fonts/FreeTypeFont.h"
#include "text/fonts/TrueTypeFileList.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kFirstDrawnCode = 20;
constexpr uint32_t kBullet = 0x2022;
// Enough for the single-byte characters; GetRecord grows the table for higher codes.
constexpr int32_t kInitialGlyphCount = 256;

bool IsControlCode(uint32_t code)
{
    return code < kFirstDrawnCode;
}

} // namespace

void RegisterFontProperties(CClassInfo* classInfo)
{
    // The change callbacks lead to the setters, so a new family, size or capitals setting made
    // through a property also drops the glyphs rendered under the old one.
    classInfo->AddProperty(new CListProperty("Font Family", TATTERLY_MEMBER(CFont, m_FontFamily),
                                             &GetTrueTypeFileList(), kPropertyListed, "!default.ttf",
                                             AsChangeCallback(&CFont::SetFontFamily)));
    classInfo->AddProperty(new CListProperty("Blit Type", TATTERLY_MEMBER(CFont, m_BlitTypeIndex), &GetBlitTypeList(),
                                             kPropertyListed, "Transparent Mask",
                                             AsChangeCallback(&CFont::SetBlitTypeIndex)));
    auto* const color = new CColorProperty("Generated Color", TATTERLY_MEMBER(CFont, m_GeneratedColor),
                                           kPropertyListed, 255, 255, 255, 255);
    color->SetHasAlpha(1);
    classInfo->AddProperty(color);
    classInfo->AddProperty(new CFloatProperty("Point Size", TATTERLY_MEMBER(CFont, m_PointSize), kPropertyListed,
                                              12.0f, AsChangeCallback(&CFont::SetPointSize), 3.0f, 144.0f, 1.0f));
    classInfo->AddProperty(new CBoolProperty("Generate All Caps", TATTERLY_MEMBER(CFont, m_GenerateAllCaps),
                                             kPropertyListed, false, AsChangeCallback(&CFont::SetGenerateAllCaps)));
    classInfo->AddProperty(new CPObjectProperty("Frame Effect", TATTERLY_MEMBER(CFont, m_pFrameEffect),
                                                CFrameEffect::SGetClassInfo(), kPropertyListed, nullptr, nullptr));
}

TATTERLY_IMPLEMENT_CLASS(CFont, CObject, 13.0f, &RegisterFontProperties)

const CProperty& GetOriginalPointSizeProperty()
{
    // The lambda runs once, on the first call, so the property is made and registered a single
    // time. It is not deleted here, and the returned reference stays good.
    static const CProperty* const property = [] {
        // No CFont member stands behind this property: where the others pass TATTERLY_MEMBER, it
        // passes 0 and the size of a float.
        auto* const made = new CFloatProperty("OriginalPointSize", "Points", 0, static_cast<int32_t>(sizeof(float)),
                                              kPropertyListed, 12.0f, nullptr, 0.0f, 200.0f, 1.0f);
        RegisterDynamicProperty(made, CFont::SGetClassInfo(), kDynamicPropertyInsertable, nullptr);
        return made;
    }();
    return *property;
}

// These are defined here, where CFrame is a complete type, because the record's owning frame
// pointer needs that to delete its frame. Moving a record hands the frame over, so the table can
// grow without rendering again.
CFontGlyph::CFontGlyph() = default;
CFontGlyph::~CFontGlyph() = default;
CFontGlyph::CFontGlyph(CFontGlyph&&) noexcept = default;
CFontGlyph& CFontGlyph::operator=(CFontGlyph&&) noexcept = default;

// The blit type starts on a real object, and SetBlitTypeIndex replaces it only with another one,
// so DrawText can use the pointer without a null check.
CFont::CFont() : m_Glyphs(kInitialGlyphCount), m_pBlitType(&GetBlitTrans())
{
    ConstructMembers();
    m_GeneratedColor.SetRGBA(255, 255, 255, 255);
}

CFont::~CFont()
{
    DestroyMembers();
}

void CFont::AddCustomEditors(CObjectEditor* editor)
{
    if (editor)
        GetCustomEditorsService().Get().AddFontEditor(*editor, *this);
    // The face opens again with the settings the editor changes.
    CloseFace();
}

void CFont::CloseFace()
{
    // Only the face goes; rendered glyphs stay usable. GetGlyph opens a face again when it next
    // meets a character without a picture.
    m_pFace.reset();
}

void CFont::Preload()
{
    GetGlyphNarrow('1');
}

void CFont::FreeGlyphs()
{
    CloseFace();
    // The records are emptied but the table keeps its length. A capital height of 0 means not yet
    // known, so GetCapitalHeight works it out again from the new face.
    for (CFontGlyph& glyph : m_Glyphs)
        glyph = CFontGlyph();
    m_CapitalHeight = 0;
}

CFontGlyph& CFont::GetRecord(uint32_t code)
{
    // Faces render 16-bit codes, so the table never needs more than 65536 records, whatever a caller passes.
    code &= 0xFFFF;
    // Growing may move the records, so a reference from an earlier call is good only until a
    // higher code is asked for. Code 0x2022, for example, takes a table of 256 records to 8227.
    if (code >= m_Glyphs.size())
        m_Glyphs.resize(static_cast<size_t>(code) + 1);
    return m_Glyphs[code];
}

void CFont::OpenFace()
{
    const CFileNameArray& files = GetTrueTypeFileList();
    // The negative test comes first, since the cast would turn -1 into a huge index.
    if (m_FontFamily < 0 || static_cast<uint32_t>(m_FontFamily) >= files.GetCount()) {
        CJString text;
        text.Format("Font family %d is not among the TrueType files", m_FontFamily);
        ShowFreeTypeError(text.GetText(), 0);
    }
    m_pFace = std::make_unique<CFreeTypeFont>();
    m_pFace->Open(files.GetItemName(m_FontFamily), m_PointSize);
}

CFontGlyph& CFont::GetGlyph(uint32_t code)
{
    if (m_GenerateAllCaps) {
        const uint32_t code16 = code & 0xFFFF;
        // In both ranges the capital lies 32 below the small letter: 'e' (101) becomes 'E' (69),
        // and 233 becomes 201. The picture is stored under the capital's code, so both forms share
        // one record.
        if ((code16 >= 'a' && code16 <= 'z') || (code16 >= 224 && code16 <= 254))
            code = code16 - 32;
    }
    CFontGlyph& glyph = GetRecord(code);
    if (glyph.m_pFrame)
        return glyph;
    auto frame = std::make_unique<CFrame>();
    // The alpha is forced to opaque in the member itself, not in a copy. A glyph already in the
    // table keeps the colour it was rendered with until FreeGlyphs runs.
    m_GeneratedColor.SetRGBA(m_GeneratedColor.m_Red, m_GeneratedColor.m_Green, m_GeneratedColor.m_Blue, 255);
    if (!m_pFace)
        OpenFace();
    CFreeTypeGlyphRequest request;
    request.m_pFrame = frame.get();
    // If rendering fails, the record stays without a frame, so the next request for this character
    // tries again.
    if (m_pFace->RenderGlyph(request, code & 0xFFFF, m_GeneratedColor))
        StoreGlyph(std::move(frame), request.m_Advance, code);
    return GetRecord(code);
}

void CFont::StoreGlyph(std::unique_ptr<CFrame> frame, int32_t advance, uint32_t code)
{
    CFontGlyph& glyph = GetRecord(code);
    if (!frame) {
        glyph = CFontGlyph();
        return;
    }
    CRect bounds;
    // Measured before the effect is applied, so whatever the effect adds below the character does
    // not count as its visible bottom.
    frame->GetContentBounds(bounds);
    const int32_t visibleBottom = bounds.m_Bottom;
    // The effect builds a second frame from the first; reset deletes the first after that call has
    // returned. The advance still comes from the face, so an effect that widens the picture does
    // not spread the text.
    if (m_pFrameEffect)
        frame.reset(m_pFrameEffect->ApplyToNewFrame(*frame));
    CFrameFilter chain;
    chain.Add(kFilterChangeBitDepth);
    (void)chain.ApplyAll(*frame); // a rule that does not fit the glyph leaves it as it is
    glyph.m_pFrame = std::move(frame);
    glyph.m_Advance = advance;
    glyph.m_VisibleBottom = visibleBottom;
}

int32_t CFont::GetCharAdvance(uint32_t code)
{
    return IsControlCode(code) ? 0 : GetGlyph(code).m_Advance;
}

CFrame* CFont::GetGlyphFrame(uint32_t code)
{
    return IsControlCode(code) ? nullptr : GetGlyph(code).m_pFrame.get();
}

int32_t CFont::GetSize() const
{
    return static_cast<int32_t>(std::ceil(m_PointSize));
}

int32_t CFont::GetCapitalHeight()
{
    // Asking for 'A' is meant to have the face open, and a subclass may have set the height
    // itself, hence the second test for 0. Without a face the value stays 0 and the next call
    // tries again.
    if (m_CapitalHeight == 0) {
        GetGlyphNarrow('A');
        if (m_CapitalHeight == 0 && m_pFace)
            m_CapitalHeight = m_pFace->GetAscent();
    }
    return m_CapitalHeight;
}

int32_t CFont::GetLineHeight()
{
    const int32_t capital = GetCapitalHeight();
    // The extra height comes from the first record that has a frame, in code order: a capital
    // height of 12 and a frame top of 3 give 15. With nothing rendered, the capital height alone
    // is used.
    for (const CFontGlyph& glyph : m_Glyphs)
        if (glyph.m_pFrame)
            return capital + glyph.m_pFrame->GetTop();
    return capital;
}

int32_t CFont::GetTextWidth(const char* text, int32_t count)
{
    int32_t width = 0;
    // A negative count means up to the terminating zero; otherwise the count is an upper limit,
    // tested before the character is read. The cast keeps characters above 127 from turning into
    // negative, and so huge, codes.
    for (int32_t i = 0; (count < 0 || i < count) && text[i]; ++i)
        width += GetCharAdvance(static_cast<unsigned char>(text[i]));
    return width;
}

int32_t CFont::GetTextWidth(const unsigned short* text, int32_t count)
{
    int32_t width = 0;
    for (int32_t i = 0; (count < 0 || i < count) && text[i]; ++i)
        width += GetCharAdvance(text[i]);
    return width;
}

int32_t CFont::GetStringWidth(const CJString& text, int32_t count)
{
    return text.IsWide() ? GetTextWidth(text.GetWideText(), count) : GetTextWidth(text.GetText(), count);
}

namespace {

// The width of `count` characters of the text from `start`.
int32_t RangeWidth(CFont& font, const CJString& text, int32_t start, int32_t count)
{
    return text.IsWide() ? font.GetTextWidth(text.GetWideText() + start, count)
                         : font.GetTextWidth(text.GetText() + start, count);
}

} // namespace

int32_t CFont::GetMaxLineWidth(const CJString& text)
{
    const int32_t length = text.GetLength();
    int32_t widest = 0;
    for (int32_t start = 0; start < length;) {
        // Find gives a negative position when no newline is left; the last line then runs to the
        // end of the text.
        const int32_t newline = text.Find('\n', start);
        const int32_t end = newline < 0 ? length : newline;
        widest = std::max(widest, RangeWidth(*this, text, start, end - start));
        start = end + 1;
    }
    return widest;
}

int32_t CFont::GetMultilineHeight(const CJString& text, int32_t spacing)
{
    // Counts a line after a final newline too, and adds spacing below the last line: "a\nb" with a
    // line height of 10 and spacing 3 gives 26.
    return (text.CountChar('\n') + 1) * (spacing + GetLineHeight());
}

int32_t CFont::CountPrintable(const CJString& text)
{
    const int32_t length = text.GetLength();
    int32_t count = 0;
    for (int32_t i = 0; i < length; ++i)
        if (text.GetAt(i) >= 32)
            ++count;
    return count;
}

void CFont::DrawText(CFrameInterface& target, int32_t x, int32_t y, const CJString& text, int32_t justification,
                     uint32_t referenceChar)
{
    // A reference character switches to fixed cells as wide as its advance, which keeps columns of
    // digits aligned. With 0 the cell is 0 and characters use their own advances.
    const int32_t cell = IsControlCode(referenceChar) ? 0 : GetCharAdvance(referenceChar);
    if (text.IsEmpty())
        return;
    if (justification == JustifyCenter || justification == JustifyRight) {
        const int32_t lineWidth = cell ? CountPrintable(text) * cell : GetStringWidth(text, -1);
        // For centred text x is the middle of the line, for right-justified text its right end;
        // both are turned into a left edge here. Halving rounds down, so a width of 7 moves x by
        // 3.
        x -= justification == JustifyCenter ? static_cast<int32_t>(static_cast<uint32_t>(lineWidth) >> 1) : lineWidth;
    }
    const int32_t length = text.GetLength();
    for (int32_t i = 0; i < length; ++i) {
        const uint32_t code = static_cast<uint32_t>(text.GetAt(i));
        if (IsControlCode(code))
            continue;
        // The reference is used up before the next GetGlyph call, which may grow the table and
        // move the records.
        const CFontGlyph& glyph = GetGlyph(code);
        if (glyph.m_pFrame) {
            // In a cell the picture is centred: a cell of 10 and a picture 6 wide start it 2
            // pixels in.
            const int32_t drawX = cell ? x + (cell - glyph.m_pFrame->GetWidth()) / 2 : x;
            target.BlitAt(*glyph.m_pFrame, drawX, y, *m_pBlitType);
        }
        x += cell ? cell : glyph.m_Advance;
    }
}

void CFont::DrawText(CFrameInterface& target, int32_t x, int32_t y, const char* text, int32_t justification,
                     uint32_t referenceChar)
{
    DrawText(target, x, y, CJString(text), justification, referenceChar);
}

void CFont::DrawNumber(CFrameInterface& target, int32_t x, int32_t y, int32_t number, int32_t justification)
{
    CJString text;
    text.SetInt(number);
    DrawText(target, x, y, text, justification, 0);
}

int32_t CFont::DrawLines(CFrameInterface& target, int32_t x, int32_t y, const CJString& text, int32_t spacing,
                         int32_t justification, int32_t* endY)
{
    const int32_t length = text.GetLength();
    int32_t lines = 0;
    for (int32_t start = 0; start < length;) {
        const int32_t newline = text.Find('\n', start);
        const int32_t end = newline < 0 ? length : newline;
        DrawText(target, x, y, text.Mid(start, end - start), justification, 0);
        // The step includes the spacing after the last line as well, so endY is where a following
        // line would start. For an empty text it is the y passed in.
        y += GetLineHeight() + spacing;
        ++lines;
        if (newline < 0)
            break;
        start = end + 1;
    }
    if (endY)
        *endY = y;
    return lines;
}

int32_t CFont::FitLine(const CJString& text, int32_t width, CJString* line, bool breakWords)
{
    return FitLineAt(text, 0, width, line, breakWords);
}

// Returns how many characters from start belong on one line, counting the space or newline that
// ends it, so a caller can add the result to its position. 0 means that the text is over or
// nothing fits. The line given back is trimmed, so it can be shorter than the count.
int32_t CFont::FitLineAt(const CJString& text, int32_t start, int32_t width, CJString* line, bool breakWords)
{
    // Widths compare unsigned, so a negative width is wide enough for anything.
    const uint32_t limit = static_cast<uint32_t>(width);
    const int32_t length = text.GetLength();
    int32_t taken = 0;
    uint32_t running = 0;
    for (int32_t p = start; p < length;) {
        int32_t end = p;
        // A blank at p counts as a word of no length, so runs of spaces are taken one at a time.
        if (text.GetAt(p) != ' ')
            while (end < length && text.GetAt(end) != ' ' && text.GetAt(end) != '\n')
                ++end;
        const int32_t ending = end < length ? text.GetAt(end) : 0;
        const uint32_t wordWidth = static_cast<uint32_t>(RangeWidth(*this, text, p, end - p));
        // A word that fills the width exactly does not fit. With characters 6 pixels wide and
        // width 36, "ab cd ef" takes "ab " (12, then 18 with the space) and "cd " (30), but "ef"
        // reaches 48. The result is 6 and the line "ab cd".
        if (running + wordWidth >= limit)
            break;
        taken += end - p + (ending ? 1 : 0);
        if (ending != ' ')
            break;
        running += wordWidth + static_cast<uint32_t>(GetCharAdvance(' '));
        p = end + 1;
    }
    // Reached when not even the first word fits: the word is split after the last character that
    // stays below the limit. The count remains 0 if one character is already too wide, and callers
    // must stop on that.
    if (taken == 0 && breakWords) {
        uint32_t sum = 0;
        while (start + taken < length) {
            sum += static_cast<uint32_t>(GetCharAdvance(static_cast<uint32_t>(text.GetAt(start + taken))));
            if (sum >= limit)
                break;
            ++taken;
        }
    }
    if (line) {
        *line = text.Mid(start, taken);
        line->TrimRight();
    }
    return taken;
}

CJString& CFont::WrapText(CJString& out, const CJString& text, int32_t width, bool keepBlanks)
{
    CJString result;
    result.Reserve(text.GetLength());
    const int32_t length = text.GetLength();
    int32_t start = 0;
    for (int32_t n = FitLineAt(text, start, width, nullptr, true); n > 0;
         n = FitLineAt(text, start, width, nullptr, true)) {
        int32_t kept = n;
        int32_t droppedNewlines = 0;
        // Blanks at the end of the line are cut, but newlines among them are counted and put back.
        // From "ab \n" the first 2 characters are kept and one newline follows, so "ab\n" comes
        // out.
        if (!keepBlanks)
            for (; kept > 0; --kept) {
                const int32_t ch = text.GetAt(start + kept - 1);
                if (ch == '\n')
                    ++droppedNewlines;
                else if (ch != ' ')
                    break;
            }
        result.Append(text.Mid(start, kept));
        result.AppendRepeated('\n', droppedNewlines);
        start += n;
        if (start < length) {
            const int32_t resultLength = result.GetLength();
            if (resultLength == 0 || result.GetAt(resultLength - 1) != '\n')
                result.AppendChar('\n');
            else if (keepBlanks)
                result.AppendChar(' ');
        }
    }
    // The text is read until the loop ends, so the result is built apart and assigned last; out
    // may then be the same string as text.
    out = result;
    return out;
}

int32_t CFont::CountWrappedLines(const char* text, int32_t width)
{
    const CJString string(text);
    const int32_t length = string.GetLength();
    int32_t lines = 0;
    for (int32_t position = 0; position < length;) {
        const int32_t n = FitLineAt(string, position, width, nullptr, true);
        ++lines;
        // No character fits in this width. The rest counts as one line, and leaving here prevents
        // an endless loop.
        if (n == 0)
            break;
        position += n;
    }
    return lines;
}

namespace {

// Moves past blanks, at most `bound` of them, taking each from the bound.
void SkipBlanks(const CJString& text, int32_t& position, int32_t& bound)
{
    // The bound is tested first, so a text of blanks alone is not scanned past its length on the
    // first call.
    while (bound > 0 && text.GetAt(position) == ' ') {
        ++position;
        --bound;
    }
}

} // namespace

int32_t CFont::DrawWrappedText(CFrameInterface* target, int32_t x, int32_t y, const CJString& text, int32_t width,
                               int32_t spacing, int32_t justification)
{
    int32_t height = 0;
    int32_t position = 0;
    int32_t bound = text.GetLength();
    CJString line;
    for (;;) {
        SkipBlanks(text, position, bound);
        const int32_t n = FitLineAt(text, position, width, &line, true);
        if (n <= 0)
            break;
        // Without a target the loop runs the same way and only measures. The returned height
        // includes the spacing below the last line.
        if (target)
            DrawText(*target, x, y + height, line, justification, 0);
        height += GetLineHeight() + spacing;
        position += n;
        // The next skip passes over at most as many blanks as this line took characters: after "ab
        // " that is 3.
        bound = n;
    }
    return height;
}

// The first line uses the initial justification and margins, later lines the folded ones. Returns
// the number of lines and moves y below them, so paragraphs can be stacked. A null target draws
// nothing, and a null widest skips the width sums.
int32_t CFont::LayOutParagraph(CFrameInterface* target, int32_t x, int32_t& y, const CJString& paragraph,
                               int32_t width, int32_t spacing, int32_t initialJustification,
                               int32_t initialLeftMargin, int32_t initialRightMargin, int32_t foldedJustification,
                               int32_t foldedLeftMargin, int32_t foldedRightMargin, int32_t* widest,
                               int32_t bulletMargin)
{
    int32_t position = 0;
    int32_t bound = paragraph.GetLength();
    SkipBlanks(paragraph, position, bound);
    // Tested after the leading blanks are skipped. For a bulleted paragraph the bullet margin
    // replaces the folded left margin, so the lines after the first are indented by it.
    if (static_cast<uint32_t>(paragraph.GetAt(position)) == kBullet)
        foldedLeftMargin = bulletMargin;
    const int32_t foldedWidth = width - foldedLeftMargin - foldedRightMargin;

    int32_t justification = initialJustification;
    int32_t leftMargin = initialLeftMargin;
    int32_t available = width - initialLeftMargin - initialRightMargin;
    int32_t offset = 0;
    int32_t lines = 0;
    uint32_t lastRight = 0;
    CJString line;
    for (;;) {
        SkipBlanks(paragraph, position, bound);
        // A word too long for a narrower first line moves to the next line instead of being split.
        const bool breakWords = static_cast<uint32_t>(available) >= static_cast<uint32_t>(foldedWidth);
        const int32_t n = FitLineAt(paragraph, position, available, &line, breakWords);
        if (n > 0) {
            // Margins wider than the box leave no room to centre or right-justify in: the line then stands at the
            // left margin. Taken as unsigned, the room would push the line some two billion pixels away.
            const uint32_t room = static_cast<uint32_t>(std::max(available, 0));
            if (target) {
                // DrawText expects the middle or the right end for these justifications. With
                // width 100 and a left margin of 10 the room is 90, so centred text is drawn
                // around x + 55.
                int32_t lineX = x + leftMargin;
                if (justification == JustifyCenter)
                    lineX += static_cast<int32_t>(room >> 1);
                else if (justification == JustifyRight)
                    lineX += static_cast<int32_t>(room);
                DrawText(*target, lineX, y + offset, line, justification, 0);
            }
            if (widest) {
                // The value tracked is the right edge of the line, not its bare width. In a room
                // of 90 with a left margin of 10, centred text 40 wide ends at (40 + 90) / 2 + 10
                // = 75, right-justified text at 100.
                const uint32_t textWidth = static_cast<uint32_t>(GetStringWidth(line, -1));
                const uint32_t margin = static_cast<uint32_t>(leftMargin);
                if (justification == JustifyCenter)
                    lastRight = ((textWidth + room) >> 1) + margin;
                else if (justification == JustifyRight)
                    lastRight = room + margin;
                else
                    lastRight = textWidth + margin;
                *widest = static_cast<int32_t>(std::max(static_cast<uint32_t>(*widest), lastRight));
            }
            position += n;
            bound = n;
        } else if (static_cast<uint32_t>(available) < static_cast<uint32_t>(foldedWidth)) {
            // Nothing fitted on a narrower first line, so it counts as an empty line and the text
            // is tried again at the folded width. This can happen once per paragraph, since
            // available equals foldedWidth from then on.
            if (widest)
                *widest = static_cast<int32_t>(std::max(static_cast<uint32_t>(*widest), lastRight));
        } else {
            break;
        }
        ++lines;
        offset += GetLineHeight() + spacing;
        justification = foldedJustification;
        leftMargin = foldedLeftMargin;
        available = foldedWidth;
    }
    y += offset;
    return lines;
}

int32_t CFont::DrawParagraph(CFrameInterface* target, int32_t x, int32_t& y, const CJString& paragraph,
                             int32_t width, int32_t spacing, int32_t initialJustification, int32_t initialLeftMargin,
                             int32_t initialRightMargin, int32_t foldedJustification, int32_t foldedLeftMargin,
                             int32_t foldedRightMargin, int32_t bulletMargin)
{
    return LayOutParagraph(target, x, y, paragraph, width, spacing, initialJustification, initialLeftMargin,
                           initialRightMargin, foldedJustification, foldedLeftMargin, foldedRightMargin, nullptr,
                           bulletMargin);
}

int32_t CFont::DrawParagraph(CFrameInterface* target, int32_t x, int32_t& y, const char* paragraph, int32_t width,
                             int32_t spacing, int32_t initialJustification, int32_t initialLeftMargin,
                             int32_t initialRightMargin, int32_t foldedJustification, int32_t foldedLeftMargin,
                             int32_t foldedRightMargin, int32_t bulletMargin)
{
    return DrawParagraph(target, x, y, CJString(paragraph), width, spacing, initialJustification, initialLeftMargin,
                         initialRightMargin, foldedJustification, foldedLeftMargin, foldedRightMargin, bulletMargin);
}

int32_t CFont::MeasureParagraph(const CJString& paragraph, int32_t width, int32_t spacing,
                                int32_t initialJustification, int32_t initialLeftMargin, int32_t initialRightMargin,
                                int32_t foldedJustification, int32_t foldedLeftMargin, int32_t foldedRightMargin,
                                int32_t* widest, int32_t bulletMargin)
{
    // Starts from the caller's value, so measuring several paragraphs with the same variable
    // leaves the largest right edge in it.
    int32_t widestHere = widest ? *widest : 0;
    int32_t y = 0;
    const int32_t lines = LayOutParagraph(nullptr, 0, y, paragraph, width, spacing, initialJustification,
                                          initialLeftMargin, initialRightMargin, foldedJustification,
                                          foldedLeftMargin, foldedRightMargin, &widestHere, bulletMargin);
    if (widest)
        *widest = widestHere;
    return lines;
}

namespace {

// Walks a block's paragraphs: a leading newline is an empty paragraph of its own, other paragraphs run up to the
// next newline, and a final newline adds nothing. `visit` receives each paragraph, "\n" for the empty ones.
template <class Visit>
void ForEachParagraph(const CJString& text, Visit visit)
{
    static const CJString kEmptyParagraph("\n");
    const int32_t length = text.GetLength();
    // "a\n\nb" gives three visits: "a", whose newline is skipped with it, then the second newline
    // as an empty paragraph, then "b".
    for (int32_t start = 0; start < length;) {
        if (text.GetAt(start) == '\n') {
            visit(kEmptyParagraph, true);
            ++start;
            continue;
        }
        const int32_t newline = text.Find('\n', start);
        const int32_t end = newline < 0 ? length : newline;
        visit(text.Mid(start, end - start), false);
        if (newline < 0)
            break;
        start = end + 1;
    }
}

} // namespace

int32_t CFont::DrawTextBlock(CFrameInterface& target, int32_t x, int32_t y, const CJString& text, int32_t width,
                             int32_t spacing, int32_t initialJustification, int32_t initialLeftMargin,
                             int32_t initialRightMargin, int32_t foldedJustification, int32_t foldedLeftMargin,
                             int32_t foldedRightMargin, int32_t bulletMargin)
{
    int32_t lines = 0;
    // y is this function's own copy, captured by reference: DrawParagraph moves it down, and the
    // next paragraph starts there.
    ForEachParagraph(text, [&](const CJString& paragraph, bool) {
        lines += DrawParagraph(&target, x, y, paragraph, width, spacing, initialJustification, initialLeftMargin,
                               initialRightMargin, foldedJustification, foldedLeftMargin, foldedRightMargin,
                               bulletMargin);
    });
    return lines;
}

void CFont::LayoutTextBlock(const CJString& text)
{
    // The order is the one LookUpTextBlock receives: width, spacing, then justification, left and
    // right margin for the first line, the same three for folded lines, and the bullet margin
    // last. Changing it means changing both callers.
    const int32_t(&layout)[9] = m_Cache.m_Layout;
    int32_t lines = 0;
    int32_t widest = 0;
    ForEachParagraph(text, [&](const CJString& paragraph, bool empty) {
        // Empty paragraphs add a line without being measured and leave the widest edge alone.
        // Spacing goes between lines only: 3 lines of height 10 with spacing 2 are 34 high.
        if (empty)
            ++lines;
        else
            lines += MeasureParagraph(paragraph, layout[0], layout[1], layout[2], layout[3], layout[4], layout[5],
                                      layout[6], layout[7], &widest, layout[8]);
    });
    // An empty block is no height at all, not minus one spacing.
    m_Cache.m_Height = lines > 0 ? lines * GetLineHeight() + (lines - 1) * layout[1] : 0;
    m_Cache.m_Widest = widest;
}

void CFont::LookUpTextBlock(const CJString& text, const int32_t (&layout)[9])
{
    // A hit needs the same string object, the same characters and the same nine layout values. The
    // address alone would not do, as the string may have been edited in place; the copy reveals
    // that. The stored pointer is compared and not followed.
    if (m_Cache.m_pText == &text && text.Compare(m_Cache.m_Copy) == 0 &&
        std::equal(std::begin(layout), std::end(layout), std::begin(m_Cache.m_Layout)))
        return;
    m_Cache.m_pText = &text;
    m_Cache.m_Copy = text;
    std::copy(std::begin(layout), std::end(layout), std::begin(m_Cache.m_Layout));
    LayoutTextBlock(m_Cache.m_Copy);
}

int32_t CFont::GetTextBlockHeight(const CJString& text, int32_t width, int32_t spacing, int32_t initialJustification,
                                  int32_t initialLeftMargin, int32_t initialRightMargin, int32_t foldedJustification,
                                  int32_t foldedLeftMargin, int32_t foldedRightMargin, int32_t bulletMargin)
{
    // Height and width share the one cached layout, so asking for both with the same arguments
    // measures the text once.
    LookUpTextBlock(text, {width, spacing, initialJustification, initialLeftMargin, initialRightMargin,
                           foldedJustification, foldedLeftMargin, foldedRightMargin, bulletMargin});
    return m_Cache.m_Height;
}

int32_t CFont::GetTextBlockWidth(const CJString& text, int32_t width, int32_t spacing, int32_t initialJustification,
                                 int32_t initialLeftMargin, int32_t initialRightMargin, int32_t foldedJustification,
                                 int32_t foldedLeftMargin, int32_t foldedRightMargin, int32_t bulletMargin)
{
    LookUpTextBlock(text, {width, spacing, initialJustification, initialLeftMargin, initialRightMargin,
                           foldedJustification, foldedLeftMargin, foldedRightMargin, bulletMargin});
    return m_Cache.m_Widest;
}

void CFont::SetBlitTypeIndex(int32_t index)
{
    m_BlitTypeIndex = index;
    // An index without a blit type is still stored, but drawing goes on with the previous type.
    if (CBlitType* const blitType = GetBlitTypeList().GetBlitType(index))
        m_pBlitType = blitType;
}

void CFont::SetPointSize(float size)
{
    // Glyphs and face belong to the old size, so both go; the next character asked for is rendered
    // at the new one. This happens even when the size is unchanged.
    FreeGlyphs();
    m_PointSize = size;
}

void CFont::SetFontFamily(int32_t index)
{
    m_FontFamily = index;
    FreeGlyphs();
}

void CFont::SetGenerateAllCaps(bool on)
{
    // Pictures already stored are dropped, and the capital mapping in GetGlyph decides afresh
    // which record a small letter uses.
    FreeGlyphs();
    m_GenerateAllCaps = on;
}
