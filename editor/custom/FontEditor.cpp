/*
 * Draws a font's 256 narrow codes into one picture and shows it in a picture window.
 * CreateControls drops the font's old glyphs, takes the pane's font as the reference and hands
 * both to DrawCharacterMap. That method first measures the glyphs of both fonts to size the cells,
 * then paints row by row. The finished frame belongs to the editor, while the window only points
 * at it.
 */
#include "editor/custom/FontEditor.h"

#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameSettings.h"
#include "text/fonts/Font.h"
#include "ui/JPictureWindow.h"

#include <algorithm>

namespace {

constexpr int32_t kMapColumns = 16;
constexpr int32_t kMapRows = 16;

CColor GuideColour(uint8_t red, uint8_t green, uint8_t blue)
{
    CColor colour;
    colour.SetRGBA(red, green, blue, 150);
    return colour;
}

// Codes without a glyph are passed over, so a font with none gives 0.
int32_t WidestGlyph(CFont& font)
{
    int32_t widest = 0;
    for (uint32_t code = 0; code < kMapColumns * kMapRows; ++code)
        if (const CFrame* const glyph = font.GetGlyphFrame(code))
            widest = std::max(widest, glyph->GetWidth());
    return widest;
}

// The glyph centred across the cell, its pen's top at `top`.
void DrawCentredGlyph(CFrame& map, CFont& font, uint32_t code, int32_t cellLeft, int32_t cellWidth, int32_t top)
{
    const CFrame* const glyph = font.GetGlyphFrame(code);
    if (!glyph)
        return;
    // Halves the spare width and takes off the glyph's own left offset. For a cell at 32 that is
    // 16 wide, a glyph 9 wide with offset 1 goes to 32 + 3 - 1 = 34.
    const int32_t x = cellLeft + (cellWidth - glyph->GetWidth()) / 2 - glyph->GetLeft();
    map.BlitAt(*glyph, x, top, font.GetBlitType());
}

} // namespace

CFontEditor::CFontEditor() : CCustomEditor("Load") {}

CFontEditor::~CFontEditor() = default;

std::unique_ptr<CFrame> CFontEditor::DrawCharacterMap(CFont& font, CFont* reference, int32_t& cellWidth,
                                                      int32_t& cellHeight)
{
    const int32_t referenceSize = reference ? reference->GetSize() : 0;
    // The 6 spare pixels are split by the 3 used below: with a font of size 20 over a reference of
    // size 12 the cell is 38 high, the reference starts at 23 and ends by size at 35, and 3
    // remain.
    cellHeight = referenceSize + font.GetSize() + 6;
    // At least one pixel, so that fonts without glyphs do not ask for a frame of no width.
    cellWidth = std::max(1, std::max(WidestGlyph(font), reference ? WidestGlyph(*reference) : 0));

    auto map = std::make_unique<CFrame>();
    // On failure the caller still gets a frame object, never null, but with nothing drawn in it.
    if (map->Create(kMapColumns * cellWidth, kMapRows * cellHeight, GetDefaultBitDepth()) == 0)
        return map;
    const int32_t right = map->GetWidth() - 1;
    const int32_t lineHeight = font.GetLineHeight();
    // Measured down from the row's top: a line height of 18 and capitals 13 high put their top at
    // 5.
    const int32_t capitalTop = lineHeight - font.GetCapitalHeight();
    CColor white;
    white.SetRGBA(255, 255, 255, 255);
    for (int32_t row = 0; row < kMapRows; ++row) {
        const int32_t top = row * cellHeight;
        const struct {
            int32_t m_Y;
            CColor m_Colour;
        } guides[] = {
            {top, GuideColour(200, 200, 200)},
            {top + capitalTop, GuideColour(255, 100, 100)},
            {top + lineHeight, GuideColour(100, 255, 100)},
            {top + capitalTop + font.GetSize(), GuideColour(100, 100, 255)},
        };
        // Guides are drawn before the row's glyphs, so the glyphs lie over them.
        for (const auto& guide : guides)
            map->DrawLine(0, guide.m_Y, right, guide.m_Y, guide.m_Colour);
        for (int32_t column = 0; column < kMapColumns; ++column) {
            const uint32_t code = static_cast<uint32_t>(row * kMapColumns + column);
            const int32_t left = column * cellWidth;
            // A white dot marks the top left corner of each cell, since no vertical lines part the
            // columns.
            map->SetPixel(left, top, white);
            DrawCentredGlyph(*map, font, code, left, cellWidth, top);
            if (reference)
                DrawCentredGlyph(*map, *reference, code, left, cellWidth, top + font.GetSize() + 3);
        }
    }
    return map;
}

void CFontEditor::CreateControls(CJWindow* pane, CJWindow* lastLabel, CObject* object, CObject*)
{
    m_Font = dynamic_cast<CFont*>(object);
    if (!pane || !m_Font)
        return;
    // The map shows glyphs made anew from the font's settings as they stand.
    m_Font->FreeGlyphs();
    m_ReferenceFont = pane->GetFont();
    AddPreviewLabel(*pane, lastLabel);
    m_Preview = DrawCharacterMap(*m_Font, m_ReferenceFont, m_CellWidth, m_CellHeight);
    // The window gets a bare pointer to the frame that m_Preview owns, so m_Preview must not be
    // replaced while the window shows it.
    m_PictureWindow = new CJPictureWindow(pane, m_Preview.get(), 0, 0);
    pane->AddChild(m_PictureWindow, CJWindow::PlaceRightOfPrevious);
}
