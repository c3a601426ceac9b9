/*
 * Draws a toggling box with its caption and keeps the control sized to both. The constructors
 * derive the box size from the font, and FitToCaption then sets the control's size from it and is
 * run again on each change of text. Draw picks one of the virtual box methods by pressed, checked
 * and hover state, while Click changes the state those choices read. Drawing and sizing share
 * m_BoxSize and GetCaptionWidth, so a change to either moves both.
 */
#include "ui/controls/JCheckBox.h"

#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/frame/Rect.h"
#include "text/fonts/Font.h"
#include "ui/DimmedDrawingScope.h"
#include "ui/themes/Bevel.h"
#include "ui/ToolkitSounds.h"

#include <algorithm>

CJCheckBox::CJCheckBox(CJWindow* parent, const char* caption, CJButton* previousInGroup)
    : CJButton(parent, caption, previousInGroup)
{
    Initialize();
}

CJCheckBox::CJCheckBox(CJWindow* parent, const CJString& caption, CJButton* previousInGroup)
    : CJButton(parent, caption, previousInGroup)
{
    Initialize();
}

void CJCheckBox::Initialize()
{
    SetOutlined(false);
    CFont* const font = GetFont();
    // The box size has to be known before FitToCaption, which adds it to the width. Without a font
    // it is 2.
    m_BoxSize = (font ? font->GetCapitalHeight() : 0) + 2;
    FitToCaption();
}

int32_t CJCheckBox::GetCaptionWidth()
{
    CFont* const font = GetFont();
    if (!font)
        return 0;
    return font->GetStringWidth(GetText().IsEmpty() ? CJString("XXX") : GetText());
}

void CJCheckBox::FitToCaption()
{
    CFont* const font = GetFont();
    const int32_t lineHeight = font ? font->GetLineHeight() : 0;
    // The caption, drawn a pixel down, keeps its descenders ("g", "y") below the line height: the box is as tall as
    // a glyph's cell reaches.
    const CFrame* const cell = font ? font->GetGlyphFrame('g') : nullptr;
    const int32_t captionBottom = cell ? 1 + cell->GetTop() + cell->GetHeight() : 0;
    // The extra pixel is the gap that Draw leaves when the box is on the right: with a box of 12
    // and a caption of 40 the width is 53, and the box covers 41 to 53.
    SetSize(m_BoxSize + GetCaptionWidth() + 1, std::max({m_BoxSize, lineHeight + 2, captionBottom}));
}

void CJCheckBox::SetText(const CJString& text)
{
    CJButton::SetText(text);
    FitToCaption();
}

void CJCheckBox::Draw(CFrameInterface* frame)
{
    // With any image set, the button's own drawing replaces label, box and check mark.
    if (GetImage() || GetPressedImage() || GetOverlayImage()) {
        CJButton::Draw(frame);
        return;
    }
    {
        const CDimmedDrawingScope dimming(!IsEnabled());
        DrawLabel(*frame);
        const int32_t x = m_BoxOnRight ? GetCaptionWidth() + 1 : 0;
        const int32_t y = 0;
        // A press under the pointer comes first, so a checked box shows no mark while it is held
        // down.
        if (IsHovered() && IsPressed()) {
            DrawPressedBox(*frame, x, y);
        } else if (IsChecked()) {
            DrawPressedBox(*frame, x, y);
            DrawCheckMark(*frame, x, y);
        } else if (IsHovered()) {
            DrawHoverBox(*frame, x, y);
        } else {
            DrawNormalBox(*frame, x, y);
        }
    }
    CJWindow::Draw(frame);
}

void CJCheckBox::DrawPressedBox(CFrameInterface& frame, int32_t x, int32_t y)
{
    DrawNormalBox(frame, x, y);
}

void CJCheckBox::DrawHoverBox(CFrameInterface& frame, int32_t x, int32_t y)
{
    DrawNormalBox(frame, x, y);
}

void CJCheckBox::DrawNormalBox(CFrameInterface& frame, int32_t x, int32_t y)
{
    DrawBevel(GetFont(), frame, CRect{x, y, x + m_BoxSize, y + m_BoxSize}, false, BevelAllSides, true);
}

void CJCheckBox::DrawCheckMark(CFrameInterface& frame, int32_t x, int32_t y)
{
    // For a box of 12 the diagonals run between offsets 1 and 10, inside the border.
    const int32_t far = m_BoxSize - 2;
    frame.DrawLine(x + 1, y + 1, x + far, y + far, GetFaceColor());
    frame.DrawLine(x + far, y + 1, x + 1, y + far, GetFaceColor());
}

void CJCheckBox::DrawLabel(CFrameInterface& frame)
{
    DrawCaption(&frame, m_BoxOnRight ? -1 : m_BoxSize, 1, JustifyLeft);
}

void CJCheckBox::Click()
{
    const int32_t checked = IsChecked() ? 0 : 1;
    if (!checked && IsInGroup())
        return;
    // The outside flag and the checked state are both updated before Execute, so whatever it runs
    // finds the new value.
    if (m_ExternalState)
        *m_ExternalState = checked != 0;
    SetChecked(checked);
    Execute();
}

void CJCheckBox::PlayClickSound()
{
    PlayToolkitSound(kButtonSwitchSound);
}
