/*
 * Shows text and, while auto sizing is on, fits the window to it. SizeToText chooses between a
 * wrapped block, separate lines and a single caption, and Draw repeats that choice from
 * m_WrapWidth and the m_MultiLine flag it left behind. Sizing therefore has to follow a change of
 * text or font: SetText and SetFont see to that, while SetTextOnly and SetFontOnly leave size and
 * flag alone. On hover, a single line that does not fit is shown in full as a tool tip.
 */
#include "ui/controls/JStatic.h"

#include "graphics/frames/frame/FrameInterface.h"
#include "text/fonts/Font.h"
#include "ui/themes/SkinTheme.h"
#include "ui/themes/StaticTextSkin.h"

#include <algorithm>

namespace {

// The width an empty label keeps room for.
const char* const kEmptyTextSizing = "XXX";

} // namespace

CJStatic::CJStatic(CJWindow* parent) : CJWindow(parent)
{
    // Must come before sizing, which measures with the font the skin may have set.
    Initialize();
    SizeToText();
}

CJStatic::CJStatic(CJWindow* parent, const CJString& text) : CJWindow(parent)
{
    Initialize();
    // Sized by this text alone: sizing the still-empty label first would leave it at least as wide as an empty one.
    SetText(text);
}

CJStatic::~CJStatic() = default;

void CJStatic::Initialize()
{
    // The skin may give the label its own font, which sizes it.
    if (CSkinTheme* const theme = GetTheme())
        m_Skin.reset(theme->CreateStaticTextSkin(*this));
    // Read only after the skin is made, so that its font counts. A line height of 14 with a bevel
    // of 1 gives 14 + 2 + 2 = 18.
    const int32_t lineHeight = GetFont() ? GetFont()->GetLineHeight() : 0;
    SetHeight(lineHeight + 2 * GetBevelWidth() + 2);
}

int32_t CJStatic::GetTextBlockWidth(int32_t width)
{
    const int32_t* const o = m_TextBlockOptions;
    // Uses the font without a test, so a font must be set; SizeToText checks for one before it
    // calls.
    return GetFont()->GetTextBlockWidth(GetText(), width, GetBevelWidth(), m_Justification, o[0], o[1], o[2], o[3],
                                        o[4], 0);
}

int32_t CJStatic::GetTextBlockHeight(int32_t width)
{
    const int32_t* const o = m_TextBlockOptions;
    return GetFont()->GetTextBlockHeight(GetText(), width, GetBevelWidth(), m_Justification, o[0], o[1], o[2], o[3],
                                         o[4], 0);
}

bool CJStatic::IsCutShort()
{
    if (!GetFont())
        return false;
    const CJString& text = GetText();
    const int32_t textWidth = GetFont()->GetStringWidth(text.IsEmpty() ? CJString(kEmptyTextSizing) : text);
    return GetWidth() < textWidth + 2 * GetBevelWidth();
}

void CJStatic::SizeToText()
{
    CFont* const font = GetFont();
    if (!m_AutoSize || !font)
        return;
    const int32_t bevels = 2 * GetBevelWidth() + 2;
    const CJString& text = GetText();
    if (m_WrapWidth != -1) {
        // The wrap width is an outer width. With 200 and a bevel of 1 the text wraps at 196, and
        // Draw has to take off the same amount for its lines to break where they were measured.
        const int32_t width = m_WrapWidth - bevels;
        SetSize(GetTextBlockWidth(width) + bevels, GetTextBlockHeight(width) + bevels);
    } else if (!text.IsEmpty() && text.Find('\n') >= 0) {
        m_MultiLine = true;
        SetSize(font->GetMaxLineWidth(text) + bevels, font->GetMultilineHeight(text, GetUnit() * 2) + bevels);
    } else {
        m_MultiLine = false;
        // A single line only makes the label wider: one that already has room keeps its size when
        // its text gets shorter.
        if (IsCutShort()) {
            const int32_t textWidth =
                font->GetStringWidth(text.IsEmpty() ? CJString(kEmptyTextSizing) : text) + 2 * GetBevelWidth();
            SetSize(textWidth, font->GetLineHeight() + bevels);
        }
    }
    // Comes last so that the limit holds for each of the three layouts; -1 means no limit.
    if (m_MaxHeight != -1 && GetHeight() > m_MaxHeight)
        SetHeight(m_MaxHeight);
}

void CJStatic::Draw(CFrameInterface* frame)
{
    CFont* const font = GetFont();
    const int32_t bevel = GetBevelWidth();
    if (font && m_WrapWidth != -1) {
        const int32_t* const o = m_TextBlockOptions;
        font->DrawTextBlock(*frame, bevel, bevel + 1, GetText(), m_WrapWidth - 2 * bevel - 2, bevel, m_Justification,
                            o[0], o[1], o[2], o[3], o[4], 0);
    } else if (font) {
        // This is the anchor the justification works from, not always the left edge: for a width
        // of 100 and a bevel of 1 it is 50 centred, 98 right and 1 otherwise.
        const int32_t x = m_Justification == JustifyCenter ? GetWidth() / 2
                          : m_Justification == JustifyRight ? GetWidth() - bevel - 1
                                                 : bevel;
        if (m_MultiLine)
            font->DrawLines(*frame, x, bevel + 1, GetText(), bevel, m_Justification);
        else
            DrawCaption(frame, x, bevel + 1, m_Justification);
    }
    CJWindow::Draw(frame);
}

void CJStatic::SetText(const CJString& text)
{
    // Equal text skips the base class but is still sized below, which SetFont relies on when it
    // passes the current text back in.
    if (text.Compare(GetText()) != 0)
        CJWindow::SetText(text);
    SizeToText();
}

void CJStatic::SetFont(CFont* font)
{
    CJWindow::SetFont(font);
    // Since a single line only ever widens the label, the old size is dropped first; otherwise a
    // smaller font would keep the larger size.
    SetSize(0, 0);
    SetText(GetText());
}

bool CJStatic::OnHover(const CPoint& point)
{
    const bool showsOwnText = !m_MultiLine && m_WrapWidth == -1 && IsCutShort();
    CJString tip = showsOwnText ? GetText() : CJString();
    if (!m_ToolTip.IsEmpty())
        tip.AppendWithSeparator("\n", m_ToolTip);
    if (tip.IsEmpty())
        return CJWindow::OnHover(point);
    // A tip that repeats the label's own text goes on to be placed over that text, as does one
    // with placement 1.
    if (!showsOwnText && m_ToolTipPlacement != 1) {
        ShowToolTip(m_ToolTipKind, tip, -1, -1);
        return true;
    }
    const CRect& screen = GetScreenRect();
    const int32_t bevel = GetBevelWidth();
    const int32_t textWidth = GetFont() ? GetFont()->GetStringWidth(GetText()) : 0;
    int32_t x = screen.m_Left + bevel;
    // Follows the justification so that the tip's text starts where the label's does. A label from
    // 100 to 200 with text 160 wide gives 150 - 80 = 70, left of the label itself.
    if (m_Justification == JustifyCenter)
        x = (screen.m_Left + screen.m_Right) / 2 - textWidth / 2;
    else if (m_Justification == JustifyRight)
        x = std::max(screen.m_Right - bevel - textWidth - 1, screen.m_Left);
    ShowToolTip(m_ToolTipKind, tip, x, screen.m_Top + bevel + 1);
    return true;
}

bool CJStatic::WantsAutoHotKey() const
{
    // The next sibling may be a label that asks its own neighbour in turn. If the questions come
    // back round to this one, the flag ends them with a no.
    if (m_AskingAutoHotKey)
        return false;
    m_AskingAutoHotKey = true;
    CJWindow* const next = GetNextSibling();
    // True only when the next sibling is a tab stop that does not want a hot key for itself.
    const bool wants = next && next->IsTabStop() && !next->WantsAutoHotKey();
    m_AskingAutoHotKey = false;
    return wants;
}

void CJStatic::SetJustification(EJustification justification)
{
    m_Justification = justification;
}

void CJStatic::SetTextOnly(const CJString& text)
{
    CJWindow::SetText(text);
}

void CJStatic::SetFontOnly(CFont* font)
{
    CJWindow::SetFont(font);
}

void CJStatic::SetToolTip(const CJString& text, int32_t kind, int32_t placement)
{
    m_ToolTip = text;
    m_ToolTipKind = kind;
    m_ToolTipPlacement = placement;
}

void CJStatic::SetTextBlockOptions(const int32_t (&options)[5])
{
    // The array type fixes the count at five. Measuring and drawing pass the same values on, but
    // the label's size follows them only at the next SizeToText.
    std::copy(std::begin(options), std::end(options), m_TextBlockOptions);
}
