/*
 * Prints a value's text around a point, with an optional box behind it. Print takes the font from
 * the shared font list, derives one x and y for both the box and the text, draws the box first and
 * then the text over it. A wrap width other than 0 switches to drawing a text block of that width;
 * otherwise the text is drawn at the point with the chosen justification.
 */
#include "game/framework/display/PrintPlugInPrintFont.h"

#include "core/lists/CodeTableList.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PointProperty.h"
#include "object/properties/UintProperty.h"
#include "graphics/frames/colours/ColorProperty.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/frame/Rect.h"
#include "text/fonts/Font.h"
#include "text/fonts/FontList.h"
#include "text/overlays/JustificationList.h"

namespace {

// The width a block is measured and drawn at when no wrap width is set: wider than any line.
constexpr int32_t kUnwrappedWidth = 9999;

void RegisterPrintPlugInPrintFont(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CListProperty("Font", TATTERLY_MEMBER(CPrintPlugInPrintFont, m_Font), &GetFontList(),
                                             kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(
        new CPointProperty("Offset", TATTERLY_MEMBER(CPrintPlugInPrintFont, m_Offset), kPropertyListed, 0, 0, nullptr));
    classInfo->AddProperty(NewJustificationProperty(
        "Justification", TATTERLY_MEMBER(CPrintPlugInPrintFont, m_Justification), "Justify Center"));
    classInfo->AddProperty(new CBoolProperty("Draw Background",
                                             TATTERLY_MEMBER(CPrintPlugInPrintFont, m_DrawBackground), kPropertyListed,
                                             false, nullptr));
    // The fill's and the outline's defaults, alpha included, are repeated in the constructor; keep
    // the two places alike.
    auto* const fill = new CColorProperty("Fill Color", TATTERLY_MEMBER(CPrintPlugInPrintFont, m_FillColor),
                                          kPropertyListed, 255, 255, 255, 80);
    fill->SetHasAlpha(1);
    classInfo->AddProperty(fill);
    auto* const outline = new CColorProperty("Outline Color", TATTERLY_MEMBER(CPrintPlugInPrintFont, m_OutlineColor),
                                             kPropertyListed, 255, 255, 255, 150);
    outline->SetHasAlpha(1);
    classInfo->AddProperty(outline);
    auto* const wrap = new CUintProperty("Wrap Width", "pixels", TATTERLY_MEMBER(CPrintPlugInPrintFont, m_WrapWidth),
                                         kPropertyListed, 0, nullptr, 1, 9999);
    // 0 lies outside the range of 1 to 9999 and is offered by name; Print takes it as no wrapping.
    wrap->AddNamedValue(0, "none");
    classInfo->AddProperty(wrap);
}

// The outline of a rectangle (right and bottom exclusive), one pixel wide.
void OutlineRect(CFrameInterface& frame, const CRect& rect, const CColor& color)
{
    // The last pixel inside is one before the exclusive edge: a rectangle from 10 to 20 gets its
    // lines at 10 and 19.
    const int32_t right = rect.m_Right - 1;
    const int32_t bottom = rect.m_Bottom - 1;
    frame.DrawLine(rect.m_Left, rect.m_Top, right, rect.m_Top, color);
    frame.DrawLine(rect.m_Left, bottom, right, bottom, color);
    frame.DrawLine(rect.m_Left, rect.m_Top, rect.m_Left, bottom, color);
    frame.DrawLine(right, rect.m_Top, right, bottom, color);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CPrintPlugInPrintFont, CPrintPlugIn, 1.0f, &RegisterPrintPlugInPrintFont)

CPrintPlugInPrintFont::CPrintPlugInPrintFont()
{
    ConstructMembers();
    // The colours have no initial values in the class, unlike the other settings, so they are set
    // here.
    m_FillColor.Set(255, 255, 255, 80);
    m_OutlineColor.Set(255, 255, 255, 150);
}

CFont* CPrintPlugInPrintFont::GetFont() const
{
    // The list is asked for its count first, so an empty one is not indexed. Print treats the null
    // as nothing to draw.
    return GetFontList().GetCount() == 0 ? nullptr : GetFontList().GetAt(m_Font);
}

void CPrintPlugInPrintFont::Print(const CPrintRecord& record)
{
    CFont* const font = GetFont();
    if (!font || !record.m_Frame)
        return;
    CFrameInterface& frame = *record.m_Frame;
    const int32_t x = RoundFloatToInt(record.m_X) + m_Offset[0];
    // Half the size puts the text's middle near the point: a font of size 20 at y 100 starts at
    // 90.
    const int32_t y = RoundFloatToInt(record.m_Y) + m_Offset[1] - font->GetSize() / 2;
    const bool wrapped = m_WrapWidth != 0;
    const int32_t width = wrapped ? static_cast<int32_t>(m_WrapWidth) : kUnwrappedWidth;

    if (m_DrawBackground) {
        // Measured as left-justified, since only the block's size is wanted here; the
        // justification decides below where the box goes. The width passed must be the one the
        // text is drawn with, or a wrapped box would not fit its lines.
        const int32_t blockWidth =
            font->GetTextBlockWidth(record.m_Text, width, 0, JustifyLeft, 0, 0, JustifyLeft, 0, 0, 0);
        const int32_t blockHeight =
            font->GetTextBlockHeight(record.m_Text, width, 0, JustifyLeft, 0, 0, JustifyLeft, 0, 0, 0);
        const int32_t half = blockWidth / 2;
        // Centred on x, with one pixel to spare on each side. A block 40 wide at x 100 gives a box
        // from 79 to 121.
        CRect box{x - half - 1, y - 1, x + half + 1, y + blockHeight + 1};
        // Wrapped text has its box running right from x whatever the justification: the same block
        // gives 99 to 141. Right-justified text without wrapping gives 59 to 101. The top and
        // bottom are the same in all cases.
        if (m_Justification == JustifyLeft || wrapped) {
            box.m_Left = x - 1;
            box.m_Right = x + 2 * half + 1;
        } else if (m_Justification == JustifyRight) {
            box.m_Left = x - 2 * half - 1;
            box.m_Right = x + 1;
        }
        frame.FillRect(box, m_FillColor);
        // Grown by a pixel so that the outline runs just outside the fill; the two translucent
        // colours then do not mix along the edge.
        box.Inflate(1, 1);
        OutlineRect(frame, box, m_OutlineColor);
    }

    if (wrapped)
        font->DrawTextBlock(frame, x, y, record.m_Text, width, 0, m_Justification, 0, 0, m_Justification, 0, 0, 0);
    else
        font->DrawText(frame, x, y, record.m_Text, m_Justification);
}
